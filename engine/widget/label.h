#pragma once

#include <string_view>

#include "engine/scene/sprite.h"

namespace engine {

/// One line of text, placed by the middle of its left end.
class Label final : public Sprite {
public:
    struct Style {
        std::string_view font;
        float size;
        Pixel colour;
        float widest;      ///< A longer line is cut short, and ends in dots.
        float resolution;  ///< The pixels to a unit where it will be shown.
    };

    /// The text may be any bytes; those that are no UTF-8 show as the font's empty box.
    Label(std::string_view text, const Style& style);
};

}  // namespace engine
