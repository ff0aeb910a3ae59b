/*
 * Does the arithmetic of boxes and affine maps: the box tests all rest on `intersects`, which
 * counts touching edges, and `undo` leads a point back through `inverse`.
 */
#include "engine/core/geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

namespace engine {

bool Rect::contains(Vec2 point) const {
    return intersects({point, {}});
}

bool Rect::contains(const Rect& other) const {
    return contains(other.origin) && contains(other.end());
}

bool Rect::intersects(const Rect& other) const {
    return origin.x <= other.end().x && other.origin.x <= end().x && origin.y <= other.end().y &&
           other.origin.y <= end().y;
}

Rect Rect::overlap(const Rect& other) const {
    const Vec2 low = glm::max(origin, other.origin);
    // Boxes that lie apart would give a negative size; it is raised to 0, so the result counts as
    // empty.
    return {low, glm::max(glm::min(end(), other.end()) - low, 0.f)};
}

Rect Rect::joined(const Rect& other) const {
    // An empty box adds nothing, or its origin would stretch the result.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const Vec2 low = glm::min(origin, other.origin);
    return {low, glm::max(end(), other.end()) - low};
}

Transform Transform::of(Vec2 position, float degrees, Scale scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sin = std::sin(glm::radians(degrees));
    const float cos = std::cos(glm::radians(degrees));
    // Clockwise with y pointing up: 90 degrees sends (1, 0) to (0, -1).
    return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}

Rect Transform::bounds(const Rect& box) const {
    const Vec2 across = x * box.size.x;
    const Vec2 up = y * box.size.y;
    // A side mapped to the left or downwards moves the corner along: a width of 10 scaled by -1
    // starts 10 further left and is still 10 wide.
    return {(*this)(box.origin) + glm::min(across, 0.f) + glm::min(up, 0.f),
            glm::abs(across) + glm::abs(up)};
}

Transform Transform::inverse() const {
    Transform back{Vec2{y.y, -x.y} / determinant(), Vec2{-y.x, x.x} / determinant()};
    back.origin = -back.way(origin);
    return back;
}

Vec2 Transform::undo(Vec2 point) const {
    // A node scaled to 0 gets here, and infinity lies in no finite box.
    if (determinant() == 0) return Vec2(std::numeric_limits<float>::infinity());
    return inverse().way(point - origin);
}

}  // namespace engine
