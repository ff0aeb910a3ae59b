#pragma once

#include "dishes/shared/serving_scene.h"

namespace game {

/// The topping is spread on the grilled bread.
class BruSchettaPart3 final : public ServingScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<BruSchettaPart3>(); }

    BruSchettaPart3();

private:
    bool canPick(const Sprite& spoon) const override { return spoon.tag != kServedTwice; }
    void onServed(bool isSecond) override;

    Sprite* toppingLayer1 = nullptr;
    Sprite* toppingLayer2 = nullptr;
};

}  // namespace game
