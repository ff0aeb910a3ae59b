/*
 * Lets the player carry a bowl of batter to a dish of peaches and pours it there. Picking up,
 * carrying and letting go are separate handlers tied together by isDragging and homePosition.
 * Reaching the dish starts an action sequence that ends the scene through endPour.
 */
#include "dishes/cobbler/cobbler_part3.h"

#include "dishes/cobbler/cobbler_part4.h"
#include "dishes/shared/pouring.h"

namespace game {
namespace {

constexpr Rect kPeachRectangle{{353, 426}, {100, 100}};
constexpr float kTilt = -60;

}  // namespace

CobblerPart3::CobblerPart3() : StepScene({.tableLine = 400}, CobblerPart4::createScene) {
    SoundChecking();
    peachBowl = &addProp("cobbler3_bowl_back.png", frame.tableTop(348, 429));
    addCentred(*peachBowl, "cobbler3_bowl_peach.png");
    // Added after the peaches and before the front of the bowl, so that the batter lies between
    // them. It stays transparent until pourOut fills it in.
    pouredBatter =
        &addSprite(*peachBowl, "cobbler3_bowl_better.png", {.at = {214, 166}, .opacity = 0});
    addCentred(*peachBowl, "cobbler3_bowl_front.png");

    homePosition = frame.tableTop(618, 553);
    batterBowl = &addProp("cobbler3_bowl1_back.png", homePosition, {.scale = 0.9f});
    batterInBowl = &fill(*batterBowl, "cobbler3_bowl1_better.png", "cobbler3_bowl1_front.png");
    // The stream turns with the bowl, so its angle of 60 cancels the bowl's tilt of -60 and the
    // batter falls straight.
    batterStream = &addStream(*batterBowl, {"better_ani1.png", "better_ani2.png"},
                              {.at = {-77, 76}, .angle = -kTilt});

    after(1.2s, [this] {
        playVocla("add flour better in bowl.mp3");
        pointAbove(batterBowl->position);
    });
}

void CobblerPart3::onTouchesBegan() {
    // A second touch during a drag is ignored, so the bowl does not jump to another finger.
    if (isDragging || !batterBowl->holds(touchPoint)) return;
    isDragging = true;
    batterBowl->position = touchPoint;
    ArrowMove(frame.stretched(355, 480));
}

void CobblerPart3::onTouchesMoved() {
    if (!carry(*batterBowl, frame.stretched(kPeachRectangle))) return;
    TouchOff(4.5s);
    // endPour runs before the bowl straightens up, so the praise and the return movement overlap.
    batterBowl->run(sequence(
        pourOut(frame.tableTop(439, 691), kTilt, *batterInBowl, *batterStream, *pouredBatter),
        call([this] { endPour(); }), straightenUp()));
}

void CobblerPart3::onTouchesEnded() {
    if (!letGo()) return;
    TouchOff(0.7s);
    batterBowl->run(jumpBack(homePosition));
    // The pointer waits 0.5 s before it reads the position, because the bowl is still jumping
    // home.
    after(0.5s, [this] { pointAbove(batterBowl->position); });
}

void CobblerPart3::endPour() {
    DelaySound(SoundKind::stopAll);
    praise(peachBowl->position + frame.stretched(100, 0));
    after(1.2s, [this] { CommonExitWithEffect(*batterBowl, Side::top); });
    // The next scene is offered 2.4 s after the pour, which is 1.2 s after the bowl begins to
    // leave.
    after(2.4s, [this] {
        TouchStatus(true);
        offerNext();
    });
}

}  // namespace game
