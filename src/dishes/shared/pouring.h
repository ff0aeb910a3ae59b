#pragma once

// The pieces that pours are made of.

#include "engine/scene/particles.h"
#include "screens/table_scene.h"

namespace game {

/// Where bottles, shakers and most bowls are dropped, by the table-top rule.
inline constexpr Rect kPouringRectangle{{243.231674f, 400.184021f}, {150, 150}};

/// The two pictures of something that runs out of a tool.
struct Stream {
    std::string_view first{};
    std::string_view second{};
};

inline constexpr Stream kOilStream{"lemon_juice_ani1.png", "lemon_juice_ani2.png"};
inline constexpr Stream kVinegarStream{"vinegar_ani1.png", "vinegar_ani2.png"};
inline constexpr Stream kMilkStream{"milk_ani1.png", "milk_ani2.png"};

/// Adds a stream that flows all the time, and is hidden until it is wanted.
Sprite& addStream(Node& parent, const Stream& stream, Pose pose);

/// The pieces that fall out of a tool. The emitter is turned against the tool's tilt.
struct Spray {
    std::string_view definition{};
    Vec2 at{};
    float angle = 0;
    float scale = 1;
};

inline constexpr Spray kSaltSpray{"pour_sugar.plist", {54.855438f, 179.278961f}, 130};
inline constexpr Spray kGrinderSpray{"pepper.plist", {61, 177}, 160};

Particles& addSpray(Node& tool, const Spray& spray, std::string_view piece = {});
/// Stops a spray, and takes away the pieces that are still in the air.
void cutOff(Particles& spray);

/// A bowl or a plate: its contents lie between its back and its rim, if it has one.
Sprite& fill(Sprite& container, std::string_view contents, std::string_view rim = {});

/// A tool that has poured stands up again.
Action straightenUp();

/// A bowl leaps to `spot` and empties its contents along a stream into `layer`. The action ends
/// with the stream, 2.6 s after its start; the pouring sound is the caller's to stop.
Action pourOut(Vec2 spot, float tilt, Sprite& contents, Sprite& stream, Sprite& layer);

/// A salt shaker or a grinder at work.
struct Shaker {
    Sprite& tool;
    Particles& spray;
    std::string_view shakingPicture;
    bool spraysBetweenShakes = false;

    /// Turns over above `spot`, then swings twice to `swing` and back: a second and a half.
    Action shakeAt(Vec2 spot, Vec2 swing) const;
};

/// What a shaker leaves behind shows while it is being shaken.
Action sprinkled();

/// The spoon moves to `spot` and lets its heap fall, which becomes `layer`; then it leaves. The
/// action ends when the stars are due, 2.3 s after its start.
Action spoonIn(Sprite& spoon, Sprite& heap, Sprite& layer, Vec2 spot, const DesignFrame& frame);

/// A spoon waits and arrives with its bowl. Places by the stretched rule.
inline constexpr Vec2 kSpoonWaitsAt{kWaitingX, 637};
inline constexpr Vec2 kSpoonComesTo{653, 637};

}  // namespace game
