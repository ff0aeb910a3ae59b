#pragma once

#include "dishes/gazpacho/gazpacho_step.h"

namespace game {

/// The soup is poured into its bowl and garnished with peppers.
class GazpachoPart2 final : public GazpachoStep {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<GazpachoPart2>(); }

    GazpachoPart2();

private:
    void addSprites();
    void afterLastTool() override;
};

}  // namespace game
