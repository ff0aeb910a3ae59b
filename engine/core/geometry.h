#pragma once

#include <chrono>
#include <glm/vec2.hpp>

namespace engine {

using Seconds = std::chrono::duration<double>;

/// A point, a way or a size. The origin is at the lower left and y points up.
using Vec2 = glm::vec2;

/// One factor for both axes, or one for each.
struct Scale {
    constexpr Scale(float both = 1) : x(both), y(both) {}
    constexpr Scale(float x, float y) : x(x), y(y) {}

    float x;
    float y;
};

/// An axis-aligned box. Its edges count as inside.
struct Rect {
    Vec2 origin{};
    Vec2 size{};

    constexpr Vec2 end() const { return origin + size; }
    constexpr bool isEmpty() const { return size.x <= 0 || size.y <= 0; }

    bool contains(Vec2 point) const;
    bool contains(const Rect& other) const;
    bool intersects(const Rect& other) const;
    Rect overlap(const Rect& other) const;
    Rect joined(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine map: where the two unit vectors and the origin land.
struct Transform {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, float degrees, Scale scale);

    constexpr Vec2 way(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + way(point); }
    constexpr Transform operator*(const Transform& first) const {
        return {way(first.x), way(first.y), (*this)(first.origin)};
    }
    constexpr float determinant() const { return x.x * y.y - x.y * y.x; }

    constexpr bool isUpright() const { return x.y == 0 && y.x == 0; }

    /// The map that undoes this one, which must have an area.
    Transform inverse() const;
    /// The box around a mapped box.
    Rect bounds(const Rect& box) const;
    /// The point that lands on `point`; one at infinity when the map has no area.
    Vec2 undo(Vec2 point) const;
};

}  // namespace engine
