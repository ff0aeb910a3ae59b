#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/listener.h"

namespace engine {

class Node;

/// Collects what the player does and hands it to a scene at the start of the next frame.
class Input {
public:
    /// The device's own number for a finger.
    using Finger = std::int64_t;

    void press(Finger finger, Vec2 point);
    /// As on a touch screen, a finger moves at most once a frame: the game counts moves.
    void move(Finger finger, Vec2 point);
    void lift(Finger finger);
    void liftAll();
    void releaseKey() { queue_.push_back({.isKey = true}); }

    void dispatch(Node* scene);

    /// While it is off, nothing reaches any listener.
    void setEnabled(bool isEnabled) { isEnabled_ = isEnabled; }
    /// Lets a listener that was switched off for a while learn that its touch is over.
    bool isDown(TouchId id) const;

private:
    struct Event {
        bool isKey = false;
        Touch touch{};
    };

    struct Contact {
        Finger finger;
        TouchId id;
        Vec2 point;
    };

    struct Entry {
        Node* node;
        Listener* listener;
    };

    void deliver(const Event& event, Node& scene);
    void enlist(Node& node);

    std::vector<Contact> contacts_;  ///< The fingers that are down now.
    std::vector<TouchId> down_;      ///< The touches that are down as far as listeners were told.
    std::vector<Event> queue_;
    std::vector<Entry> backToFront_;
    TouchId lastId_ = 0;
    bool isEnabled_ = true;
};

Input& input();

}  // namespace engine
