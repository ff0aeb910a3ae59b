/*
 * Moves a child node along one axis by a single number, offset_, which rests between 0 and range_.
 * While a finger holds the list, offerTouch() moves it and update() measures its speed; after the
 * release, update() lets it glide and springs it back from beyond an end. Each move goes through
 * setOffset(), which also places the content.
 */
#include "engine/widget/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kTapSlop = 16;       // A small child's tap wanders this far.
constexpr float kRubber = 0.4f;      // The share of a drag that counts beyond an end.
constexpr float kSmoothing = 0.35f;  // The weight of the last frame in the finger's speed.
constexpr float kGlidingSpeed = 200;
constexpr float kRestingSpeed = 8;
constexpr float kNearEnough = 0.1f;
// How fast things die away, per second.
constexpr float kFriction = 3.5f;
constexpr float kBrake = 30;
constexpr float kSpring = 12;

}  // namespace

// A window 400 high on content 1000 high starts it at y -600, top edges level. Growing the offset
// to the range of 600 raises it to y 0, where the bottom shows.
ScrollView::ScrollView(Vec2 windowSize, Vec2 contentSize, Direction direction, Ends ends)
    : content_(&add<Node>({})),
      start_(0, windowSize.y - contentSize.y),
      forward_(direction == Direction::horizontal ? Vec2{-1, 0} : Vec2{0, 1}),
      range_(std::abs(glm::dot(contentSize - windowSize, forward_))),
      ends_(ends) {
    size = windowSize;
    placeByCorner();
    setOffset(0);
}

void ScrollView::scrollTo(float offset, Seconds time) {
    // The glide and any earlier scroll must end first, or they would move the offset along with
    // the new action.
    speed_ = 0;
    stopActions();
    run(over(time, [this, from = offset_, offset](float progress) {
        setOffset(std::lerp(from, offset, progress));
    }));
}

void ScrollView::setOffset(float offset) {
    offset_ = ends_ == Ends::stop ? std::clamp(offset, 0.f, range_) : offset;
    // Clamping changed the value, so the list has hit an end and must not push on against it.
    if (offset_ != offset) speed_ = 0;
    content_->position = start_ + forward_ * offset_;
}

// Signed: with a range of 600, offset 630 gives 30, offset -20 gives -20, and anything within the
// range gives 0.
float ScrollView::overshoot() const {
    return offset_ - std::clamp(offset_, 0.f, range_);
}

bool ScrollView::offerTouch(const Touch& touch) {
    if (touch.phase == Touch::Phase::began && enabled && !input().isDown(held_) &&
        holds(touch.point)) {
        held_ = touch.id;
        grabbedAt_ = touch.point;
        isDragged_ = std::abs(speed_) > kGlidingSpeed;  // It stops the list, and picks nothing.
        speed_ = 0;
        stopActions();
    }
    if (touch.id != held_) return false;

    if (touch.phase == Touch::Phase::moved && enabled) {
        const Transform world = toWorld();
        // A transform that flattens everything cannot be undone. The touch still counts as taken.
        if (world.determinant() == 0) return true;
        // Until it is a drag, the way is measured from where the finger landed, so small steps add
        // up: three moves of 6 reach 18, pass the slop of 16 and move the list by all 18. From
        // then on each move counts from the previous point.
        const Vec2 from = isDragged_ ? touch.previous : grabbedAt_;
        const float way = glm::dot(world.undo(touch.point) - world.undo(from), forward_);
        isDragged_ = isDragged_ || std::abs(way) > kTapSlop;
        if (isDragged_) setOffset(offset_ + (overshoot() == 0 ? way : way * kRubber));
    }
    return true;
}

void ScrollView::update(Seconds time) {
    const auto seconds = static_cast<float>(time.count());
    if (input().isDown(held_)) {
        // Blending evens out jerky moves: from rest, 10 units in 0.02 seconds is 500 a second, of
        // which 175 is taken on.
        speed_ = std::lerp(speed_, (offset_ - offsetLastFrame_) / seconds, kSmoothing);
    } else {
        const float beyond = overshoot();
        // The exponential makes the decay independent of the frame rate: two frames of 0.01
        // seconds slow it as much as one of 0.02.
        speed_ *= std::exp(-(beyond == 0 ? kFriction : kBrake) * seconds);
        if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
        // A spring alone would never quite arrive, and the next drag would start on rubber.
        const float pull = std::abs(beyond) < kNearEnough ? 1 : 1 - std::exp(-kSpring * seconds);
        // At 60 frames a second the spring takes back about 18% of the overshoot each frame, so 30
        // beyond the end shrinks by about 5.4, before any speed left is added.
        setOffset(offset_ - beyond * pull + speed_ * seconds);
    }
    offsetLastFrame_ = offset_;
}

void ScrollView::paint(Painter& painter, const Transform& world) const {
    // The scissor is cleared afterwards, or whatever is painted next would be cut to this window.
    renderer().setScissor(world.bounds({{}, size}));
    Menu::paint(painter, world);
    renderer().setScissor(std::nullopt);
}

}  // namespace engine
