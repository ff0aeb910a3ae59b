#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A picture that shows from its left end on, as far as it is filled. It starts empty.
class ProgressBar final : public Sprite {
public:
    using Sprite::Sprite;

    /// The action that fills it from empty to full.
    Action fill(Seconds time) {
        return over(time, [this](float progress) { filled_ = progress; });
    }

private:
    void draw(const Transform& world) const override { drawPart(world, filled_); }

    float filled_ = 0;
};

}  // namespace engine
