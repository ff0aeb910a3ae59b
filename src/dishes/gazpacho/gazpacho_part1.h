#pragma once

#include "dishes/gazpacho/gazpacho_step.h"

namespace game {

/// Thirteen ingredients go into the jug, and two taps on the mixer's knob blend them.
class GazpachoPart1 final : public GazpachoStep {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<GazpachoPart1>(); }

    GazpachoPart1();

private:
    enum class Mixer { ready, running, done };

    void addSprites();
    void CreateMaskingImg();

    void afterLastTool() override;
    void onTouchesBegan() override;
    void blend();
    void stopMixer();

    /// Keeps the jug on the mixer, which stands at the stretched height 432, on any screen.
    const DesignFrame mixerFrame{432};
    Sprite* jug = nullptr;
    Sprite* jugFront = nullptr;
    Sprite* jugCap = nullptr;
    Sprite* juiceLayer = nullptr;
    Sprite* juiceSwirl = nullptr;
    Sprite* mixerBase = nullptr;
    Sprite* mixerKnob = nullptr;
    Sprite* tapHand = nullptr;
    Mixer mixer = Mixer::ready;
    SoundId mixerSoundId = 0;
};

}  // namespace game
