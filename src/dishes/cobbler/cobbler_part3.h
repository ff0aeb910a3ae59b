/*
 * Declares the pouring scene: the touch handlers move one bowl, and endPour closes the scene from
 * inside the bowl's action sequence, not from a touch.
 */
#pragma once

#include "screens/step_scene.h"

namespace game {

/// The batter is poured over the cooked peaches.
class CobblerPart3 final : public StepScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<CobblerPart3>(); }

    CobblerPart3();

private:
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    void endPour();

    Sprite* peachBowl = nullptr;
    Sprite* pouredBatter = nullptr;
    Sprite* batterBowl = nullptr;
    Sprite* batterInBowl = nullptr;
    Sprite* batterStream = nullptr;
};

}  // namespace game
