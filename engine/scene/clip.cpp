/*
 * Brackets the usual painting of a node and its children with a mask, moved back by half the
 * stencil's size.
 */
#include "engine/scene/clip.h"

#include "engine/render/renderer.h"

namespace engine {

void Clip::paint(Painter& painter, const Transform& world) const {
    const Transform centred{.origin = -stencil_->size() / 2.f};
    renderer().beginMask({*stencil_, world * centred}, alphaThreshold_);
    Node::paint(painter, world);
    renderer().endMask();
}

}  // namespace engine
