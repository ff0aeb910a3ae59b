/*
 * Describes the mixing step of the bruschetta as data and hands it to MixingScene, together with
 * the maker of the next step. Each ingredient names its voice, its pictures, the places where its
 * tool waits and arrives, and one of three ways to deliver: Tipped, Spooned or Shaken. Garlic is
 * the only spooned one; salt, pepper and oregano are shaken, and the rest are tipped. The stirring
 * stages pair the rising numbers 50, 150 and 200 with three pictures of the bowl. A change to the
 * recipe is thus a change to the tables, not to code.
 */
#include "dishes/bruschetta/bruschetta_part1.h"

#include "dishes/bruschetta/bruschetta_part2.h"

namespace game {
namespace {

// Shared by tomato, onion, basil and coriander, which differ in the pieces that fly. Its -50 is
// the opposite of the tilt of 50 that all four entries give, so look at both numbers when changing
// one.
constexpr Spray kOverTheRim{"chocolateParticle.plist", {195, 117}, -50};
// Pepper and oregano are shaken at this same place. They part ways afterwards: pepper sets
// jumpsHome to false and leavesAfter to 0.1 s, as salt does, while oregano keeps the defaults of
// Shaken. Salt has its own place and also a second point to swing to.
constexpr Vec2 kGrindsAt{529.990143f, 754.83075f};

// clang-format off
constexpr std::array kIngredients = {
    Ingredient{.voice = "add chopped tomato.mp3",
               .tool = "brus1_bowl1_back.png", .contents = "brus1_bowl1_tomato.png", .rim = "brus1_bowl1_front.png",
               .spray = kOverTheRim, .pieces = {"TomatoPartical.png"}, .layer = "brus1_bowl_tomato.png",
               .waitsAtY = 555, .comesTo = {613, 555}, .how = Tipped{.at = {256, 677}, .tilt = 50}},
    Ingredient{.voice = "add chopped onion.mp3",
               .tool = "brus1_bowl1_back.png", .contents = "brus1_bowl1_onion.png", .rim = "brus1_bowl1_front.png",
               .spray = kOverTheRim, .pieces = {"onion1Partical.png"}, .layer = "brus1_bowl_onion.png",
               .waitsAtY = 555, .comesTo = {613, 555}, .how = Tipped{.at = {226, 677}, .tilt = 50}},
    Ingredient{.voice = "add basil.mp3",
               .tool = "brus1_plate.png", .contents = "brus1_plate_basil.png",
               .spray = kOverTheRim, .pieces = {"plist_basil.png"}, .layer = "brus1_bowl_basil.png",
               .waitsAtY = 555, .comesTo = {613, 555}, .how = Tipped{.at = {296, 677}, .tilt = 50}},
    Ingredient{.voice = "add coriander.mp3",
               .tool = "brus1_plate.png", .contents = "brus1_plate_coriander.png",
               .spray = kOverTheRim, .pieces = {"plist_coriander.png"}, .layer = "brus1_bowl_coriander.png",
               .waitsAtY = 555, .comesTo = {613, 555}, .how = Tipped{.at = {200, 677}, .tilt = 50}},
    Ingredient{.voice = "add garlic paste.mp3",
               .tool = "brus1_bowl1_back.png", .contents = "brus1_bowl1_garlic.png", .rim = "brus1_bowl1_front.png",
               .layer = "brus1_bowl_garlic.png",
               .waitsAtY = 555, .comesTo = {613, 555}, .how = Spooned{.at = {431, 556}, .heap = "brus1_spoon1.png"}},
    Ingredient{.voice = "add olive oil.mp3",
               .tool = "brus1_oil1.png",
               .looks = {.held = "brus1_oil2.png", .pouring = "brus1_oil3.png", .after = "brus1_oil2.png"},
               .layer = "brus1_bowl_oil.png", .waitsAtY = 653, .comesTo = {639, 653},
               .how = Tipped{.at = {462, 645}, .tilt = -90, .sound = SoundKind::pour,
                             .stream = kOilStream, .streamAt = {282, 536}}},
    Ingredient{.voice = "add vinegar.mp3",
               .tool = "brus1_vinegar1.png",
               .looks = {.held = "brus1_vinegar2.png", .pouring = "brus1_vinegar3.png", .after = "brus1_vinegar2.png"},
               .layer = "brus1_bowl_vinegar.png", .waitsAtY = 653, .comesTo = {594, 639},
               .how = Tipped{.at = {594, 639}, .tilt = -90, .sound = SoundKind::pour,
                             .stream = kVinegarStream, .streamAt = {412, 531}}},
    Ingredient{.voice = "add salt.mp3",
               .tool = "salt_bottle.png", .looks = {.pouring = "brus1_salt3.png", .after = "brus1_salt2.png"},
               .spray = kSaltSpray, .layer = "brus1_bowl_salt.png", .waitsAtY = 600, .comesTo = {594, 539},
               .how = Shaken{.at = {399.990143f, 654.83075f}, .swing = Vec2{465.881683f, 700.728943f},
                             .jumpsHome = false, .leavesAfter = 0.1s}},
    Ingredient{.voice = "add pepper.mp3",
               .tool = "brus1_pepper1.png", .looks = {.pouring = "brus1_pepper3.png", .after = "brus1_pepper2.png"},
               .spray = kGrinderSpray, .pieces = {"plist_pepper.png"}, .layer = "brus1_bowl_pepper.png",
               .waitsAtY = 600, .comesTo = {594, 539},
               .how = Shaken{.at = kGrindsAt, .jumpsHome = false, .leavesAfter = 0.1s}},
    Ingredient{.voice = "add oregano.mp3",
               .tool = "brus1_oregano1.png", .looks = {.pouring = "brus1_oregano3.png", .after = "brus1_oregano2.png"},
               .spray = kGrinderSpray, .pieces = {"plist_oregano.png"}, .layer = "brus1_bowl_oregano.png",
               .waitsAtY = 600, .comesTo = {594, 539}, .how = Shaken{.at = kGrindsAt}},
};
// clang-format on

constexpr std::array kStages = {
    Stirring::Stage{50, "brus1_bowl_ani1.png"},
    Stirring::Stage{150, "brus1_bowl_ani2.png"},
    Stirring::Stage{200, "brus1_bowl_ani3.png"},
};

}  // namespace

// Both tables have static storage, so they stay valid for as long as the scene may refer to them.
// Their lengths are deduced from the entries, ten and three, and adding an entry needs no count to
// be changed.
BruSchettaPart1::BruSchettaPart1()
    : MixingScene(BruSchettaPart2::createScene, kIngredients, kStages) {
    // Called here and not in the base constructor: by now the base is complete and virtual calls
    // reach this class's overrides, such as onMissedDrop. While the base was being built they
    // would have reached the base's own versions.
    start();
}

}  // namespace game
