/*
 * Supplies the batter recipe to the shared mixing scene: a table of ingredients, a table of
 * stirring pictures and the scene that comes next. Most of the flow lives in that base class, and
 * the egg is the exception, with its own target and its own animation. Once the egg has broken,
 * afterEgg does the bookkeeping and brings in the next ingredient, so the recipe carries on from
 * there.
 */
#include "dishes/cobbler/cobbler_part1.h"

#include "dishes/cobbler/cobbler_part2.h"

namespace game {
namespace {

// clang-format off
constexpr std::array kIngredients = {
    Ingredient{.voice = "add flour in bowl.mp3",
               .tool = "cobbler1_flour1.png", .spray = {"pourFlour.plist", {56, 241}, 70},
               .layer = "cobbler1_bowl_flour.png",
               .waitsAtY = 555, .comesTo = {633, 626}, .how = Tipped{.at = {511, 668}, .tilt = -70}},
    Ingredient{.voice = "add salt.mp3",
               .tool = "cobbler1_salt1.png", .looks = {.pouring = "brus1_salt3.png", .after = "brus1_salt2.png"},
               .spray = kSaltSpray, .layer = "cobbler1_bowl_salt.png", .waitsAtY = 600, .comesTo = {594, 539},
               .how = Shaken{.at = {399.990143f, 654.83075f}, .swing = Vec2{465.881683f, 700.728943f}}},
    Ingredient{.voice = "add sugar.mp3",
               .tool = "cobbler1_bowl1_back.png", .contents = "cobbler1_bowl1_sugar.png", .rim = "cobbler1_bowl1_front.png",
               .layer = "cobbler1_bowl_sugar.png", .waitsAtY = 555, .comesTo = {613, 555},
               .how = Spooned{.at = {461, 556}, .heap = "cobbler1_spoon1.png"}},
    Ingredient{.voice = "add milk.mp3",
               .tool = "cobbler1_milk1.png", .looks = {.pouring = "cobbler1_milk2.png"},
               .layer = "cobbler1_bowl_milk.png", .waitsAtY = 653, .comesTo = {639, 553},
               .how = Tipped{.at = {477, 679}, .tilt = -70, .sound = SoundKind::pour,
                             .stream = kMilkStream, .streamAt = {361, 567}}},
    Ingredient{.voice = "add an egg.mp3",
               .tool = "egg.png", .layer = "cobbler1_egg4.png",
               .waitsAtY = 546, .comesTo = {624, 539}, .how = Cracked{}},
    Ingredient{.voice = "add baking powder.mp3",
               .tool = "cobbler1_baking_powder.png", .spray = {"pourFlour.plist", {36, 163}, 70},
               .layer = "cobbler1_bowl_baking.png",
               .waitsAtY = 555, .comesTo = {633, 526}, .how = Tipped{.at = {512, 652}, .tilt = -70}},
};
// clang-format on

constexpr std::size_t kEgg = 4;
constexpr Rect kEggRectangle{{387, 438}, {50, 50}};

// The bowl's picture changes as the count of stirs grows, in steps of 50 up to 250. The first
// threshold is also passed to the base class on its own, so changing it changes both.
constexpr std::array kStages = {
    Stirring::Stage{50, "cobbler1_bowl_ani1.png"},  Stirring::Stage{100, "cobbler1_bowl_ani2.png"},
    Stirring::Stage{150, "cobbler1_bowl_ani3.png"}, Stirring::Stage{200, "cobbler1_bowl_ani4.png"},
    Stirring::Stage{250, "cobbler1_bowl_ani5.png"},
};

}  // namespace

CobblerPart1::CobblerPart1()
    : MixingScene(CobblerPart2::createScene, kIngredients, kStages, kStages.front().stirs) {
    // kEgg is the egg's index in kIngredients, counted from 0. If an ingredient is added or moved
    // ahead of the egg, the index must change too, or these adjustments and the special target go
    // to another tool.
    tools[kEgg].sprite.scale = 0.8f * frame.scaleMin;
    tools[kEgg].layer.position = {241, 257};
    after(1s, [this] {
        DelayVocal();
        bringIn();
    });
}

Rect CobblerPart1::targetOf(const Tool& tool) const {
    // The egg is recognised by its address, so this must be given the element of tools itself and
    // not a copy. Other tools keep the base class's target.
    return &tool == &tools[kEgg] ? frame.stretched(kEggRectangle) : MixingScene::targetOf(tool);
}

/// Two knocks on the rim, then it breaks over the bowl.
void CobblerPart1::crack(Tool& egg) {
    // The moves take 0.5 s, two knocks of 0.6 s and another 0.5 s, so the cracking sound comes 2.2
    // s in, just before the shell opens. The sequence ends by calling afterEgg, and without that
    // call the recipe would stop here.
    egg.sprite.setPicture("egg_ani1.png");
    egg.sprite.run(sequence(
        moveTo(0.5s, frame.tableTop(216.276047f, 393.195526f)),
        repeat(2, sequence(moveBy(0.3s, {0, -20}), moveBy(0.3s, frame.stretched(0, 20)))),
        moveTo(0.5s, frame.tableTop(411, 488)), call([] { playVocla("crack_egg.mp3"); }),
        animate({"egg_ani2.png", "egg_ani3.png"}, 0.2s), call([this, &egg] { afterEgg(egg); })));
}

void CobblerPart1::afterEgg(Tool& egg) {
    praise(container->position);
    // The egg is marked as used and hidden, while its layer in the bowl appears in the same
    // moment.
    egg.sprite.opacity = kUsed;
    egg.sprite.visible = false;
    egg.layer.opacity = kOpaque;
    TouchStatus(true);

    // The step moves on before the voice and the tool are called for, so that both belong to the
    // ingredient after the egg. The pointer follows 1.2 s later, when the tool has had time to
    // arrive.
    ++step;
    DelayVocal();
    bringIn();
    after(1.2s, [this] { pointAtTool(); });
}

}  // namespace game
