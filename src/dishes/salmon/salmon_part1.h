#pragma once

#include <array>

#include "engine/scene/particles.h"
#include "screens/step_scene.h"

namespace game {

/// The three pieces of salmon are seasoned, first with salt and then with pepper.
class salmonPart1 final : public StepScene {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<salmonPart1>(); }

    salmonPart1();

    struct Seasoning;

private:
    struct Tool {
        const Seasoning* row = nullptr;
        Sprite* sprite = nullptr;
        Particles* spray = nullptr;
        std::array<Sprite*, 3> layers{};  ///< One on each piece.
    };

    void addSprites();
    void bringIn(Tool& next);
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    void season();
    void endRun();
    void handOver();

    Sprite* plate = nullptr;
    Tool saltShaker;
    Tool pepperGrinder;
    Tool* tool = nullptr;  ///< The one whose turn it is.
};

}  // namespace game
