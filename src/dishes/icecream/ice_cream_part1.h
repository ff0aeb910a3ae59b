#pragma once

#include <array>

#include "dishes/icecream/ice_cream_step.h"

namespace game {

/// The milk is poured into the five cells of the ice tray.
class ShaVediceCreamPart1 final : public IceCreamStep {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<ShaVediceCreamPart1>(); }

    ShaVediceCreamPart1();

private:
    /// This step never looks for a closed popup: the signal waits for the next one.
    void update(Seconds) override {}
    void addSprites();
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    void pourIntoNextCell();
    void backInPlace();
    void pointAtJug() { pointAbove(milkJug->position); }

    Sprite* iceTray = nullptr;
    std::array<Sprite*, 5> trayCells{};
    Sprite* milkJug = nullptr;
    Sprite* milkStream = nullptr;
    std::size_t pourCount = 0;
};

}  // namespace game
