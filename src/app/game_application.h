#pragma once

#include <memory>

#include "engine/application.h"

namespace game {

class GameApplication final : private engine::Application {
public:
    GameApplication();
    ~GameApplication() override;

private:
    engine::SurfaceAttributes surfaceAttributes() const override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

/// Makes the application, which then lives until the process exits.
void nativeAppInit();

/// The owner of what `nativeAppInit` made.
std::unique_ptr<GameApplication>& application();

}  // namespace game
