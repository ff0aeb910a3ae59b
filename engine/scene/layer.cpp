/*
 * Takes its size from the director once, when built, and hands touches to the handler for their
 * phase.
 */
#include "engine/scene/layer.h"

#include "engine/scene/director.h"

namespace engine {

Layer::Layer() {
    size = director().visibleSize();
    placeByCorner();
}

bool Layer::offerTouch(const Touch& touch) {
    if (!takesTouches) return false;
    switch (touch.phase) {
        case Touch::Phase::began: touchBegan(touch); break;
        case Touch::Phase::moved: touchMoved(touch); break;
        case Touch::Phase::ended: touchEnded(touch); break;
    }
    // False even after a handler ran, so the touch stays on offer.
    return false;
}

}  // namespace engine
