#pragma once

#include "dishes/shared/mixing_scene.h"

namespace game {

/// Ten ingredients go into the bowl and are stirred into the topping.
class BruSchettaPart1 final : public MixingScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<BruSchettaPart1>(); }

    BruSchettaPart1();

private:
    /// This step does not pause the input after a miss.
    void onMissedDrop() override { DelaySound(SoundKind::stopAll); }
};

}  // namespace game
