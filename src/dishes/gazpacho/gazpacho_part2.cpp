/*
 * Describes two pourings as table rows, the soup from its jug and the peppers from their plate,
 * and leaves the pouring itself to the base class. The constructor lays out the bowl and its
 * ingredients before it calls start(). When the base class reports the last tool, the next step is
 * offered, and 1.2 s later the input is switched on.
 */
#include "dishes/gazpacho/gazpacho_part2.h"

#include "dishes/gazpacho/gazpacho_part3.h"

namespace game {
namespace {

// clang-format off
constexpr std::array kIngredients = {
    Ingredient{.tool = "gaz1_jug_back.png", .contents = "gaz1_jug_juice.png", .rim = "gaz1_jug_front.png",
               .layer = "gaz2_bowl_juice.png",
               .waitsAtY = 603, .comesTo = {603, 603},
               .how = Tipped{.at = {378, 763}, .tilt = -70, .sound = SoundKind::pour,
                             .stream = {"juice_ani1.png", "juice_ani2.png"}, .streamAt = {210, 559},
                             .tiltedContents = "gaz1_jug_juice2.png", .emptiesIn = 2.2s}},
    Ingredient{.voice = "add mix bell pepper.mp3",
               .tool = "gaz2_plate.png", .contents = "gaz2_plate_pepper.png",
               .spray = {"chocolateParticle.plist", {4, 70}, 50, 0.5f},
               .pieces = {"gaz2_green.png", "gaz2_red.png", "gaz2_yellow.png"},
               .layer = "gaz2_bowl_pepper.png",
               .waitsAtY = 603, .comesTo = {581, 518}, .target = kBowlRectangle,
               .how = Tipped{.at = {336, 752}, .tilt = -50, .dipsBehindRim = true}},
};
// clang-format on

}  // namespace

GazpachoPart2::GazpachoPart2() : GazpachoStep({.tableLine = 400}, GazpachoPart3::createScene) {
    addSprites();
    start();
}

void GazpachoPart2::addSprites() {
    Sprite& soupBowl = addProp("gaz2_bowl_back.png", frame.stretched(205, 435));
    addIngredients(soupBowl, kIngredients);
    // The front goes in after the back and the ingredient layers, so the soup and peppers appear
    // inside the bowl, not over its rim.
    addCentred(soupBowl, "gaz2_bowl_front.png");
}

void GazpachoPart2::afterLastTool() {
    offerNext();
    after(1.2s, [this] { TouchStatus(true); });
}

}  // namespace game
