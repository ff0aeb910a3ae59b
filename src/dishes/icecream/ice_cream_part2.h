/*
 * Declares the freezer step as a small state machine: the touch handlers read `step`, and the four
 * door and freezer methods move it forward.
 */
#pragma once

#include "dishes/icecream/ice_cream_step.h"
#include "dishes/shared/swipe.h"

namespace game {

/// The tray goes into the freezer, the freezer runs, and the milk comes out frozen.
class ShaVediceCreamPart2 final : public IceCreamStep {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<ShaVediceCreamPart2>(); }

    ShaVediceCreamPart2();

private:
    // In playing order. The step only moves forward, and `done` ignores taps.
    enum class Step { trayOutside, doorOpen, doorShut, running, frozen, done };

    void addSprites();
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void shutDoor();
    void startFreezer();
    void stopFreezer();
    void openDoor();
    void showTapHand(Vec2 at);
    Rect doorArea(Vec2 corner) const;

    // Armed by a touch on the tray and asked on each move whether it is complete.
    Swipe swipe{*this, "freeze tray for while.mp3", 436.092041f};
    Sprite* freezerFrost = nullptr;
    Sprite* freezerButton = nullptr;
    Sprite* freezerDoor = nullptr;
    Sprite* doorFrost = nullptr;
    Sprite* iceTray = nullptr;
    Sprite* trayIce = nullptr;
    Sprite* tapHand = nullptr;
    // Kept from startFreezer() so that stopFreezer() can end this loop alone.
    SoundId freezerSoundId = 0;
    Step step = Step::trayOutside;
};

}  // namespace game
