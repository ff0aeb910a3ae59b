/*
 * Draws into a target of its own and shows that target's texture as a node. Each operation that
 * fills, erases or reads opens the target with begin and closes it with end, whereas draw runs
 * inside a pass that its caller has begun.
 */
#include "engine/scene/canvas.h"

#include <glm/common.hpp>

#include "engine/scene/painter.h"

namespace engine {

Canvas::Canvas(Vec2 wantedSize) : target_(glm::max(wantedSize, 1.f)) {
    size = target_.texture().size();
}

void Canvas::clear(Pixel colour) {
    renderer().begin(target_);
    renderer().clear(colour);
    renderer().end();
}

void Canvas::capture(const Node& node) {
    renderer().begin(target_);
    Painter(this).paintTree(node);
    renderer().end();
}

void Canvas::erase(const Texture& shape, std::span<const Vec2> points, float shapeScale) {
    const Vec2 half = shape.size() * shapeScale / 2.f;
    renderer().begin(target_);
    for (const Vec2 point : points) {
        // The shape is placed by its corner: 40 pixels wide at scale 0.5, it starts 10 before the
        // point.
        const Transform place = Transform::of(point - half, 0, shapeScale);
        if (!place.bounds({{}, shape.size()}).intersects(target_.painted())) continue;
        renderer().draw({.texture = shape, .place = place, .blend = Blend::erase});
    }
    renderer().end();
}

Image Canvas::read() {
    renderer().begin(target_);
    Image image = renderer().read();
    renderer().end();
    return image;
}

void Canvas::draw(const Transform& world) const {
    renderer().draw({.texture = target_.texture(), .place = world, .part = target_.painted()});
}

}  // namespace engine
