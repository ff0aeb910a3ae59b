/*
 * Lowers the soup by one unit per update for as long as the finger that touched the bowl stays
 * down. The touch handler remembers that finger's id, update() checks it and moves the soup, and
 * stopDrinking() forgets it. An id of 0 means that nobody is drinking.
 */
#include "dishes/gazpacho/gazpacho_part3.h"

#include "app/state.h"
#include "engine/input/input.h"
#include "engine/scene/clip.h"

namespace game {
namespace {

// Counted in updates, not in seconds, so the time a full drink takes follows the frame rate.
constexpr int kFramesToFinish = 100;

}  // namespace

GazpachoPart3::GazpachoPart3() : PhotoScene(Ads::interstitial, 1.2s) {
    tapHand = &addTapHand(frame.tableTop(443, 446), true);
    addSprites();
    after(1s, [this] {
        playVocla("tap_to_drink.mp3");
        tapHand->visible = false;
        CrateFrema();
        tapHand->visible = true;
    });
}

void GazpachoPart3::addSprites() {
    soupBowl = &addProp("gaz2_bowl_back.png", frame.stretched(389, 455));
    auto& soupClip = soupBowl->add<Clip>({.at = {175, 140}}, "gaz2_bowl_back.png", 0.9f);
    soupSurface = &addSprite(soupClip, "UsedTapToEat.png", {});
    addCentred(*soupBowl, "gaz2_bowl_front.png");
    addTapBanner(frame.stretch());
    addCameraButton();
}

void GazpachoPart3::touchBegan(const Touch& touch) {
    if (soupBowl->holds(touch.point)) {
        stopDrinking();  // A second finger takes over; it does not add a second gulping.
        drinkingTouch = touch.id;
        tapHand->visible = false;
        if (drinkFrames >= kFramesToFinish) drinkSoundId = playLoop("drink.mp3");
    }
    PhotoScene::touchBegan(touch);
}

void GazpachoPart3::update(Seconds time) {
    PhotoScene::update(time);
    if (drinkingTouch == 0) return;
    // A finger that lifts while the input is off sends no end.
    if (!input().isDown(drinkingTouch)) return stopDrinking();

    soupSurface->position.y -= 1;
    if (++drinkFrames >= kFramesToFinish) showCamera();
}

bool GazpachoPart3::prepareForPoster() {
    return state.isLoadChartBoost;
}

// Leaves drinkFrames alone, so sips add up: after one of 60 updates, another 40 bring the count to
// 100 and show the camera.
void GazpachoPart3::stopDrinking() {
    audio().stopEffect(drinkSoundId);
    drinkingTouch = 0;
}

}  // namespace game
