#pragma once

#include <optional>

#include "screens/table_scene.h"

namespace game {

/// The upward swipe that puts a tray into the freezer or a dish into the oven, and its hint.
class Swipe {
public:
    /// After a second the voice asks for it, and a hand shows it from the design height `fromY`.
    Swipe(TableScene& scene, std::string_view voice, float fromY);

    /// It stays armed when the finger lifts, so a child who taps first and swipes next succeeds.
    void arm(Vec2 touchPoint) { swipeStart = touchPoint; }
    /// Whether this move completes it. If so the hint ends and the input pauses.
    bool completes(Vec2 touchPoint);

private:
    TableScene& scene;
    Sprite& hand;
    std::optional<Vec2> swipeStart;
};

}  // namespace game
