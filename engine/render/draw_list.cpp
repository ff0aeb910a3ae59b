/*
 * Keeps the quads of a pass in painting order and cuts away what later opaque ones will cover. A
 * cut replaces an upright quad with up to four strips around a box. `hide` and `dim` rebuild the
 * whole list: `takeAll` moves it aside, and what remains is added again in the same order. The two
 * vectors trade places each time, so their memory is reused.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {
namespace {

/// More than any scene needs, so that a frame never allocates.
constexpr std::size_t kRoom = 1024;
/// In pixels. A smaller cut saves less than its new triangles cost.
constexpr float kSmallestCut = 64 * 64;

bool isWorthCutting(const Rect& box) {
    return box.size.x * box.size.y >= kSmallestCut;
}

/// The whole pixels inside a box: a cut along their edges leaves no seam.
Rect wholePixelsIn(const Rect& box) {
    // A box from 0.4 to 9.7 gives 1 to 9. One from 3.2 to 3.8 would give a size of -1, which
    // becomes 0.
    const Vec2 low = glm::ceil(box.origin);
    return {low, glm::max(glm::floor(box.end()) - low, 0.f)};
}

}  // namespace

DrawList::DrawList() {
    quads_.reserve(kRoom);
    earlier_.reserve(kRoom);
}

void DrawList::add(const Quad& quad, const Rect& hollow) {
    if (hollow.contains(quad.bounds())) return;
    const Rect cut = quad.bounds().overlap(wholePixelsIn(hollow));
    if (!quad.place.isUpright() || !isWorthCutting(cut)) return quads_.push_back(quad);
    addAround(quad, cut);
}

void DrawList::hide(const Rect& box) {
    if (!isWorthCutting(box)) return;
    for (const Quad& quad : takeAll()) add(quad, box);
}

bool DrawList::dim(const Rect& box, float light) {
    const Vec2 low = glm::round(box.origin);
    const Rect shade{low, glm::round(box.end()) - low};
    const auto canBeCut = [&](const Quad& quad) {
        const Rect seen = quad.bounds().overlap(quad.brush.scissor);
        return quad.place.isUpright() || shade.contains(seen) || shade.overlap(seen).isEmpty();
    };
    // All quads are checked before the first is changed, so that a refusal leaves the list as it
    // was.
    if (!std::ranges::all_of(quads_, canBeCut)) return false;

    for (Quad quad : takeAll()) {
        const Rect shaded = quad.bounds().overlap(shade);
        if (shaded.isEmpty()) {
            quads_.push_back(quad);
        } else if (quad.place.isUpright()) {
            // The strips are added before the light changes, so they keep the old one.
            addAround(quad, shaded);
            quad.light *= light;
            addPiece(quad, shaded.origin, shaded.end());
        } else {
            quad.light *= light;
            quads_.push_back(quad);
        }
    }
    return true;
}

std::span<const Quad> DrawList::takeAll() {
    // The span stays valid while `quads_` is refilled, until the next call.
    earlier_.swap(quads_);
    quads_.clear();
    return earlier_;
}

void DrawList::addAround(const Quad& quad, const Rect& cut) {
    const Rect whole = quad.bounds();
    // Cutting 20 to 60 both ways from a quad of 100 x 100 leaves strips of 100 x 20, 20 x 40, 40 x
    // 40 and 100 x 40.
    addPiece(quad, whole.origin, {whole.end().x, cut.origin.y});
    addPiece(quad, {whole.origin.x, cut.origin.y}, {cut.origin.x, cut.end().y});
    addPiece(quad, {cut.end().x, cut.origin.y}, {whole.end().x, cut.end().y});
    addPiece(quad, {whole.origin.x, cut.end().y}, whole.end());
}

void DrawList::addPiece(const Quad& quad, Vec2 low, Vec2 high) {
    constexpr float kRounding = 0.01f;
    if (high.x - low.x < kRounding || high.y - low.y < kRounding) return;
    Quad& piece = quads_.emplace_back(quad);
    piece.shape = {low, high - low};
    // The shape is now in the target's pixels. `toTexel` starts from those too, so the picture
    // stays in place.
    piece.place = {};
}

}  // namespace engine
