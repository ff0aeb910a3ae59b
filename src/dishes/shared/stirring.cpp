/*
 * Counts finger moves as stirs and lets the count drive the look of the mixture. The owner calls
 * `startSound`, then `stir` for each move; the last stage leads to `finish`, which stops the loop
 * by its stored id and lets the scene go on. The delayed callbacks hold `this`, so the object must
 * live for at least two seconds after the last stir.
 */
#include "dishes/shared/stirring.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view kRestingSpatula = "brus1_spatula.png";

/// A taller screen widens it rather than raising it; the spatula is large enough for that.
Rect stirRectangle(const DesignFrame& frame) {
    // With both scales at 1 and an `offsetY` of 40, the area is 190 wide and 150 high.
    return {frame.stretched(339, 424), {150 * frame.scaleMin + frame.offsetY, 150 * frame.scaleY}};
}

}  // namespace

// `spatula` is declared first and so is initialised before the `scene` member; the `scene` it uses
// is the parameter. The recipe is copied, but its `stages` are only a span, so the array behind
// them must outlive this object.
Stirring::Stirring(StepScene& scene, const Recipe& recipe, Sprite& mixture,
                   std::vector<Sprite*> separate)
    : spatula(scene.addProp(kRestingSpatula, scene.frame.stretched(kWaitingX, 600), {.z = 1})),
      scene(scene),
      recipe(recipe),
      mixture(mixture),
      separate(std::move(separate)) {}

void Stirring::startSound() {
    stirSoundId = playLoop("stir_1.mp3");
}

void Stirring::stopSound() const {
    audio().stopEffect(stirSoundId);
}

bool Stirring::follows(Vec2 point) const {
    const Vec2 low = scene.frame.tableTop(recipe.followBox.origin);
    const Vec2 high = scene.frame.tableTop(recipe.followBox.end());
    return low.x < point.x && point.x < high.x && low.y < point.y && point.y < high.y;
}

void Stirring::stir(Vec2 touchPoint, const Node& praised) {
    spatula.setPicture("brus1_spatula1.png");
    // Outside the follow box the spatula stays put, yet the move still counts if the spatula
    // overlaps the bowl.
    if (follows(touchPoint)) spatula.position = touchPoint;
    if (!spatula.boundingBox().intersects(stirRectangle(scene.frame))) return;

    ++stirCount;
    scene.hidePointer();
    // An endless wobble keeps the mixture busy, so this test prevents a second one from being
    // added at each further stir.
    if (recipe.wobblesFrom && stirCount >= *recipe.wobblesFrom && !mixture.isBusy()) {
        mixture.run(forever(wobble(1, 0.9f)));
    }

    // The count must match exactly, so a stage takes effect once. With stages at 20 and 40, stir
    // 20 changes the picture and stir 40 changes it and finishes. The last stage in the list must
    // have the highest count, or those after it in count are never reached.
    const auto stage = std::ranges::find(recipe.stages, stirCount, &Stage::stirs);
    if (stage == recipe.stages.end()) return;
    for (Sprite* layer : separate) layer->visible = false;
    mixture.setPicture(stage->picture);
    if (stage + 1 == recipe.stages.end()) finish(praised.position);
}

void Stirring::finish(Vec2 starsAt) {
    scene.isDragging = false;
    mixture.stopActions();
    // The wobble may be stopped halfway, which would leave the mixture stretched.
    mixture.scale = 1;
    spatula.setPicture(kRestingSpatula);
    scene.TouchOff(3s);
    stopSound();
    scene.praise(starsAt);

    scene.after(1s, [this] { CommonExitWithEffect(spatula, Side::top); });
    scene.after(2s, [this] {
        scene.TouchStatus(true);
        scene.offerNext();
    });
}

}  // namespace game
