/*
 * Fills a mixer jug with thirteen ingredients and then blends them. The table gives the order and
 * the motion of each ingredient, and the base class plays it through. When the last one is in,
 * afterLastTool brings the mixer and joins it to the jug, and from then on touches belong to the
 * mixer's knob. The first tap blends and the second stops the motor and offers the next scene. The
 * tap hand and the touch lock are switched together, so the player is invited just when a tap will
 * be taken.
 */
#include "dishes/gazpacho/gazpacho_part1.h"

#include "dishes/gazpacho/gazpacho_part2.h"
#include "engine/scene/clip.h"

namespace game {
namespace {

// The bowls and the plates use the same effect and differ in where it starts, as each pours from a
// different edge.
constexpr Spray kFromBowl{"chocolateParticle.plist", {-6, 140}, 50};
constexpr Spray kFromPlate{"chocolateParticle.plist", {4, 70}, 50};
// Bowls and plates tip by the same angle but stop at different points. Both are set to dip behind
// the rim, which relies on the jug's front being a sprite of its own.
constexpr Tipped kTipBowl{.at = {391, 747}, .tilt = -50, .dipsBehindRim = true};
constexpr Tipped kTipPlate{.at = {336, 742}, .tilt = -50, .dipsBehindRim = true};

// The oil and vinegar bottles share this motion, and just the stream differs. Being constexpr, it
// can be used inside the constant table below.
constexpr Tipped pourBottle(Stream stream) {
    return {.at = {398, 697},
            .tilt = -90,
            .sound = SoundKind::pour,
            .stream = stream,
            .streamAt = {218, 588}};
}

// clang-format off
constexpr std::array kIngredients = {
    Ingredient{.voice = "add tomato in mixer jug.mp3",
               .tool = "gaz1_bowl_back.png", .contents = "gaz1_bowl_tomato.png", .rim = "gaz1_bowl_front.png",
               .spray = kFromBowl, .pieces = {"gaz1_bowl_tomato1.png"}, .layer = "gaz1_jug_tomato.png",
               .waitsAtY = 545, .comesTo = {566, 545}, .target = kBowlRectangle, .how = kTipBowl},
    Ingredient{.voice = "add mix bell pepper.mp3",
               .tool = "gaz1_bowl_back.png", .contents = "gaz1_bowl_pepper.png", .rim = "gaz1_bowl_front.png",
               .spray = kFromBowl, .pieces = {"gaz1_bowl_pepper2.png", "gaz1_bowl_pepper3.png"},
               .layer = "gaz1_jug_pepper.png",
               .waitsAtY = 545, .comesTo = {566, 545}, .target = kBowlRectangle, .how = kTipBowl},
    Ingredient{.voice = "add cucumber.mp3",
               .tool = "gaz1_plate.png", .contents = "gaz1_plate_cucumber.png",
               .spray = kFromPlate, .pieces = {"gaz1_plate_cucumber1.png"}, .layer = "gaz1_jug_cucumber.png",
               .waitsAtY = 545, .comesTo = {566, 545}, .target = kBowlRectangle, .how = kTipPlate},
    Ingredient{.voice = "add onion.mp3",
               .tool = "gaz1_plate.png", .contents = "gaz1_plate_onion.png",
               .spray = kFromPlate, .pieces = {"gaz1_plate_onion3.png"}, .layer = "gaz1_jug_onion.png",
               .waitsAtY = 545, .comesTo = {566, 545}, .target = kBowlRectangle, .how = kTipPlate},
    Ingredient{.voice = "add garlic.mp3",
               .tool = "gaz1_plate.png", .contents = "gaz1_plate_garlic.png",
               .spray = kFromPlate, .pieces = {"gaz1_plate_garlic1.png"}, .layer = "gaz1_jug_garlic.png",
               .waitsAtY = 545, .comesTo = {566, 545}, .target = kBowlRectangle, .how = kTipPlate},
    Ingredient{.voice = "add bread pieces.mp3",
               .tool = "gaz1_plate.png", .contents = "gaz1_plate_bread.png",
               .spray = kFromPlate, .pieces = {"gaz1_plate_bread1.png"}, .layer = "gaz1_jug_bread.png",
               .waitsAtY = 545, .comesTo = {566, 545}, .target = kBowlRectangle, .how = kTipPlate},
    Ingredient{.voice = "add ice cube.mp3",
               .tool = "gaz1_bowl1_back.png", .contents = "gaz1_bowl1_ice.png", .rim = "gaz1_bowl1_front.png",
               .spray = kFromBowl, .pieces = {"gaz1_bowl1_ice1.png"}, .layer = "gaz1_jug_ice_cube.png",
               .waitsAtY = 545, .comesTo = {566, 545}, .target = kBowlRectangle,
               .how = Tipped{.at = {381, 747}, .tilt = -55, .dipsBehindRim = true}},
    Ingredient{.voice = "add salt.mp3",
               .tool = "salt_bottle.png", .looks = {.pouring = "brus1_salt3.png", .after = "brus1_salt2.png"},
               .spray = kSaltSpray, .layer = "gaz1_jug_salt.png",
               .waitsAtY = 600, .comesTo = {576, 594},
               .how = Shaken{.at = {259.990143f, 744.83075f}, .swing = Vec2{325.881683f, 790.728943f}}},
    Ingredient{.voice = "add pepper.mp3",
               .tool = "gaz1_pepper1.png", .looks = {.pouring = "brus1_pepper3.png", .after = "brus1_pepper2.png"},
               .spray = kGrinderSpray, .pieces = {"plist_pepper.png"}, .layer = "gaz1_jug_pepper1.png",
               .waitsAtY = 600, .comesTo = {576, 594}, .how = Shaken{.at = {389.990143f, 784.83075f}}},
    Ingredient{.voice = "add cumin.mp3",
               .tool = "gaz1_cumin1.png", .looks = {.pouring = "gaz1_cumin3.png", .after = "gaz1_cumin2.png"},
               .spray = kGrinderSpray, .pieces = {"plist_oregano.png"}, .layer = "gaz1_jug_cumin.png",
               .waitsAtY = 600, .comesTo = {594, 539}, .how = Shaken{.at = {339.990143f, 784.83075f}}},
    Ingredient{.voice = "add olive oil.mp3",
               .tool = "brus1_oil1.png", .looks = {.pouring = "brus1_oil3.png", .after = "brus1_oil2.png"},
               .layer = "gaz1_jug_oil.png",
               .waitsAtY = 653, .comesTo = {594, 639}, .how = pourBottle(kOilStream)},
    Ingredient{.voice = "add vinegar.mp3",
               .tool = "brus1_vinegar1.png", .looks = {.pouring = "brus1_vinegar3.png", .after = "brus1_vinegar2.png"},
               .layer = "gaz1_jug_vinegar.png",
               .waitsAtY = 653, .comesTo = {592, 641}, .how = pourBottle(kVinegarStream)},
    Ingredient{.voice = "add water.mp3",
               .tool = "gaz1_water.png",
               .looks = {.held = "gaz1_water1.png", .pouring = "gaz1_water2.png", .after = "gaz1_water1.png"},
               .spray = {"waterjug.plist", {8, 184}, 90}, .layer = "gaz1_jug_water.png",
               .waitsAtY = 653, .comesTo = {594, 539},
               .how = Tipped{.at = {339, 729}, .tilt = -90, .sound = SoundKind::pour, .dipsBehindRim = true}},
};
// clang-format on

constexpr int kJugFrontZ = 5;

}  // namespace

GazpachoPart1::GazpachoPart1() : GazpachoStep({.ads = Ads::banner}, GazpachoPart2::createScene) {
    // The sprites must exist before start sets the recipe going.
    addSprites();
    tapHand = &addTapHand(mixerFrame.tableTop(456, 373), false);
    start();
}

void GazpachoPart1::addSprites() {
    jug = &addProp("gaz1_jug_back.png", frame.stretched(262, 458));
    // The front half is a separate prop at the same place but a higher depth, which leaves room
    // between the halves for a tool to dip in. Anything that moves the jug must move both.
    jugFront = &addProp("gaz1_jug_front.png", jug->position, {.z = kJugFrontZ});
    // The ingredient layers go into the jug before the juice and the cap, so that those two lie
    // over them.
    addIngredients(*jug, kIngredients);
    juiceLayer = &addCentred(*jug, "gaz1_jug_juice.png", {.opacity = 0});
    jugCap = &addCentred(*jug, "gaz1_jug_cap.png", {.visible = false});

    mixerBase = &addProp("gaz1_mixer_base.png", frame.stretched(kWaitingX, 653));
    // The knob is a child of the base, so it travels in with it and needs no movement of its own.
    mixerKnob = &addSprite(*mixerBase, "gaz1_mixer_button.png", {.at = {160, 101}});
    CreateMaskingImg();
}

void GazpachoPart1::CreateMaskingImg() {
    // The swirl lives inside a clip shaped by a picture, so it can sweep far past the jug's sides
    // and still show just within that shape.
    auto& juiceClip = jug->add<Clip>({.at = {152, 166}}, "white_image.png", 0.9f);
    juiceSwirl = &addSprite(juiceClip, "gaz1_jug_juice1.png", {.visible = false});
}

/// The mixer comes in, the jug leaps onto it, and the cap drops on from above.
void GazpachoPart1::afterLastTool() {
    // The back half is raised to the depth of the front, so that the jug lands before the mixer
    // and not behind it.
    jug->setZ(kJugFrontZ);
    mixerBase->run(jumpTo(0.5s, frame.stretched(403, 432), 150));
    // Both halves make the same leap at the same time, which keeps them together. The ingredients
    // follow as children of the jug.
    for (Sprite* half : {jug, jugFront})
        half->run(jumpTo(1.2s, mixerFrame.tableTop(430, 686), 500));

    constexpr Vec2 kCapDrop{0, 900};
    jugCap->visible = true;
    // The cap is lifted 900 units at once, waits out the 1.2 s leap, then falls the same 900 in
    // 0.5 s. It ends exactly where it was placed, and as a child of the jug it has followed the
    // leap.
    jugCap->position += kCapDrop;
    jugCap->run(sequence(wait(1.2s), moveBy(0.5s, -kCapDrop)));

    // The delay matches the jug's leap, so the hand and the touches arrive when the jug is on the
    // mixer.
    after(1.2s, [this] {
        tapHand->visible = true;
        TouchStatus(true);
    });
}

void GazpachoPart1::onTouchesBegan() {
    // While ingredients are still being added, touches go to the base class and the knob is out of
    // play.
    if (isPouring()) return GazpachoStep::onTouchesBegan();
    if (mixer == Mixer::done || !mixerKnob->holds(touchPoint)) return;

    TapSound();
    // Touches are locked for the whole of the animation that follows; blend and stopMixer each
    // unlock them at their end.
    TouchStatus(false);
    tapHand->visible = false;
    if (mixer == Mixer::running) return stopMixer();
    // Set before the knob turns, so the next tap on it is read as a request to stop.
    mixer = Mixer::running;
    mixerKnob->run(sequence(turnTo(0.5s, 180), call([this] { blend(); })));
}

void GazpachoPart1::blend() {
    // The ingredients fade out in 4.5 s while the juice fades in over 5 s, so the jug is not left
    // empty in between.
    for (const Tool& tool : tools) tool.layer.run(fadeOut(4.5s));
    mixerSoundId = playLoop("mixer_1.mp3");
    juiceLayer->run(fadeIn(5s));

    juiceSwirl->visible = true;
    // Each round snaps the swirl to the right at x 241 and glides it to -223 in 1 s, so four
    // rounds take 4 s. The fade runs beside it for 4.5 s and outlasts the movement.
    juiceSwirl->run(repeat(4, sequence(moveTo(0s, {241, -42}), moveTo(1s, {-223, -38}))));
    // This fade also times the blending: when it ends, the hand returns and the knob can be tapped
    // to stop. The motor's sound loops until then and beyond, as just stopMixer ends it.
    juiceSwirl->run(sequence(fadeOut(4.5s), hide(), call([this] {
                                 tapHand->visible = true;
                                 TouchStatus(true);
                             })));
}

void GazpachoPart1::stopMixer() {
    // With the state at done, onTouchesBegan ignores the knob, so the mixer cannot be started
    // again.
    mixer = Mixer::done;
    audio().stopEffect(mixerSoundId);
    praise(jug->position);
    // The next scene is offered once the knob has turned back to 0, half a second after the sound
    // stops.
    mixerKnob->run(sequence(turnTo(0.5s, 0), call([this] {
                                offerNext();
                                TouchStatus(true);
                            })));
}

}  // namespace game
