#pragma once

#include <span>
#include <vector>

#include "engine/render/image.h"

namespace engine {

enum class Blend {
    replace,  ///< Paints without looking at what is there, which is faster.
    over,     ///< Paints over what is there.
    erase,    ///< Clears what is there, as far as the picture is opaque.
};

/// What all quads of one batch have in common.
struct Brush {
    unsigned texture = 0;
    Blend blend = Blend::over;
    Rect scissor{};
    unsigned mask = 0;  ///< The texture that clips, if any.
    float maskThreshold = 0;

    bool operator==(const Brush&) const = default;
};

struct Quad {
    Brush brush;
    Rect shape;
    Transform place;    ///< From the shape to the target's pixels.
    Transform toTexel;  ///< From the target's pixels.
    Transform toMaskTexel;
    Pixel tint;
    float light = 1;

    Rect bounds() const { return place.bounds(shape); }
};

/// The quads of one pass, back to front, less what nobody would see of them.
///
/// Without a graphics card a frame costs what its pixels cost, however often each is painted. A
/// wall behind a table behind a photo behind a dialog would be paid for four times.
class DrawList {
public:
    DrawList();

    /// Adds a quad, leaving out a `hollow` box of the target in which it has nothing to show.
    void add(const Quad& quad, const Rect& hollow);
    /// Something opaque is about to cover this box of the target.
    void hide(const Rect& box);
    /// Darkens a box of the target, as a black sheet over it would. It cannot, and says so, if the
    /// edge of the box runs through a quad that is turned.
    bool dim(const Rect& box, float light);
    void clear() { quads_.clear(); }

    std::span<const Quad> quads() const { return quads_; }

private:
    std::span<const Quad> takeAll();
    // These two are for upright quads, and take places in the target.
    void addAround(const Quad& quad, const Rect& cut);
    void addPiece(const Quad& quad, Vec2 low, Vec2 high);

    std::vector<Quad> quads_;
    std::vector<Quad> earlier_;
};

}  // namespace engine
