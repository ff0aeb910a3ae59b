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

void OilBrushing::begin(Sprite& layer, std::span<const Vec2> checkpoints) {
    oil = &layer;
    brushCount = 0;
    unvisited.clear();
    for (const Vec2 point : checkpoints) unvisited.push_back(scene.frame.stretched(point));
}

void OilBrushing::snapshot(const Node& pan) {
    if (oil->visible) return;  // A quick child was done first; nothing would rub it out again.
    oilCanvas.capture(pan);
    oil->visible = true;
}

bool OilBrushing::stroke(const Node& brush, const Touch& touch) {
    rubOut(touch);

    const Rect bristles{brush.boundingBox().origin + scene.frame.stretched(25, 30),
                        scene.frame.stretched(50, 60)};
    const auto covered =
        std::erase_if(unvisited, [&](Vec2 point) { return bristles.contains(point); });
    for (std::size_t i = 0; i < covered; ++i) tick();
    if (unvisited.size() > kSpared) return false;

    logLine("ToolDone");
    oilCanvas.clear();
    oil->visible = true;
    return true;
}

/// One stamp for each unit that the finger has travelled, under the bristles.
void OilBrushing::rubOut(const Touch& touch) {
    const float length = glm::distance(touch.point, touch.previous);
    const Vec2 first = touch.point - scene.frame.stretched(30, 80);
    std::vector<Vec2> stamps;
    for (int i = 0; static_cast<float>(i) < length; ++i) {
        stamps.push_back(first + (touch.previous - touch.point) * (static_cast<float>(i) / length));
    }
    oilCanvas.erase(*textures().get("eating.png"), stamps, 1.2f * scene.frame.scaleMin);
}

void OilBrushing::tick() {
    scene.hidePointer();
    if (!oilCanvas.isBusy()) {
        oilCanvas.run(wait(kRubSoundLength));
        playVocla("towel.mp3");
    }
    logLine("Counter===%d", ++brushCount);
}

}  // namespace game
