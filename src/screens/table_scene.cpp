/*
 * Sets the table for a cooking step and supplies its dragging, pointing hands, sounds and praise.
 * A drag starts in pickUp, follows the finger through carry and ends in letGo, with isDragging
 * telling them whether one is under way.
 */
#include "screens/table_scene.h"

#include <array>

#include "app/state.h"
#include "engine/core/random.h"

namespace game {
namespace {

constexpr std::array kPraise = {
    "awesome.mp3",   "fantastic.mp3", "how ameing.mp3", "have a so much fun.mp3", "impressive.mp3",
    "nice work.mp3", "perfect.mp3",   "thank you.mp3",  "wonderful.mp3",          "superb.mp3",
    "very good.mp3", "well done.mp3", "nice going.mp3", "mind blowing.mp3",       "marvelous.mp3",
};

}  // namespace

void DelaySound(SoundKind kind) {
    switch (kind) {
        case SoundKind::pour: playLoop("pour_milk.mp3"); break;
        case SoundKind::powder: playLoop("add_powder.mp3"); break;
        case SoundKind::stopAll: audio().stopAllEffects(); break;
    }
}

void onFeedBackSound() {
    // The remainder keeps the index inside the list: with 15 clips, 32 picks index 2.
    playVocla(kPraise[randomNumber() % kPraise.size()]);
}

void DelayParticle(Node& parent, Vec2 place) {
    burst(parent, "starSuccess.plist", {.at = place}).globalZ = 1;
    onFeedBackSound();
}

Action jumpBack(Vec2 home) {
    return jumpTo(0.5s, home, 150);
}

TableScene::TableScene(const TableSetup& setup) : Screen(setup.tableLine) {
    if (setup.ads != Ads::none) ShowAd(true, setup.ads == Ads::interstitial);
    // The clock is in the shared state, so it is set anew for each table.
    state.minutes = 0;
    state.seconds = 51;

    addBackground("scene_bg.png");
    addStretched(setup.table, setup.tableY);
    pointerHand = &addHand();
    pointerHand->angle = 180;
}

Sprite& TableScene::addHand() {
    return addSprite(*this, "Indication_Hand.png",
                     {.scale = frame.stretch(0.7f), .z = 16, .visible = false});
}

Sprite& TableScene::addTapHand(Vec2 at, bool isShown) {
    Sprite& hand = addProp("Indication_Hand_Anim_1.png", at, {.z = 10, .visible = isShown});
    hand.run(forever(animate({"Indication_Hand_Anim_1.png", "Indication_Hand_Anim_2.png"}, 0.1s)));
    return hand;
}

void TableScene::ArrowMove(Vec2 place) {
    constexpr Vec2 kBob{0, 10};
    pointerHand->visible = true;
    // Ends the bobbing around the former place, which would otherwise pull against the new one.
    pointerHand->stopActions();
    pointerHand->position = place;
    pointerHand->run(forever(
        sequence(moveTo(0.2s, place - kBob), moveTo(0.2s, place), moveTo(0.2s, place + kBob))));
}

void TableScene::pointAbove(Vec2 place) {
    ArrowMove(place + frame.stretched(0, 100));
}

void TableScene::pickUp(Node& tool) {
    isDragging = true;
    // Must be read before the tool moves to the finger, or the place to return it to is lost.
    homePosition = tool.position;
    tool.position = touchPoint;
}

bool TableScene::carry(Node& tool, const Rect& target) {
    if (!isDragging) return false;
    tool.position = touchPoint;
    // True only once per drag, since letGo clears isDragging. The tool stays where it met the
    // target.
    return tool.boundingBox().intersects(target) && letGo();
}

bool TableScene::letGo() {
    // Tells a real release from a finger lifted with nothing in hand, or after carry has already
    // delivered the tool.
    if (!isDragging) return false;
    isDragging = false;
    hidePointer();
    return true;
}

bool TableScene::isReady(const Node& tool) const {
    // A tool that is still moving home is busy. Picked up in flight, it would take a spot in
    // mid-air for its home.
    return tool.opacity == kOpaque && !tool.isBusy() && !isDragging;
}

void TableScene::touchEnded(const Touch& touch) {
    logLine("BGLocation=Vec2(%2.0f,%2.0f);", touch.point.x, touch.point.y);
    Screen::touchEnded(touch);
}

}  // namespace game
