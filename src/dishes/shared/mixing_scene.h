#pragma once

#include "dishes/shared/pour_scene.h"
#include "dishes/shared/stirring.h"

namespace game {

/// A dish's first step at the big bowl: every ingredient goes in, then the spatula mixes them.
class MixingScene : public PourScene {
protected:
    MixingScene(SceneMaker successor, std::span<const Ingredient> recipe,
                std::span<const Stirring::Stage> stages, std::optional<int> wobblesFrom = {});

private:
    Stirring addSprites(std::span<const Ingredient> recipe, const Stirring::Recipe& mixing);

    void afterLastTool() override;
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;

    Stirring stirring;
};

}  // namespace game
