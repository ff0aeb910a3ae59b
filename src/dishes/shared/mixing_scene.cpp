/*
 * Sets up the big bowl, lets PourScene take the ingredients through it, and then gives the touches
 * to the spatula. Each touch handler asks isPouring first: while it is true the base class handles
 * the event, and afterwards the stirring does. The change comes when the last tool has left and
 * afterLastTool brings in the spatula.
 */
#include "dishes/shared/mixing_scene.h"

namespace game {
namespace {

constexpr Rect kFollowBox{{289, 513}, {562 - 289, 611 - 513}};

}  // namespace

MixingScene::MixingScene(SceneMaker successor, std::span<const Ingredient> recipe,
                         std::span<const Stirring::Stage> stages, std::optional<int> wobblesFrom)
    : PourScene({.ads = Ads::banner}, successor,
                {.pickHint = {372, 460},
                 .speaksOnArrival = true,
                 .cutsSpraysOff = false,
                 .restsAfter = 0.8s}),
      stirring(addSprites(recipe, {kFollowBox, stages, wobblesFrom})) {
    SoundChecking();
}

// Runs after the PourScene base is built but before stirring is, so it must not touch that member.
// The recipe needs at least one row, because tools.front() is read and the first tool is skipped
// by subspan(1).
Stirring MixingScene::addSprites(std::span<const Ingredient> recipe,
                                 const Stirring::Recipe& mixing) {
    Sprite& mixingBowl = addProp("brus1_bowl_back.png", frame.tableTop(363, 387));
    addIngredients(mixingBowl, recipe);
    addCentred(mixingBowl, "brus1_bowl_front.png");

    // The first ingredient's layer becomes the mixture.
    std::vector<Sprite*> others;
    for (const Tool& tool : std::span(tools).subspan(1)) others.push_back(&tool.layer);
    return {*this, mixing, tools.front().layer, std::move(others)};
}

void MixingScene::afterLastTool() {
    playVocla("mix it well.mp3");
    ComeBowlEffect(stirring.spatula, frame.tableTop(439, 572));
    after(0.1s, [this] { TouchStatus(true); });
}

void MixingScene::onTouchesBegan() {
    if (isPouring()) return PourScene::onTouchesBegan();
    if (!stirring.spatula.holds(touchPoint) || !isReady(stirring.spatula)) return;
    grab(stirring.spatula);
    stirring.startSound();
}

void MixingScene::onTouchesMoved() {
    if (isPouring()) return PourScene::onTouchesMoved();
    if (isDragging) stirring.stir(touchPoint, *container);
}

void MixingScene::onTouchesEnded() {
    if (isPouring()) return PourScene::onTouchesEnded();
    if (!letGo()) return;
    onMissedDrop();
    stirring.stopSound();
    stirring.spatula.run(sequence(jumpBack(homePosition), wait(0.2s)));
}

}  // namespace game
