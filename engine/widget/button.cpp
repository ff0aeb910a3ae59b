/*
 * Follows one touch from its start on the button to its end, and clicks if the button is still
 * pressed then. The menus around it decide whether it is usable, and a scroll view around it
 * whether the touch became a drag.
 */
#include "engine/widget/button.h"

#include "engine/input/input.h"
#include "engine/widget/scroll_view.h"

namespace engine {
namespace {

// The search begins at the parent, so isUsable() can climb from one menu to the next without
// finding the same one again.
template <class T>
T* enclosing(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* found = dynamic_cast<T*>(above)) return found;
    }
    return nullptr;
}

}  // namespace

bool Button::isUsable() const {
    for (const Menu* menu = enclosing<Menu>(*this); menu; menu = enclosing<Menu>(*menu)) {
        if (!menu->enabled) return false;
    }
    return enabled;
}

bool Button::offerTouch(const Touch& touch) {
    auto* list = enclosing<ScrollView>(*this);
    // In a list the touch must also lie within the window, since a button scrolled out of view
    // still has its place there.
    if (touch.phase == Touch::Phase::began && !input().isDown(held_) && isUsable() &&
        holds(touch.point) && (!list || list->holds(touch.point))) {
        held_ = touch.id;
    }
    if (touch.id != held_) return false;

    // The list follows the same finger, and takes it away once it turns out to be a drag.
    if (list) list->offerTouch(touch);
    isPressed_ = isUsable() && holds(touch.point) && !(list && list->wasDragged(touch.id));
    if (touch.phase == Touch::Phase::ended && isPressed_) onClick_();
    return true;
}

void Button::paint(Painter& painter, const Transform& world) const {
    // isPressed_ stays true after a click, so the finger is asked for too. The shift by the centre
    // makes the button grow evenly to all sides.
    const float zoom = isPressed_ && input().isDown(held_) ? pressZoom_ : 0;
    Sprite::paint(painter, world * Transform::of(-centre() * zoom, 0, 1 + zoom));
}

}  // namespace engine
