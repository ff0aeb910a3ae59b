#pragma once

#include "screens/step_scene.h"

namespace game {

/// A dish's last step: two spoonfuls go from a bowl onto the plate.
class ServingScene : public StepScene {
protected:
    /// The spoon's tag tells how far the step has come.
    static constexpr int kServedOnce = 10;
    static constexpr int kServedTwice = 55;

    /// All places are on the screen.
    struct Service {
        Sprite* bowl = nullptr;
        Sprite* spoon = nullptr;  ///< It always goes back to where it stands now.
        Sprite* spoonLoad = nullptr;
        Sprite* plate = nullptr;
        Sprite* food = nullptr;  ///< What the hand points at while the spoon is carried.
        Vec2 tipsAt{};
        Vec2 loadSlides{};  ///< In the spoon's own units.
    };

    explicit ServingScene(float tableLine);

    void serveWith(const Service& props);
    void pointAtBowl() { pointAbove(service.bowl->position); }

    virtual bool canPick(const Sprite& spoon) const = 0;
    /// A spoonful has landed.
    virtual void onServed(bool isSecond) = 0;
    /// The spoon is back with its second load.
    virtual void onRefilled() {}

private:
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    void tip();
    void spread();
    void refill();
    Action goHome() const;

    Service service;
};

}  // namespace game
