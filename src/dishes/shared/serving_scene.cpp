/*
 * Runs a step in which a spoon is dragged twice from a bowl to a plate. A touch picks the spoon
 * up, and a move that brings it to the serving rectangle starts the chain `tip`, `spread`,
 * `refill`, each link started by a timer or a finished action. The spoon's tag carries the
 * progress between rounds. `serveWith` must come before the first touch, because the handlers use
 * its pointers unchecked, and the spoon must already stand at its resting place then.
 */
#include "dishes/shared/serving_scene.h"

#include "screens/eating_screen.h"

namespace game {
namespace {

constexpr Rect kServingRectangle{{344, 428}, {20, 20}};

}  // namespace

ServingScene::ServingScene(float tableLine)
    : StepScene({.tableLine = tableLine}, EatingScreen::createScene) {
    SoundChecking();
}

void ServingScene::serveWith(const Service& props) {
    service = props;
    homePosition = service.spoon->position;
}

Action ServingScene::goHome() const {
    return together(turnTo(0.5s, 0), jumpBack(homePosition));
}

void ServingScene::onTouchesBegan() {
    if (!service.spoon->holds(touchPoint) || !canPick(*service.spoon)) return;
    isDragging = true;
    TapSound();
    service.spoon->position = touchPoint;
    pointAbove(service.food->position);
}

void ServingScene::onTouchesMoved() {
    if (!carry(*service.spoon, frame.stretched(kServingRectangle))) return;
    // The spoon needs 0.5 s to get there and 1 s to tip, which leaves 1.5 s of the pause for its
    // way home.
    TouchOff(3s);
    service.spoon->run(sequence(moveTo(0.5s, service.tipsAt), call([this] { tip(); })));
}

void ServingScene::onTouchesEnded() {
    if (!letGo()) return;
    TouchOff(0.5s);
    service.spoon->run(sequence(goHome(), call([this] { pointAtBowl(); })));
}

void ServingScene::tip() {
    service.spoon->run(together(turnTo(1s, -20), moveBy(1s, frame.stretched(0, 100))));
    playVocla("whoo_came.mp3");
    service.spoonLoad->run(sequence(moveBy(1s, service.loadSlides), hide()));
    // The delay equals the length of the tilt and the slide above, so the food lands as the load
    // disappears.
    after(1s, [this] { spread(); });
}

void ServingScene::spread() {
    // A tag other than `kServedOnce` counts as the first round, so the spoon needs no special tag
    // to begin with. The new tag is set before `onServed`, and an override already sees it.
    const bool isSecond = service.spoon->tag == kServedOnce;
    service.spoon->tag = isSecond ? kServedTwice : kServedOnce;
    onServed(isSecond);
    praise(service.plate->position);
    service.spoon->run(sequence(goHome(), call([this] { refill(); })));
}

void ServingScene::refill() {
    // `tip` slid the load away and hid it, so it has to be put back before it can be used again.
    service.spoonLoad->position = service.spoon->centre();
    service.spoonLoad->visible = true;
    if (service.spoon->tag == kServedOnce) {
        onRefilled();
        pointAtBowl();
        return;
    }
    CommonExitEffect(*service.spoon, Side::left);
    CommonExitEffect(*service.bowl, Side::left);
    TouchStatus(true);
    offerNext();
}

}  // namespace game
