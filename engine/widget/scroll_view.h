#pragma once

#include "engine/input/listener.h"
#include "engine/widget/menu.h"

namespace engine {

/// A window on something longer, which follows the finger and glides on when it is flung.
/// It is placed by its corner and starts at the left end, or at the top.
class ScrollView final : public Menu, public Listener {
public:
    enum class Direction { horizontal, vertical };
    enum class Ends { stop, bounce };

    ScrollView(Vec2 windowSize, Vec2 contentSize, Direction direction, Ends ends);

    /// The parent of what scrolls.
    Node& content() { return *content_; }

    void scrollToStart(Seconds time) { scrollTo(0, time); }
    void scrollToEnd(Seconds time) { scrollTo(range_, time); }

    bool offerTouch(const Touch& touch) override;
    bool wasDragged(TouchId id) const { return id == held_ && isDragged_; }

private:
    void update(Seconds time) override;
    void paint(Painter& painter, const Transform& world) const override;
    void scrollTo(float offset, Seconds time);
    void setOffset(float offset);
    float overshoot() const;

    Node* content_;
    Vec2 start_;    ///< The content's place at offset 0.
    Vec2 forward_;  ///< The way that it moves as the offset grows.
    float range_;
    Ends ends_;

    float offset_ = 0;
    float offsetLastFrame_ = 0;
    float speed_ = 0;
    TouchId held_ = 0;
    Vec2 grabbedAt_{};
    bool isDragged_ = false;
};

}  // namespace engine
