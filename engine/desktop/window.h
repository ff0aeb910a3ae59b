#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace engine {

class Input;

/// The bits of the drawing surface.
struct SurfaceAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int samples = 0;
};

/// A window with an OpenGL ES 2 context, current on the thread that made it.
class Window : Pinned {
public:
    enum class News { none, hidden, shown, closed };

    /// Without a size it is the largest of `fullSize`'s shape that fits the display.
    /// Throws StartError.
    Window(const std::string& title, std::optional<Vec2> size, Vec2 fullSize,
           const SurfaceAttributes& surface);
    ~Window();

    Vec2 size() const { return size_; }
    void present();

    /// Hands the waiting events to `input`, up to the first that concerns the window itself.
    News poll(Input& input);
    /// Sleeps until an event arrives, but no longer than this.
    static void waitForEvent(Seconds longest);

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
    Vec2 size_{};
};

}  // namespace engine
