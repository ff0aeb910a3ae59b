/*
 * Declares a cooking scene driven by its current step, with one routine for each ingredient and a
 * Stirring object for the end. The routines share the sprite pointers and pass from one step to
 * the next through handOver.
 */
#pragma once

#include "dishes/shared/stirring.h"
#include "dishes/shared/stove.h"

namespace game {

/// The peaches are cooked in the pan with lemon juice and sugar.
class CobblerPart2 final : public StepScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<CobblerPart2>(); }

    CobblerPart2();

private:
    enum class Step { unlit, lemon, sugar, peaches, stir };

    Stirring addSprites();
    Sprite* currentTool() const;
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    void pourLemon();
    void spoonSugarIn();
    void slidePeachesIn();
    /// Praise, then one of the three every 1.2 s.
    void handOver(std::function<void()> leave, std::function<void()> bringNext,
                  std::function<void()> ask);

    // Declared first because addSprites hangs sprites on the stove's pan while the later members
    // are being built.
    Stove stove{*this};
    Sprite* panLemon = nullptr;
    Sprite* panSugar = nullptr;
    Sprite* panPeaches = nullptr;
    Sprite* lemonBowl = nullptr;
    Sprite* lemonJuice = nullptr;
    Sprite* lemonStream = nullptr;
    Sprite* sugarBowl = nullptr;
    Sprite* spoon = nullptr;
    Sprite* spoonSugar = nullptr;
    Sprite* peachPlate = nullptr;
    Sprite* platePeaches = nullptr;
    // This initialiser also fills in the pointers above. It must stay below them, or their null
    // defaults would be applied afterwards and wipe them out.
    Stirring stirring = addSprites();
    Step step = Step::unlit;
};

}  // namespace game
