#pragma once

#include "dishes/icecream/ice_cream_step.h"
#include "engine/scene/particles.h"

namespace game {

/// Cookie crumbs and chocolate sauce go on the shaved ice.
class ShaVediceCreamPart4 final : public IceCreamStep {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<ShaVediceCreamPart4>(); }

    ShaVediceCreamPart4();

private:
    void addSprites();
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    void bringIn(Sprite& next, Vec2 place);
    void pourCrumbs();
    void pourSauce();

    Sprite* cookieLayer = nullptr;
    Sprite* sauceLayer = nullptr;
    Sprite* cookieBowl = nullptr;
    Sprite* cookieBowlContent = nullptr;
    Particles* crumbParticles = nullptr;
    Sprite* sauceBottle = nullptr;
    Sprite* tool = nullptr;  ///< The one whose turn it is.
};

}  // namespace game
