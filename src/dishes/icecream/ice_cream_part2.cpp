/*
 * Walks through a fixed chain of states: tray in, door shut, freezer on, freezer off, door open.
 * The swipe makes the first move and taps make the rest, with `step` deciding which target counts
 * at the moment. Each action sets the next state first, then changes pictures and sounds and moves
 * the hint hand to the next target.
 */
#include "dishes/icecream/ice_cream_part2.h"

namespace game {
namespace {

constexpr Vec2 kFreezerPlace{357, 636};
constexpr Vec2 kTrayPlace{374, 408};
constexpr float kTraySize = 0.9f;
constexpr std::string_view kOpenDoor = "freeze_door_open.png";
constexpr std::string_view kButtonOff = "freeze_off_btn.png";

}  // namespace

ShaVediceCreamPart2::ShaVediceCreamPart2() : IceCreamStep(Ads::interstitial, 305) {
    addSprites();
}

void ShaVediceCreamPart2::addSprites() {
    Sprite& freezer = addProp("freeze.png", frame.tableTop(kFreezerPlace));
    freezerFrost = &addCentred(freezer, "freeze_ice.png", {.opacity = 0});
    freezerButton = &addProp(kButtonOff, frame.tableTop(200, 858));
    freezerDoor = &addProp(kOpenDoor, freezer.position);
    doorFrost = &addCentred(*freezerDoor, "freeze_door_ice.png", {.z = -1, .opacity = 0});
    iceTray = &addProp("ice1_tray_before.png", frame.stretched(kTrayPlace), {.scale = kTraySize});
    trayIce = &addCentred(*iceTray, "ice1_tray_after.png", {.opacity = 0});
    tapHand = &addTapHand(frame.tableTop(kTrayPlace), false);
}

/// The part of the door that takes a tap. It grows upward on a tall screen.
Rect ShaVediceCreamPart2::doorArea(Vec2 corner) const {
    // Both corner and size go through tableTop. Where that changes nothing, {300, 427} covers x
    // from 300 to 500 and y from 427 to 627.
    return {frame.tableTop(corner), frame.tableTop(200, 200)};
}

void ShaVediceCreamPart2::showTapHand(Vec2 at) {
    tapHand->position = frame.tableTop(at);
    tapHand->visible = true;
}

void ShaVediceCreamPart2::onTouchesBegan() {
    switch (step) {
        case Step::trayOutside:
            // The swipe is armed only here, by a touch on the tray, so a drag that starts
            // elsewhere does not send the tray in.
            if (iceTray->holds(touchPoint)) swipe.arm(touchPoint);
            break;
        case Step::doorOpen:
            if (doorArea({300, 427}).contains(touchPoint)) shutDoor();
            break;
        case Step::doorShut:
            if (freezerButton->holds(touchPoint)) startFreezer();
            break;
        case Step::running:
            if (freezerButton->holds(touchPoint)) stopFreezer();
            break;
        case Step::frozen:
            if (doorArea({180, 775}).contains(touchPoint)) openDoor();
            break;
        case Step::done: break;
    }
}

void ShaVediceCreamPart2::onTouchesMoved() {
    if (!swipe.completes(touchPoint)) return;
    step = Step::doorOpen;
    iceTray->run(sequence(
        together(moveTo(0.5s, frame.tableTop(371, 602)), scaleTo(0.5s, 0.6f * frame.scaleMin)),
        call([this] { tapHand->visible = true; })));
}

void ShaVediceCreamPart2::shutDoor() {
    step = Step::doorShut;
    freezerDoor->setPicture("freeze_door.png");
    TouchOff(0.5s);
    tapHand->visible = false;
    playVocla("oven_open.mp3");
    // The shut door has to cover the tray. openDoor() swaps the two values so that the tray comes
    // out in front of the door.
    iceTray->setZ(1);
    freezerDoor->setZ(2);
    after(0.5s, [this] { showTapHand({257, 815}); });
}

void ShaVediceCreamPart2::startFreezer() {
    step = Step::running;
    tapHand->visible = false;
    // Slightly longer than the 2.8 s fade, so the button cannot stop the freezer before the milk
    // looks frozen.
    TouchOff(3s);
    TapSound();
    freezerSoundId = playLoop("Freezer running.mp3");
    for (Sprite* frost : {freezerFrost, trayIce, doorFrost}) frost->run(fadeIn(2.8s));
    after(2.8s, [this] { tapHand->visible = true; });
    freezerButton->setPicture("freeze_on_btn.png");
}

void ShaVediceCreamPart2::stopFreezer() {
    step = Step::frozen;
    showTapHand({373, 775});
    TapSound();
    TouchOff(1.5s);
    audio().stopEffect(freezerSoundId);
    freezerButton->setPicture(kButtonOff);
}

void ShaVediceCreamPart2::openDoor() {
    step = Step::done;
    freezerDoor->setPicture(kOpenDoor);
    playVocla("oven_open.mp3");
    TouchOff(1s);
    // The frost is a sprite of its own on the door and would stay in sight after the door's
    // picture changes to the open one.
    doorFrost->visible = tapHand->visible = false;
    tapHand->opacity = 0;  // A timer may still be about to show it.
    freezerDoor->setZ(1);
    iceTray->setZ(2);
    setting.ViewDone();
    praise(iceTray->position);
    iceTray->run(together(moveTo(0.5s, frame.tableTop(kTrayPlace)),
                          scaleTo(0.5s, kTraySize * frame.scaleMin)));
}

}  // namespace game
