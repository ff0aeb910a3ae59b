#pragma once

#include <span>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture that is drawn into at once and keeps what it was given. It starts transparent.
class Canvas final : public Node {
public:
    /// Each side is cut to whole pixels.
    explicit Canvas(Vec2 wantedSize);

    void clear(Pixel colour = {});
    /// Draws a node and its children where they stand on the screen.
    void capture(const Node& node);
    /// Rubs out the shape of a picture around each of the points, all in one batch.
    void erase(const Texture& shape, std::span<const Vec2> points, float shapeScale = 1);
    Image read();

private:
    void draw(const Transform& world) const override;

    Target target_;
};

}  // namespace engine
