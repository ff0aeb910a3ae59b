/*
 * Keeps the tree of nodes, their placement and their actions. Removal and stopping only mark
 * things or hand them to the director, because either may be asked for by a callback that is still
 * running. The director arms a node's actions before it updates any node and advances them
 * afterwards; painting relies on the children being sorted at each change.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <utility>

#include "engine/scene/director.h"
#include "engine/scene/painter.h"

namespace engine {
namespace {

int liveNodes = 0;

}  // namespace

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
}

int Node::count() {
    return liveNodes;
}

// The pose overwrites what the child's constructor set in these fields, even where the pose holds
// defaults.
void Node::adopt(std::unique_ptr<Node> child, const Pose& pose) {
    child->position = pose.at;
    child->scale = pose.scale;
    child->angle = pose.angle;
    child->z_ = pose.z;
    child->opacity = pose.opacity;
    child->visible = pose.visible;
    child->tag = pose.tag;
    // The director keeps the child until the frame's end, so the reference that add returns is
    // still good for now.
    if (child->isRemoved_) return director().discard(std::move(child));

    child->parent_ = this;
    child->arrival_ = ++arrivals_;
    children_.push_back(std::move(child));
    sortChildren();
}

void Node::remove() {
    retire();
    // A root has no parent, nor has a node still under construction or one already removed.
    if (!parent_) return;
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership moves out before the empty slot is erased; otherwise the erasure would destroy
    // this very node.
    director().discard(std::move(*self));
    siblings.erase(self);
}

void Node::retire() {
    isRemoved_ = true;
    stopActions();
    for (const auto& child : children_) child->retire();
}

Node* Node::childTagged(int wanted) const {
    const auto found = std::ranges::find(children_, wanted, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) parent_->sortChildren();
}

void Node::sortChildren() {
    // The sort alone does not keep equals in order, so the arrival number settles equal z.
    std::ranges::sort(children_, {},
                      [](const auto& child) { return std::pair(child->z_, child->arrival_); });
}

Transform Node::toParent() const {
    const Vec2 pivot = anchor * size;
    // Turning about the upright axis narrows the width: 60 degrees halves it and 180 mirrors it.
    const float facing = flip == 0 ? 1 : std::cos(glm::radians(flip));
    Transform transform = Transform::of(isPlacedByCorner_ ? position + pivot : position, angle,
                                        {scale.x * facing, scale.y});
    // Brings the pivot onto the chosen point. Unturned and unscaled, a 100 by 50 node with its
    // anchor in the middle and position (200, 100) starts at (150, 75), or at (200, 100) if placed
    // by its corner.
    transform.origin -= transform.way(pivot);
    return transform;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::worldPosition() const {
    return parent_ ? parent_->toWorld()(position) : position;
}

Rect Node::boundingBox() const {
    return toParent().bounds({{}, size});
}

// The box is upright in the parent's space, so a turned node also holds points beside its picture.
bool Node::holds(Vec2 worldPoint) const {
    return boundingBox().contains(parent_ ? parent_->toWorld().undo(worldPoint) : worldPoint);
}

void Node::run(Action action) {
    if (isRemoved_) return;
    // Each entry has its own allocation, so a running action may add others without moving itself.
    actions_.push_back(std::make_unique<Running>(Running{std::move(action), {*this}}));
}

void Node::after(Seconds delay, std::function<void()> function) {
    run(sequence(wait(delay), call(std::move(function))));
}

void Node::stopActions() {
    // They are only marked: the call may come from inside one of them.
    for (const auto& running : actions_) running->run.isOver = true;
}

bool Node::isBusy() const {
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->run.isOver; });
}

// The one place where ended actions are erased, at a time when none is being advanced.
void Node::armActions() {
    std::erase_if(actions_, [](const auto& running) { return running->run.isOver; });
    armedActions_ = actions_.size();
}

void Node::advanceActions(Seconds time) {
    // Actions added during the update lie beyond this count and wait for the next one.
    for (std::size_t i = 0; i < armedActions_; ++i) {
        Running& running = *actions_[i];
        if (running.run.isOver) continue;
        if (!std::exchange(running.isStarted, true)) running.action->start(*this);
        if (running.action->advance(running.run, time)) running.run.isOver = true;
    }
}

void Node::paint(Painter& painter, const Transform& world) const {
    auto child = children_.begin();
    // Sorting has put the children below 0 first, so one pass serves both sides of the draw.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) painter.visit(**child, world);
    draw(world);
    for (; child != children_.end(); ++child) painter.visit(**child, world);
}

}  // namespace engine
