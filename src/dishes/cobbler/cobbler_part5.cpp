/*
 * Sets out the baked dish, a spatula and a plate, and gives them to the shared serving scene. That
 * scene calls onServed and onRefilled as the servings go by, and these resize the cobbler on the
 * plate and in the dish.
 */
#include "dishes/cobbler/cobbler_part5.h"

#include "dishes/shared/pouring.h"

namespace game {

CobblerPart5::CobblerPart5() : ServingScene(305) {
    Sprite& cobblerBowl = addProp("cobbler4_bowl_back.png", frame.tableTop(175, 569), {.z = 1});
    bowlCobbler = &fill(cobblerBowl, "cobbler4_bowl_cobbler.png", "cobbler4_bowl_front.png");
    Sprite& spatula = addProp("cobbler4_spatula.png", frame.tableTop(267, 691), {.z = 10});
    Sprite& spatulaScoop = addCentred(spatula, "cobbler4_spatula1.png", {.scale = 0.8f});
    Sprite& servingPlate = addProp("cobbler4_plate.png", frame.stretched(431, 404), {.z = 1});
    // Scale 0 keeps the portion out of sight until the first serving.
    plateCobbler = &addCentred(servingPlate, "cobbler4_plate_inside.png", {.scale = 0});

    // The plate stands in for the food as well, since there is nothing else on it to serve onto.
    serveWith({.bowl = &cobblerBowl,
               .spoon = &spatula,
               .spoonLoad = &spatulaScoop,
               .plate = &servingPlate,
               .food = &servingPlate,
               .tipsAt = frame.tableTop(486, 555),
               .loadSlides = {-150, -100}});
    after(1.2s, [this] { pointAtBowl(); });
}

/// What is left in the dish shrinks and sinks.
void CobblerPart5::onRefilled() {
    // These are fixed values and not steps, so a repeated call leaves the scale at 0.8.
    bowlCobbler->scale = 0.8f;
    bowlCobbler->position.y = plateCobbler->position.y - 10;
}

}  // namespace game
