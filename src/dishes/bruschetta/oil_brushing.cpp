/*
 * Uncovers an oil layer by erasing a snapshot that lies over it, and counts the checkpoints the
 * brush has reached. A job starts with begin, since snapshot and complete use the layer it stores;
 * stroke then erases and counts on each move until one checkpoint is left.
 */
#include "dishes/bruschetta/oil_brushing.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

/// The last checkpoint is never needed: nobody should have to hunt for it.
constexpr std::size_t kSpared = 1;
constexpr Seconds kRubSoundLength = 0.68s;

}  // namespace

OilBrushing::OilBrushing(TableScene& scene)
    : scene(scene), oilCanvas(scene.add<Canvas>({.at = scene.centre(), .z = 3}, scene.size)) {}

void OilBrushing::begin(Sprite& layer, std::span<const Vec2> places) {
    oil = &layer;
    checkpoints = places;
    // Visits from an earlier job are wiped, and the flags are sized to match the new checkpoints.
    checkpointVisited.assign(checkpoints.size(), false);
    brushCount = 0;
}

bool OilBrushing::isDone() const {
    // With 10 checkpoints, 9 visits are enough. Adding kSpared, not subtracting it from the
    // unsigned size, avoids wrapping round when the list is empty.
    return brushCount + kSpared >= checkpoints.size();
}

void OilBrushing::snapshot(const Node& pan) {
    // The pan is captured before the oil is shown, so that the picture stays dry.
    oilCanvas.capture(pan);
    oil->visible = true;
}

void OilBrushing::stroke(const Node& brush, const Touch& touch) {
    rubOut(touch);

    const Rect tip{brush.boundingBox().origin + scene.frame.stretched(25, 30),
                   scene.frame.stretched(50, 60)};
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        if (checkpointVisited[i] || !tip.contains(scene.frame.stretched(checkpoints[i]))) continue;
        checkpointVisited[i] = true;
        tick();
        // An exact match clears the canvas once, even if the spared checkpoint is brushed later.
        if (brushCount + kSpared == checkpoints.size()) complete();
    }
}

/// One stamp for each unit that the finger has travelled, under the bristles.
void OilBrushing::rubOut(const Touch& touch) {
    const float length = glm::distance(touch.point, touch.previous);
    const Vec2 first = touch.point - scene.frame.stretched(30, 80);
    std::vector<Vec2> stamps;
    for (int i = 0; static_cast<float>(i) < length; ++i) {
        // A move of 40 units gives 40 stamps, from the current point back to 39/40 of the way to
        // the previous one. A move of no length skips the loop, so nothing is divided by zero.
        stamps.push_back(first + (touch.previous - touch.point) * (static_cast<float>(i) / length));
    }
    oilCanvas.erase(*textures().get("eating.png"), stamps, 1.2f * scene.frame.scaleMin);
}

void OilBrushing::tick() {
    scene.hidePointer();
    // The canvas stays busy for the length of the sound, so checkpoints met in quick succession do
    // not start it on top of itself.
    if (!oilCanvas.isBusy()) {
        oilCanvas.run(wait(kRubSoundLength));
        playVocla("towel.mp3");
    }
    logLine("Counter===%d", static_cast<int>(++brushCount));
}

/// All of the oil shows, brushed or not.
void OilBrushing::complete() {
    logLine("ToolDone");
    oilCanvas.clear();
    oil->visible = true;
}

}  // namespace game
