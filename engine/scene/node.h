#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/action/action.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace engine {

class Painter;

inline constexpr int kOpaque = 255;
inline constexpr int kNoTag = -1;

/// How a node starts out in its parent.
struct Pose {
    Vec2 at{};
    Scale scale{};
    float angle = 0;
    int z = 0;
    int opacity = kOpaque;
    bool visible = true;
    int tag = kNoTag;
};

/// A thing in a scene. It owns its children and its actions.
///
/// A child is placed from its parent's lower-left corner. Children are drawn by rising z, those
/// below 0 behind their parent, and those of equal z in the order in which they were added.
class Node : Pinned {
public:
    Node();
    virtual ~Node();

    Vec2 position{};
    Vec2 size{};
    Vec2 anchor{0.5f, 0.5f};  ///< The share of `size` that it is placed by and turns about.
    Scale scale;
    float angle = 0;        ///< Degrees, clockwise.
    float flip = 0;         ///< Degrees about its upright axis.
    int opacity = kOpaque;  ///< Its own alone; `visible` holds for its children too.
    bool visible = true;
    int tag = kNoTag;
    int globalZ = 0;  ///< Above 0 it is drawn over the whole scene.

    // The tree

    template <class T, class... Arguments>
    T& add(const Pose& pose, Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child), pose);
        return added;
    }

    /// Takes it out of the scene and ends its actions. It lives on until the frame is over, so a
    /// callback may remove its own node. Called by a constructor, it keeps the node from being
    /// added.
    void remove();
    bool isRemoved() const { return isRemoved_; }

    Node* parent() const { return parent_; }
    std::span<const std::unique_ptr<Node>> children() const { return children_; }
    Node* childTagged(int wanted) const;
    int z() const { return z_; }
    void setZ(int z);

    // Space

    Vec2 centre() const { return size / 2.f; }
    Transform toParent() const;
    Transform toWorld() const;
    Vec2 worldPosition() const;
    /// The box around its own picture in its parent's space, whether it is visible or not.
    Rect boundingBox() const;
    /// Whether a point of the screen lies in its bounding box.
    bool holds(Vec2 worldPoint) const;

    // Time

    /// The action waits until the node is in a running scene, and first moves in the next update.
    void run(Action action);
    void after(Seconds delay, std::function<void()> function);
    void stopActions();
    /// Whether it has been given an action that has not ended.
    bool isBusy() const;

    /// How many exist, to tell a leak by.
    static int count();

protected:
    /// Called once a frame while it is in a running scene, before any action moves.
    virtual void update(Seconds) {}
    /// Draws the node alone.
    virtual void draw(const Transform&) const {}
    /// Draws the node among its children.
    virtual void paint(Painter& painter, const Transform& world) const;

    /// Makes `position` the place of its lower-left corner; it still turns about its anchor.
    void placeByCorner() { isPlacedByCorner_ = true; }

private:
    friend class Director;
    friend class Painter;

    struct Running {
        Action action;
        Run run;
        bool isStarted = false;
    };

    void adopt(std::unique_ptr<Node> child, const Pose& pose);
    void sortChildren();
    void retire();
    void armActions();
    void advanceActions(Seconds time);

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    int z_ = 0;
    int arrival_ = 0;
    int arrivals_ = 0;
    bool isPlacedByCorner_ = false;
    bool isRemoved_ = false;

    std::vector<std::unique_ptr<Running>> actions_;
    std::size_t armedActions_ = 0;  ///< Those that were given before this update began.
};

}  // namespace engine
