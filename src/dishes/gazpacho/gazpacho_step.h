#pragma once

#include "dishes/shared/pour_scene.h"

namespace game {

/// Where bowls and plates are dropped to be tipped out, by the table-top rule.
inline constexpr Rect kBowlRectangle{{245, 587}, {100, 100}};

/// The two gazpacho steps that pour. Unlike other dishes they leave the music as they find it.
class GazpachoStep : public PourScene {
protected:
    GazpachoStep(const TableSetup& setup, SceneMaker successor)
        : PourScene(setup, successor,
                    {.pickHint = {201, 673},
                     .speaksOnArrival = false,
                     .cutsSpraysOff = true,
                     .restsAfter = 0.5s}) {}
};

}  // namespace game
