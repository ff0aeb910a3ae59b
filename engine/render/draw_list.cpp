#include "engine/render/draw_list.h"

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
    const Vec2 low = glm::ceil(box.origin);
    return {low, glm::max(glm::floor(box.end()) - low, 0.f)};
}

}  // namespace

DrawList::DrawList() {
    quads_.reserve(kRoom);
    earlier_.reserve(kRoom);
}

void DrawList::add(const Quad& quad, const Rect& hollow) {
    const Rect whole = quad.place.bounds(quad.shape);
    if (hollow.contains(whole)) return;
    const Rect cut = whole.overlap(wholePixelsIn(hollow));
    if (!quad.place.isUpright() || !isWorthCutting(cut)) return quads_.push_back(quad);

    const auto keep = [&](Vec2 low, Vec2 high) {
        constexpr float kRounding = 0.01f;
        if (high.x - low.x < kRounding || high.y - low.y < kRounding) return;
        Quad& piece = quads_.emplace_back(quad);
        piece.shape = {low, high - low};
        piece.place = {};
    };
    keep(whole.origin, {whole.end().x, cut.origin.y});
    keep({whole.origin.x, cut.origin.y}, {cut.origin.x, cut.end().y});
    keep({cut.end().x, cut.origin.y}, {whole.end().x, cut.end().y});
    keep({whole.origin.x, cut.end().y}, whole.end());
}

void DrawList::hide(const Rect& box) {
    if (!isWorthCutting(box)) return;
    earlier_.swap(quads_);
    quads_.clear();
    for (const Quad& quad : earlier_) add(quad, box);
}

void DrawList::dim(float light) {
    for (Quad& quad : quads_) quad.light *= light;
}

}  // namespace engine
