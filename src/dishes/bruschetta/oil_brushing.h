#pragma once

#include <span>
#include <vector>

#include "engine/scene/canvas.h"
#include "screens/table_scene.h"

namespace game {

/// Oil that shows exactly where the brush has passed.
///
/// A snapshot of the dry pan hides the oiled one, and the brush rubs the snapshot out. Whether the
/// job is done is not read from the pixels but from checkpoints that the bristles must cover.
class OilBrushing {
public:
    explicit OilBrushing(TableScene& scene);

    /// A new job: `layer` is the oil to uncover, `places` are its checkpoints, to be stretched.
    void begin(Sprite& layer, std::span<const Vec2> places);
    /// Puts the snapshot over the pan and the oil under it.
    void snapshot(const Node& pan);
    /// One move of the brush.
    void stroke(const Node& brush, const Touch& touch);
    bool isDone() const;

private:
    void rubOut(const Touch& touch);
    void tick();
    void complete();

    TableScene& scene;
    Canvas& oilCanvas;
    Sprite* oil = nullptr;
    std::span<const Vec2> checkpoints;
    std::vector<bool> checkpointVisited;
    std::size_t brushCount = 0;
};

}  // namespace game
