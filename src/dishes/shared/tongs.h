#pragma once

#include "screens/table_scene.h"

namespace game {

/// The tongs that lift food out of the pan. They are held at a slant, and the food hangs level.
class Tongs final : public Sprite {
public:
    /// Adds them beside the screen. `jaws` is where the food sits in their own picture.
    static Tongs& addTo(TableScene& scene, float size, std::string_view food, Vec2 jaws);

    Tongs(std::string_view food, Vec2 jaws);

    /// They count as loaded from `grip` until their opacity is reset.
    bool isLoaded() const { return opacity == kUsed; }
    /// Closes on a piece in the pan, which is hidden there.
    void grip(Node& piece);
    void open();

private:
    Sprite& load;
    Sprite& tongsArm;
};

}  // namespace game
