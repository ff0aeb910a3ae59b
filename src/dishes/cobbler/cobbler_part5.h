/*
 * Declares the final serving scene, which adds to ServingScene just the look of the cobbler.
 */
#pragma once

#include "dishes/shared/serving_scene.h"

namespace game {

/// The baked cobbler is served onto a plate.
class CobblerPart5 final : public ServingScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<CobblerPart5>(); }

    CobblerPart5();

private:
    bool canPick(const Sprite&) const override { return !isDragging; }
    // The portion grows from nothing to half size, then to full size.
    void onServed(bool isSecond) override { plateCobbler->scale = isSecond ? 1 : 0.5f; }
    void onRefilled() override;

    Sprite* bowlCobbler = nullptr;
    Sprite* plateCobbler = nullptr;
};

}  // namespace game
