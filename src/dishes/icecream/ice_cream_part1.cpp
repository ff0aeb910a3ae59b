/*
 * Lets the player drag one jug to the tray five times, and each arrival fills the next cell in a
 * fixed order. Touch handlers only pick up, carry and return the jug; the pour is a timed sequence
 * on the jug that ends in backInPlace(). That method either readies the jug for another round or
 * ends the step. The jug's opacity doubles as the mark that it is in use.
 */
#include "dishes/icecream/ice_cream_part1.h"

#include "dishes/shared/pouring.h"

namespace game {
namespace {

struct Cell {
    Vec2 inTray;
    Vec2 pourSpot;  ///< Table-top.
};

// Filled in this order, wherever over the tray the jug was brought. The constants must match
// trayCells in number, since the same index serves both.
constexpr std::array kCells = {
    Cell{{134, 186}, {375, 694}}, Cell{{94, 114}, {330, 616}},  Cell{{204, 136}, {443, 647}},
    Cell{{278, 184}, {511, 691}}, Cell{{316, 114}, {557, 619}},
};

constexpr Vec2 kJugPlace{627, 596};
constexpr Rect kTrayRectangle{{334, 453}, {50, 50}};
constexpr float kTilt = -70;
constexpr std::string_view kStandingJug = "ice1_milk1.png";

}  // namespace

ShaVediceCreamPart1::ShaVediceCreamPart1() : IceCreamStep(Ads::banner, 305) {
    addSprites();
    ComeBowlEffect(*milkJug, frame.tableTop(kJugPlace));
    after(1.2s, [this] {
        playVocla("add milk in tray and freeze it.mp3");
        pointAtJug();
    });
}

void ShaVediceCreamPart1::addSprites() {
    iceTray = &addProp("ice1_tray.png", frame.tableTop(325, 416));
    for (std::size_t i = 0; i < kCells.size(); ++i) {
        trayCells[i] =
            &addSprite(*iceTray, "ice1_tray_milk.png", {.at = kCells[i].inTray, .opacity = 0});
    }
    milkJug = &addProp(kStandingJug, frame.tableTop(kWaitingX, kJugPlace.y));
    // The stream is a child of the jug and turns with it. Its own angle of 70 cancels the jug's
    // tilt of -70, so the milk falls straight down.
    milkStream = &addStream(*milkJug, kMilkStream, {.at = {-71, 174}, .angle = -kTilt});
}

void ShaVediceCreamPart1::onTouchesBegan() {
    // The input can come on in the middle of a pour, so the jug has to know that it is in use.
    if (!milkJug->holds(touchPoint) || milkJug->opacity == kUsed) return;
    pickUp(*milkJug);
    ArrowMove(frame.stretched(327, 532));
    milkJug->setPicture("ice1_milk2.png");
}

void ShaVediceCreamPart1::onTouchesMoved() {
    if (carry(*milkJug, frame.stretched(kTrayRectangle))) pourIntoNextCell();
}

void ShaVediceCreamPart1::onTouchesEnded() {
    if (!letGo()) return;
    TouchOff(0.9s);
    milkJug->run(sequence(jumpBack(frame.tableTop(kJugPlace)),
                          call([this] { milkJug->setPicture(kStandingJug); }), wait(0.2s)));
    after(0.8s, [this] {
        milkJug->setZ(kPutBackZ);
        pointAtJug();
    });
}

void ShaVediceCreamPart1::pourIntoNextCell() {
    // Takes the index and counts the pour in one go: the fifth pour gets cell 4 and leaves
    // pourCount at 5, which is what backInPlace() compares with. The lambda below copies the index
    // because it runs after this method has returned.
    const std::size_t cell = pourCount++;
    TouchStatus(false);
    milkJug->opacity = kUsed;

    const auto start = [this, cell] {
        DelaySound(SoundKind::pour);
        milkStream->visible = true;
        trayCells[cell]->run(fadeIn(1.2s));
    };
    const auto end = [this] {
        milkStream->visible = false;
        praise(iceTray->position + frame.stretched(0, 100));
    };
    milkJug->run(sequence(
        together(jumpTo(0.5s, frame.tableTop(kCells[cell].pourSpot), 200), turnTo(1s, kTilt)),
        call(start), wait(1.2s), call(end), turnTo(0.5s, 0), jumpBack(frame.tableTop(kJugPlace)),
        call([this] { backInPlace(); })));
}

void ShaVediceCreamPart1::backInPlace() {
    DelaySound(SoundKind::stopAll);
    // After the last cell the jug keeps kUsed, so it cannot be picked up again and pourCount
    // cannot run past the table.
    if (pourCount == kCells.size()) {
        setting.ViewDone();
        CommonExitEffect(*milkJug, Side::left);
    } else {
        milkJug->opacity = kOpaque;
        milkJug->setPicture(kStandingJug);
        pointAtJug();
        TouchStatus(true);
    }
    // Also runs after an ordinary pour, where it can fire during the next one. That is why
    // onTouchesBegan() checks the jug's opacity as well.
    after(1.2s, [this] { TouchStatus(true); });
}

}  // namespace game
