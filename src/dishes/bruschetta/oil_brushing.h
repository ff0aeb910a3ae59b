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

    /// A new job: `oil` is the layer to uncover, `checkpoints` are design places, stretched.
    void begin(Sprite& oil, std::span<const Vec2> checkpoints);
    /// Puts the snapshot over the pan and the oil under it, unless the job is already done.
    void snapshot(const Node& pan);
    /// One move of the brush. Returns true if it finishes the job.
    bool stroke(const Node& brush, const Touch& touch);

private:
    void rubOut(const Touch& touch);
    void tick();

    TableScene& scene;
    Canvas& oilCanvas;
    Sprite* oil = nullptr;
    std::vector<Vec2> unvisited;
    int brushCount = 0;
};

}  // namespace game
