#pragma once

#include <algorithm>

#include "app/vocabulary.h"
#include "engine/scene/director.h"

namespace game {

inline constexpr Vec2 kDesignSize{768, 1024};

/// Turns places in the 768 x 1024 frame that scenes are designed in into places on the screen.
struct DesignFrame {
    /// On a screen of any shape the two rules agree at the design height `tableLine`.
    explicit DesignFrame(float tableLine = 0)
        : scaleX(director().visibleSize().x / kDesignSize.x),
          scaleY(director().visibleSize().y / kDesignSize.y),
          scaleMin(std::min(scaleX, scaleY)),
          offsetY((scaleY - scaleMin) * tableLine) {}

    /// For what keeps its share of the screen: backgrounds, buttons.
    Vec2 stretched(Vec2 point) const { return point * Vec2{scaleX, scaleY}; }
    Vec2 stretched(float x, float y) const { return stretched(Vec2{x, y}); }
    Rect stretched(const Rect& box) const { return {stretched(box.origin), stretched(box.size)}; }

    /// For what must keep its height above the things on the table, which are not stretched.
    Vec2 tableTop(Vec2 point) const { return {point.x * scaleX, point.y * scaleMin + offsetY}; }
    Vec2 tableTop(float x, float y) const { return tableTop(Vec2{x, y}); }
    Rect tableTop(const Rect& box) const { return {tableTop(box.origin), stretched(box.size)}; }

    Scale stretch(float factor = 1) const { return {factor * scaleX, factor * scaleY}; }

    float scaleX;
    float scaleY;
    float scaleMin;
    float offsetY;
};

}  // namespace game
