#pragma once

#include <array>

#include "dishes/shared/swipe.h"
#include "screens/step_scene.h"

namespace game {

/// The cobbler goes into the oven, two knobs set the time and the heat, and it bakes.
class CobblerPart4 final : public StepScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<CobblerPart4>(); }

    CobblerPart4();

private:
    /// Between two stages, while nothing waits for a tap, the oven is `busy`.
    enum class Stage { onTable, doorOpen, doorShut, baked, switchedOff, busy };

    /// A large knob on the panel, and the small one on the oven that turns with it.
    struct Knob {
        Sprite* panelKnob = nullptr;
        Sprite* ovenKnob = nullptr;
        Sprite* knobMarker = nullptr;
        float target = 0;

        bool isDone() const { return panelKnob->angle >= target; }
    };

    void addSprites();
    void addKnobPanel();
    void TapHintWork(Vec2 at);

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void putBowlIn();
    void shutDoor();
    void switchOn();
    void pickKnob();
    void turnKnob(const Knob& knob);
    void blinkMarkers();
    void bake();
    void switchOff();
    void takeBowlOut();

    Swipe swipe{*this, "now baked it in oven.mp3", 456.092041f};
    Sprite* ovenDoor = nullptr;
    Sprite* doorOverlay = nullptr;
    Sprite* bowl = nullptr;
    Sprite* bakedLayer = nullptr;
    Sprite* powerButton = nullptr;
    Sprite* tapHand = nullptr;
    Layer* knobPanel = nullptr;
    std::array<Knob, 2> knobs;
    /// The one picked last; any later touch goes on turning it.
    const Knob* currentKnob = nullptr;
    Vec2 knobTouchStart{};
    bool panelReady = false;
    SoundId ovenSoundId = 0;
    Stage stage = Stage::onTable;
};

}  // namespace game
