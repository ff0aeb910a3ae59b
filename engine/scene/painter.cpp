/*
 * Paints a tree in two rounds: visit() paints nodes as it meets them but sets aside those with
 * globalZ above 0, which paintTree() paints last.
 */
#include "engine/scene/painter.h"

#include <algorithm>

namespace engine {

Painter::Painter(const Node* leftOut) : leftOut_(leftOut) {
    constexpr std::size_t kUsuallyLifted = 16;
    lifted_.reserve(kUsuallyLifted);
}

void Painter::paintTree(const Node& root) {
    isLifting_ = true;
    visit(root, root.parent() ? root.parent()->toWorld() : Transform{});
    // Off before the loop, so a visit() reached from a lifted node paints at once instead of
    // inserting into the list being walked.
    isLifting_ = false;
    for (const auto& [node, world] : lifted_) node->paint(*this, world);
    lifted_.clear();
}

void Painter::visit(const Node& node, const Transform& parentToWorld) {
    if (!node.visible || &node == leftOut_) return;
    const Transform world = parentToWorld * node.toParent();
    if (world.determinant() == 0) return;

    if (isLifting_ && node.globalZ > 0) {
        const auto globalZ = [](const Lifted& lifted) { return lifted.node->globalZ; };
        // Inserting after equals keeps nodes of the same globalZ in visiting order.
        lifted_.insert(std::ranges::upper_bound(lifted_, node.globalZ, {}, globalZ),
                       {&node, world});
    } else {
        node.paint(*this, world);
    }
}

}  // namespace engine
