#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Node;

/// What the steps of one running action share.
struct Run {
    Node& node;
    bool isOver = false;  ///< Finished, or stopped, perhaps by one of its own calls.
};

/// One piece of a timeline. Starting it again runs it again.
class Step {
public:
    virtual ~Step() = default;

    /// Reads the starting values from the node.
    virtual void start(Node& node) = 0;
    /// Returns the time that it had no use for once it has finished, and nothing until then.
    virtual std::optional<Seconds> advance(Run& run, Seconds time) = 0;
};

/// A timeline, to be given to `Node::run`. It reads top to bottom:
///
///     tool.run(sequence(together(jumpTo(0.5s, spot, 130), turnTo(0.5s, -50)),
///                       wait(0.5s), call([this] { startPour(); })));
using Action = std::unique_ptr<Step>;

// Putting steps together

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> steps);
Action repeat(std::uint32_t times, Action body);
Action forever(Action body);

template <class... Steps>
std::vector<Action> listOf(Steps... steps) {
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <class... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Rest>
Action together(Action first, Rest... rest) {
    return together(listOf(std::move(first), std::move(rest)...));
}

// Steps that take no time

Action call(std::function<void()> function);
Action change(std::function<void(Node&)> how);
Action show();
Action hide();

// Steps that take time. Moves and jumps on one node add up.

enum class Ease {
    linear,
    backInOut,  ///< Swings back before it leaves and overshoots before it settles.
};

Action wait(Seconds time);
Action moveTo(Seconds time, Vec2 place);
Action moveBy(Seconds time, Vec2 way, Ease ease = Ease::linear);
Action jumpTo(Seconds time, Vec2 place, float height);
Action jumpInPlace(Seconds time, float height);
Action turnTo(Seconds time, float degrees);
Action turnBy(Seconds time, float degrees);
/// Turns about the node's upright axis, like a page.
Action flipBy(Seconds time, float degrees);
Action scaleTo(Seconds time, Scale scale);
Action fadeTo(Seconds time, int opacity);
Action fadeIn(Seconds time);
Action fadeOut(Seconds time);
/// Hands its progress, from 0 to 1, to a function.
Action over(Seconds time, std::function<void(float progress)> update);

}  // namespace engine
