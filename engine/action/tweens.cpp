// The steps that change a node over time.

#include <algorithm>
#include <cmath>

#include "engine/action/action.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Thirty sixtieths of a second must make half a second, whatever rounding says.
constexpr Seconds kRounding{1e-6};

/// `begin(node)` reads the starting values and returns the `update(node, progress)` of that run.
template <class Begin>
class Tween final : public Step {
public:
    // The duration and `begin_` stay the same for every run; `elapsed_` and `update_` belong to
    // the current run and are made anew by `start`.
    Tween(Seconds duration, Begin begin) : duration_(duration), begin_(std::move(begin)) {}

    void start(Node& node) override {
        elapsed_ = {};
        // A lambda with captures can't be assigned to, so the update of the last run is replaced
        // by building a new one in place.
        update_.emplace(begin_(node));
    }

    std::optional<Seconds> advance(Run& run, Seconds time) override {
        elapsed_ += time;
        // A duration of zero is done at once with a progress of exactly 1, so the division by it
        // is never reached.
        const bool isDone = elapsed_ + kRounding >= duration_;
        (*update_)(run.node, isDone ? 1.f : static_cast<float>(elapsed_ / duration_));
        if (!isDone) return std::nullopt;
        // When the rounding margin ends the step slightly early, the difference is below zero; the
        // steps that follow must not be given negative time.
        return std::max(elapsed_ - duration_, Seconds{});
    }

private:
    Seconds duration_;
    Seconds elapsed_{};
    Begin begin_;
    std::optional<std::invoke_result_t<Begin&, Node&>> update_;
};

template <class Begin>
Action tween(Seconds duration, Begin begin) {
    return std::make_unique<Tween<Begin>>(duration, std::move(begin));
}

// For `backInOut` the second half mirrors the first and both meet at 0.5. A progress of 0.25 gives
// about -0.1 and 0.75 gives about 1.1, so callers must cope with values outside 0 to 1.
float eased(Ease ease, float progress) {
    if (ease == Ease::linear) return progress;
    constexpr float kSwing = 1.70158f * 1.525f;  // Overshoots by a tenth.
    const auto backIn = [](float t) { return t * t * ((kSwing + 1) * t - kSwing); };
    return progress < 0.5f ? backIn(2 * progress) / 2 : 1 - backIn(2 - 2 * progress) / 2;
}

/// A way along a line or an arc. Whatever else moves the node meanwhile moves the way with it.
auto travel(const Node& node, Vec2 way, float height, Ease ease = Ease::linear) {
    return [=, from = node.position, last = node.position](Node& moved, float progress) mutable {
        // The gap between where the node is and where this step last put it is what others have
        // moved it by. Adding it to `from` lets several moves add up; without it the last one to
        // run would overwrite the rest.
        from += moved.position - last;
        // A parabola that is 0 at both ends and reaches `height` halfway, as 4 * 0.5 * 0.5 is 1.
        const Vec2 lift{0, height * 4 * progress * (1 - progress)};
        moved.position = last = from + way * eased(ease, progress) + lift;
    };
}

// Writes absolute values, so unlike `travel` two of these on one property don't add up: the later
// write in a frame wins.
auto glide(float Node::*property, float from, float to) {
    return [=](Node& node, float progress) { node.*property = std::lerp(from, to, progress); };
}

Action addTo(float Node::*property, Seconds time, float amount) {
    return tween(
        time, [=](Node& node) { return glide(property, node.*property, node.*property + amount); });
}

}  // namespace

Action wait(Seconds time) {
    return tween(time, [](Node&) { return [](Node&, float) {}; });
}

Action moveTo(Seconds time, Vec2 place) {
    return jumpTo(time, place, 0);
}

Action moveBy(Seconds time, Vec2 way, Ease ease) {
    return tween(time, [=](Node& node) { return travel(node, way, 0, ease); });
}

// The way is worked out when the step starts, not when the action is made. If something else
// shifts the node meanwhile, it ends beside `place` by that shift.
Action jumpTo(Seconds time, Vec2 place, float height) {
    return tween(time, [=](Node& node) { return travel(node, place - node.position, height); });
}

Action jumpInPlace(Seconds time, float height) {
    return tween(time, [=](Node& node) { return travel(node, {}, height); });
}

Action turnTo(Seconds time, float degrees) {
    // The angles are blended as plain numbers, without looking for the shorter way round: from 350
    // to 10 the node turns back through 340 degrees.
    return tween(time, [=](Node& node) { return glide(&Node::angle, node.angle, degrees); });
}

Action turnBy(Seconds time, float degrees) {
    return addTo(&Node::angle, time, degrees);
}

Action flipBy(Seconds time, float degrees) {
    return addTo(&Node::flip, time, degrees);
}

Action scaleTo(Seconds time, Scale scale) {
    return tween(time, [=](Node& first) {
        return [=, from = first.scale](Node& node, float progress) {
            node.scale = {std::lerp(from.x, scale.x, progress),
                          std::lerp(from.y, scale.y, progress)};
        };
    });
}

Action fadeTo(Seconds time, int opacity) {
    return tween(time, [=](Node& first) {
        return [=, from = first.opacity](Node& node, float progress) {
            // The cast cuts the change towards zero: halfway from 101 to 0 it is -50, which gives
            // 51. At the end the full change is applied.
            node.opacity = from + static_cast<int>(static_cast<float>(opacity - from) * progress);
        };
    });
}

Action fadeIn(Seconds time) {
    return fadeTo(time, kOpaque);
}

Action fadeOut(Seconds time) {
    return fadeTo(time, 0);
}

Action over(Seconds time, std::function<void(float)> update) {
    return tween(time, [update = std::move(update)](Node&) {
        // The reference points into the closure that the `Tween` keeps as `begin_`, which lives as
        // long as the update that uses it.
        return [&update](Node&, float progress) { update(progress); };
    });
}

}  // namespace engine
