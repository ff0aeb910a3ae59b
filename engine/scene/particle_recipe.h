#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"

namespace engine {

/// A particle definition as its property list gives it; docs/art.md explains the keys.
struct ParticleRecipe {
    /// A value, and how far each piece may differ from it either way.
    struct Varied {
        float middle = 0;
        float spread = 0;

        float pick() const;
    };

    /// A missing or broken file is logged, and throws no pieces.
    static ParticleRecipe load(std::string_view name);

    std::string picture;
    float burst = 0;
    float rate = 0;
    float duration = std::numeric_limits<float>::infinity();
    float fade = 0;
    float gravity = 0;
    float drag = 0;
    float growth = 1;
    Varied life, x, y, direction, speed, size, turn, spin;
    std::vector<Pixel> colours;
};

}  // namespace engine
