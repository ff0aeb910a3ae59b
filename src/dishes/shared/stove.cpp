/*
 * Sets up a stove with its knob, flame and tap hint, and keeps the pan off screen until the knob
 * is tapped. The flame flickers from the start but is hidden, so `light` only has to show it. The
 * two free functions make actions for the food itself to run.
 */
#include "dishes/shared/stove.h"

namespace game {

Stove::Stove(TableScene& scene)
    : scene(scene),
      stove(scene.addProp("brus2_gas.png", scene.frame.tableTop(237, 459))),
      knob(addSprite(stove, "brus2_gas_button.png", {.at = {249, 88}})),
      flame(addSprite(stove, "flame_1.png", {.at = {248, 220}, .visible = false})),
      tapHand(scene.addTapHand(scene.frame.tableTop(318, 378), true)),
      pan(scene.addProp("brus2_pan_back.png", scene.frame.tableTop(-388, 611))) {
    flame.run(forever(animate({"flame_1.png", "flame_2.png"}, 0.1s)));
    addCentred(pan, "brus2_pan_front.png", {.z = 1});
}

bool Stove::light(Vec2 touchPoint) {
    // The knob's opacity doubles as the record that it has been used, so a second tap returns
    // false.
    if (knob.opacity != kOpaque || !knob.holds(touchPoint)) return false;
    knob.opacity = kUsed;
    flame.visible = true;
    tapHand.visible = false;
    TapSound();
    knob.run(turnTo(0.5s, 90));
    scene.TouchOff(1.3s);
    ComeBowlEffect(pan, scene.frame.tableTop(188, 611));
    return true;
}

Action tossOnto(const Node& placeInPan) {
    // The target is read once, when the action is made, so the pan must have come to rest by then.
    return together(jumpTo(1s, placeInPan.worldPosition(), 200), turnBy(1s, -360));
}

Action flipOver() {
    return together(jumpInPlace(0.5s, 200), flipBy(0.5s, -360), turnBy(0.5s, -360));
}

}  // namespace game
