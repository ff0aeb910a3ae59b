#pragma once

#include "screens/table_scene.h"

namespace game {

/// The steps at the stove have a table of their own.
inline constexpr TableSetup kStoveTable{.table = "table_1.png"};
/// Where a carried ingredient touches the pan, and where the hand points meanwhile.
inline constexpr Rect kPanRectangle{{247, 585}, {100, 100}};
inline constexpr Vec2 kPanHint{273, 654};

/// A gas stove whose knob waits for one tap, and the pan that then jumps onto it.
class Stove {
public:
    explicit Stove(TableScene& scene);

    /// Lights the stove if the touch is the first on its knob, and says whether it was.
    bool light(Vec2 touchPoint);
    /// The middle of the pan, whose own centre lies towards its handle.
    Vec2 starsPlace() const { return pan.position + scene.frame.stretched(100, 0); }

private:
    TableScene& scene;
    Sprite& stove;
    Sprite& knob;
    Sprite& flame;
    Sprite& tapHand;

public:
    /// What is added to it lies behind its rim.
    Sprite& pan;
};

/// Food somersaults into the pan, to where it will lie.
Action tossOnto(const Node& placeInPan);
/// Food in the pan jumps and turns over.
Action flipOver();

}  // namespace game
