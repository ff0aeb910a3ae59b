/*
 * Turns the presses, moves and lifts of fingers into touches with ids of their own and offers them
 * to the listeners in a scene. The calls from outside only update the contacts and fill a queue;
 * dispatch() later empties it in order. For each event the visible nodes are listed anew and asked
 * from front to back.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

void Input::press(Finger finger, Vec2 point) {
    // A finger pressed twice without a lift ends its old touch first, so it never holds two.
    lift(finger);
    contacts_.push_back({finger, ++lastId_, point});
    queue_.push_back({.touch = {Touch::Phase::began, lastId_, point, point}});
}

void Input::move(Finger finger, Vec2 point) {
    const auto contact = std::ranges::find(contacts_, finger, &Contact::finger);
    if (contact == contacts_.end() || contact->point == point) return;

    // Moves that wait in the queue are merged: from 10 to 12 and then to 15 becomes one move from
    // 10 to 15, since `previous` is left alone.
    const auto earlier = std::ranges::find_if(queue_, [&](const Event& event) {
        return event.touch.id == contact->id && event.touch.phase == Touch::Phase::moved;
    });
    if (earlier != queue_.end()) {
        earlier->touch.point = point;
    } else {
        queue_.push_back({.touch = {Touch::Phase::moved, contact->id, point, contact->point}});
    }
    contact->point = point;
}

void Input::lift(Finger finger) {
    const auto contact = std::ranges::find(contacts_, finger, &Contact::finger);
    if (contact == contacts_.end()) return;
    queue_.push_back({.touch = {Touch::Phase::ended, contact->id, contact->point, contact->point}});
    contacts_.erase(contact);
}

void Input::liftAll() {
    while (!contacts_.empty()) lift(contacts_.back().finger);
}

bool Input::isDown(TouchId id) const {
    return std::ranges::find(down_, id) != down_.end();
}

void Input::dispatch(Node* scene) {
    for (const Event& event : queue_) {
        const Touch& touch = event.touch;
        // The list is kept even while input is disabled, so that isDown() stays right.
        if (!event.isKey && touch.phase == Touch::Phase::began) down_.push_back(touch.id);
        if (touch.phase == Touch::Phase::ended) std::erase(down_, touch.id);
        if (scene && isEnabled_) deliver(event, *scene);
    }
    queue_.clear();
}

void Input::deliver(const Event& event, Node& scene) {
    // Listed first, so that a popup which this event opens does not see it.
    backToFront_.clear();
    enlist(scene);
    for (auto entry = backToFront_.rbegin(); entry != backToFront_.rend(); ++entry) {
        // A listener asked earlier may have removed this node during the same event.
        if (entry->node->isRemoved()) continue;
        // A key reaches all listeners in the list, while a touch stops at the first that keeps it.
        if (event.isKey) {
            entry->listener->onKeyReleased();
        } else if (entry->listener->offerTouch(event.touch)) {
            return;
        }
    }
}

void Input::enlist(Node& node) {
    if (!node.visible) return;
    const auto children = node.children();
    auto child = children.begin();
    // This relies on children sorted by z: with -1, 0 and 2, the first lies behind its parent and
    // the others in front.
    for (; child != children.end() && (*child)->z() < 0; ++child) enlist(**child);
    if (auto* listener = dynamic_cast<Listener*>(&node)) backToFront_.push_back({&node, listener});
    for (; child != children.end(); ++child) enlist(**child);
}

}  // namespace engine
