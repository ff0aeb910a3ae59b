#pragma once

// One row of a recipe. All places are in the design frame.

#include <array>
#include <optional>
#include <variant>

#include "dishes/shared/pouring.h"

namespace game {

/// A bowl, a plate or a bottle: it jumps over the container, tilts and pours for 2.3 s.
struct Tipped {
    Vec2 at;  ///< Table-top.
    float tilt;
    SoundKind sound = SoundKind::powder;
    Stream stream{};
    Vec2 streamAt{};             ///< Table-top.
    bool dipsBehindRim = false;  ///< It pours from behind the front of the container.
    std::string_view tiltedContents{};
    Seconds emptiesIn = 2.5s;
};

/// A shaker swings between two places. A grinder has no swing, and never stops between turns.
struct Shaken {
    Vec2 at;  ///< Table-top.
    std::optional<Vec2> swing{};
    bool jumpsHome = true;
    Seconds leavesAfter = 1.2s;
};

/// The tool is a bowl that stays on the table, and the child carries its spoon.
struct Spooned {
    Vec2 at;  ///< Table-top.
    std::string_view heap;
};

/// The scene takes over at the drop.
struct Cracked {};

struct Ingredient {
    /// What the tool looks like at each stage. An empty name leaves it as it is.
    struct Looks {
        std::string_view held{};
        std::string_view pouring{};
        std::string_view after{};
    };

    std::string_view voice{};
    std::string_view tool;
    std::string_view contents{};
    std::string_view rim{};
    Looks looks{};
    Spray spray{};
    std::array<std::string_view, 3> pieces{};  ///< One spray for each, or one with its own picture.
    std::string_view layer;                    ///< How it shows in the container.
    float waitsAtY;                            ///< Stretched.
    Vec2 comesTo;                              ///< Stretched.
    Rect target = kPouringRectangle;           ///< Table-top.
    std::variant<Tipped, Shaken, Spooned, Cracked> how;
};

}  // namespace game
