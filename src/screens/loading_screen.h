#pragma once

#include "screens/screen.h"

namespace game {

/// The title over a bar that fills. It loads nothing: the bar is a timer.
class LoadingScreen final : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<LoadingScreen>(); }

    LoadingScreen();
    ~LoadingScreen() override;

    /// Switches all input, not only this screen's: the screen that is fading out gets none either.
    void TouchStatus(bool on) override;

private:
    void addSprites();
    void onTouchesEnded() override { logTouchPoint(); }
};

}  // namespace game
