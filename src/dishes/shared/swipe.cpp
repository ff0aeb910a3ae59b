/*
 * Shows a looping hand as a hint and recognises the swipe it asks for, once `arm` has set a
 * starting point.
 */
#include "dishes/shared/swipe.h"

namespace game {

Swipe::Swipe(TableScene& scene, std::string_view voice, float fromY)
    : scene(scene), hand(scene.addHand()) {
    constexpr float kX = 354.049286f;
    const Vec2 from = scene.frame.tableTop(kX, fromY);
    const Vec2 to = scene.frame.tableTop(kX, 658.758484f);
    // The zero-second move puts the hand back at the start of each round.
    hand.run(sequence(wait(1s), call([voice] { playVocla(voice); }),
                      forever(sequence(show(), moveTo(0s, from), moveTo(1s, to), hide()))));
}

bool Swipe::completes(Vec2 touchPoint) {
    // The distance is measured from the armed point, not from the last move, so a slow swipe adds
    // up: from 100, a move to 102 is not enough, but 103 is.
    if (!swipeStart || touchPoint.y - swipeStart->y <= 2) return false;
    swipeStart.reset();
    scene.TouchOff(0.9s);
    hand.stopActions();
    hand.visible = false;
    return true;
}

}  // namespace game
