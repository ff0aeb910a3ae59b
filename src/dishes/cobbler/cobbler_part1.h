#pragma once

#include "dishes/shared/mixing_scene.h"

namespace game {

/// Six ingredients, a cracked egg among them, are stirred into batter.
class CobblerPart1 final : public MixingScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<CobblerPart1>(); }

    CobblerPart1();

private:
    Rect targetOf(const Tool& tool) const override;
    void crack(Tool& egg) override;
    void afterEgg(Tool& egg);
};

}  // namespace game
