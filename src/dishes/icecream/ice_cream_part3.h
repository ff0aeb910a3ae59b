#pragma once

#include "dishes/icecream/ice_cream_step.h"
#include "engine/scene/particles.h"

namespace game {

/// The frozen cubes drop into the crusher, and two taps on its button shave them into the bowl.
class ShaVediceCreamPart3 final : public IceCreamStep {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<ShaVediceCreamPart3>(); }

    ShaVediceCreamPart3();

private:
    enum class Crusher { ready, running, done };

    void addSprites();
    void addMilkCubes(Sprite& crusherBase);
    void onTouchesBegan() override;
    void startCrusher();
    void stopCrusher();

    Sprite* iceLayer = nullptr;
    Particles* crushParticles = nullptr;
    Sprite* crushButton = nullptr;
    Sprite* tapHand = nullptr;
    Crusher crusher = Crusher::ready;
};

}  // namespace game
