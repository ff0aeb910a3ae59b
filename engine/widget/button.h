#pragma once

#include <functional>

#include "engine/input/listener.h"
#include "engine/scene/sprite.h"

namespace engine {

/// A picture that is clicked by a touch that begins and ends on it.
class Button final : public Sprite, public Listener {
public:
    /// While pressed it grows by `pressZoom` of its size.
    Button(std::string_view picture, std::function<void()> onClick, float pressZoom = 0)
        : Sprite(picture), onClick_(std::move(onClick)), pressZoom_(pressZoom) {}

    bool enabled = true;

    /// Whether it and every menu around it are enabled.
    bool isUsable() const;

private:
    bool offerTouch(const Touch& touch) override;
    void paint(Painter& painter, const Transform& world) const override;

    std::function<void()> onClick_;
    float pressZoom_;
    TouchId held_ = 0;
    bool isPressed_ = false;
};

}  // namespace engine
