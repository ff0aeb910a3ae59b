#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// Shows its children only where a stencil picture, centred on its origin, is opaque enough.
class Clip final : public Node {
public:
    Clip(std::string_view stencil, float alphaThreshold)
        : stencil_(textures().get(stencil)), alphaThreshold_(alphaThreshold) {}

private:
    void paint(Painter& painter, const Transform& world) const override;

    TextureRef stencil_;
    float alphaThreshold_;
};

}  // namespace engine
