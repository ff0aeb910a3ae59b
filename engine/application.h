#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/desktop/window.h"

namespace engine {

class Engine;

/// What a game is to the engine. Making one brings up the engine, as yet without a window.
class Application : Pinned {
public:
    /// The name is that of the game's writable folder.
    explicit Application(std::string_view name);
    virtual ~Application();

    virtual SurfaceAttributes surfaceAttributes() const = 0;
    /// Opens the view and asks for the first scene. Returns whether the game has started.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

protected:
    bool hasView() const;
    /// The window is `fullSize` unless the host or a small display says otherwise.
    void openView(const std::string& title, Vec2 fullSize);
    void endAudio();

private:
    std::unique_ptr<Engine> engine_;
};

}  // namespace engine
