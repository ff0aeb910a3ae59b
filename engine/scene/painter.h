#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// Walks a tree of nodes in drawing order, within a pass of the renderer.
class Painter {
public:
    /// A canvas that is being drawn into leaves itself out.
    explicit Painter(const Node* leftOut = nullptr);

    /// Draws a node and its children where they stand on the screen.
    void paintTree(const Node& root);
    void visit(const Node& node, const Transform& parentToWorld);

private:
    struct Lifted {
        const Node* node;
        Transform world;
    };

    const Node* leftOut_;
    std::vector<Lifted> lifted_;
    bool isLifting_ = false;
};

}  // namespace engine
