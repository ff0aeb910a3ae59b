#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// Names one touch from its beginning to its end, and is never used again. No touch has the id 0.
using TouchId = unsigned long;

struct Touch {
    enum class Phase { began, moved, ended };

    Phase phase = Phase::began;
    TouchId id = 0;
    Vec2 point{};
    Vec2 previous{};
};

/// A node that is also a Listener is asked about the input while it is shown, front to back.
class Listener {
public:
    /// Returns true to keep the touch from the listeners behind.
    virtual bool offerTouch(const Touch& touch) = 0;
    virtual void onKeyReleased() {}

protected:
    ~Listener() = default;
};

}  // namespace engine
