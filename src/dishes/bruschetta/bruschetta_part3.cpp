/*
 * Lays out the bread, the topping bowl and the spoon, then hands them to the shared serving scene
 * through serveWith. That scene reports each serving back to onServed, which reveals the topping
 * on the bread.
 */
#include "dishes/bruschetta/bruschetta_part3.h"

#include "dishes/shared/pouring.h"

namespace game {

BruSchettaPart3::BruSchettaPart3() : ServingScene(400) {
    Sprite& plate = addProp("brus3_plate.png", frame.tableTop(363, 402));
    Sprite& bread = addProp("brus3_bread.png", frame.tableTop(356, 422), {.scale = 0.8f});
    // Both layers are children of the bread and start hidden, so a serving has only to switch one
    // on.
    toppingLayer1 = &addCentred(bread, "brus3_bread_1.png", {.visible = false});
    toppingLayer2 = &addCentred(bread, "brus3_bread_2.png", {.visible = false});
    Sprite& toppingBowl = addProp("brus3_bowl_back.png", frame.tableTop(578, 549));
    fill(toppingBowl, "brus3_bowl_mix.png", "brus3_bowl_front.png");
    Sprite& spoon = addProp("brus3_spoon.png", frame.tableTop(650, 643));

    serveWith({.bowl = &toppingBowl,
               .spoon = &spoon,
               .spoonLoad = &fill(spoon, "brus3_spoon1.png"),
               .plate = &plate,
               .food = &bread,
               .tipsAt = frame.stretched(486, 555),
               .loadSlides = frame.stretched(-150, -100)});
    after(1.2s, [this] {
        playVocla("apply vegetable mix on bread.mp3");
        pointAtBowl();
    });
}

// The first serving shows layer 1 and the second adds layer 2; the first is not hidden again.
void BruSchettaPart3::onServed(bool isSecond) {
    (isSecond ? toppingLayer2 : toppingLayer1)->visible = true;
}

}  // namespace game
