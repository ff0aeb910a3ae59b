/*
 * Runs an oven from loading to unloading as a chain of stages, each waiting for one tap or swipe.
 * A swipe puts the bowl in, then taps shut the door, press the power button and, after baking,
 * press it again and open the door. Between the two presses a panel opens, and its two knobs must
 * be turned to their targets before baking starts. Timed actions move the stage on, so a tap
 * counts only once the oven is ready for it.
 */
#include "dishes/cobbler/cobbler_part4.h"

#include <algorithm>

#include "dishes/cobbler/cobbler_part5.h"

namespace game {
namespace {

struct KnobLayout {
    Vec2 ovenKnob;
    float panelX;
    float target;
};

// Each move of the finger adds 10 degrees, so a target of 270 takes 27 moves and one of 180 takes
// 18. The first entry also serves as the timer in bake, so the order matters.
constexpr std::array kKnobs = {
    KnobLayout{.ovenKnob = {652, 657}, .panelX = 260, .target = 270},
    KnobLayout{.ovenKnob = {654, 538}, .panelX = 510, .target = 180},
};

constexpr Vec2 kAtPowerButton{688, 751};
// The bowl and the door swap these two depths: the door is in front while shut, the bowl while it
// is taken out.
constexpr int kBehindZ = 8;
constexpr int kInFrontZ = 10;
constexpr std::string_view kOpenDoor = "oven_open.png";
constexpr std::string_view kPowerOff = "button_off.png";

}  // namespace

CobblerPart4::CobblerPart4() : StepScene({}, CobblerPart5::createScene) {
    addSprites();
    SoundChecking();
}

void CobblerPart4::addSprites() {
    addProp("oven.png", frame.tableTop(369, 635), {.z = 1});
    doorOverlay = &addProp("oven_door1.png", frame.tableTop(369, 636), {.z = 1, .opacity = 0});
    ovenDoor = &addProp(kOpenDoor, frame.tableTop(370, 636), {.z = 1});
    bowl = &addProp("cobbler3_bowl_before2.png", frame.tableTop(363, 399), {.z = 1});
    bakedLayer = &addCentred(*bowl, "cobbler3_bowl_after.png", {.z = 1, .opacity = 0});
    powerButton = &addProp(kPowerOff, frame.tableTop(650, 771), {.z = 1});
    addKnobPanel();
    tapHand = &addTapHand(frame.tableTop(564.784668f, 213.44043f), false);
}

void CobblerPart4::addKnobPanel() {
    // At scale 0 the whole panel is out of sight until switchOn grows it. The sprites inside carry
    // the screen scale themselves, since the panel ends at a plain 1.
    knobPanel = &add<Layer>({.scale = 0, .z = 20});
    const auto addToPanel = [this](std::string_view picture, float x, float y) {
        return &addSprite(*knobPanel, picture,
                          {.at = frame.tableTop(x, y), .scale = frame.scaleMin});
    };
    addCentred(*knobPanel, "black_screen.png", {.scale = frame.stretch(), .opacity = 150});
    addToPanel("button_base.png", 384, 512);

    // The knobs are written straight into the member array, which has one place for each layout.
    // The array does not move its elements, so currentKnob may point into it.
    std::ranges::transform(kKnobs, knobs.begin(), [&](const KnobLayout& layout) {
        const Knob knob{
            .panelKnob = addToPanel("button1.png", layout.panelX, 515),
            .ovenKnob =
                &addProp("button1.png", frame.tableTop(layout.ovenKnob), {.scale = 0.45f, .z = 1}),
            .knobMarker = addToPanel("oven_indication.png", layout.panelX, 575),
            .target = layout.target,
        };
        knob.knobMarker->opacity = 0;
        return knob;
    });
}

void CobblerPart4::TapHintWork(Vec2 at) {
    tapHand->position = frame.tableTop(at);
    tapHand->visible = true;
}

void CobblerPart4::onTouchesBegan() {
    // Accepts a tap only in the stage that waits for it, and makes the oven busy at once so that a
    // second tap during the animation finds nothing to match.
    const auto tapped = [this](Stage due, const Sprite* target) {
        if (stage != due || !target->holds(touchPoint)) return false;
        stage = Stage::busy;
        tapHand->visible = false;
        return true;
    };
    // This only arms the swipe; the bowl goes in when onTouchesMoved sees the swipe completed.
    if (stage == Stage::onTable && bowl->holds(touchPoint)) swipe.arm(touchPoint);
    if (tapped(Stage::doorOpen, ovenDoor)) return shutDoor();
    if (tapped(Stage::doorShut, powerButton)) return switchOn();
    if (tapped(Stage::baked, powerButton)) return switchOff();
    if (tapped(Stage::switchedOff, ovenDoor)) return takeBowlOut();
    // The oven is busy while the panel is open, so none of the taps above can get in the way of
    // the knobs.
    if (panelReady) pickKnob();
}

void CobblerPart4::onTouchesMoved() {
    if (swipe.completes(touchPoint)) return putBowlIn();
    if (!currentKnob || currentKnob->isDone()) return;

    // A clockwise turn, as a child draws it: first to the right, then down.
    const bool turns = currentKnob->panelKnob->angle < 90 ? touchPoint.x > knobTouchStart.x
                                                          : touchPoint.y < knobTouchStart.y;
    // The size of the move does not matter, just its direction from where the touch began. With
    // steps of 10, the first nine moves go right, from 0 to 90, and the rest go down.
    if (turns) turnKnob(*currentKnob);
}

void CobblerPart4::putBowlIn() {
    stage = Stage::doorOpen;
    bowl->run(sequence(
        together(moveTo(0.5s, frame.tableTop(361, 619)), scaleTo(0.5s, 0.6f * frame.scaleMin)),
        call([this] {
            TapHintWork({347, 374});
        })));
}

void CobblerPart4::shutDoor() {
    // The depths change before the door's picture does, so the shut door covers the bowl.
    bowl->setZ(kBehindZ);
    ovenDoor->setZ(kInFrontZ);
    ovenDoor->setPicture("oven_door.png");
    playVocla("oven_open.mp3");
    TouchOff(1.2s);
    // The power button comes alive after 1 s, but touches stay blocked for 1.2 s, so the hand is
    // seen before it can be answered.
    after(1s, [this] {
        TapHintWork(kAtPowerButton);
        stage = Stage::doorShut;
    });
}

void CobblerPart4::switchOn() {
    powerButton->setPicture("button_on.png");
    TapSound();
    // The id is kept because switchOff needs it to stop the loop.
    ovenSoundId = playLoop("oven_work.mp3");
    TouchOff(1.2s);
    knobPanel->run(sequence(wait(1s), scaleTo(0.5s, 1), call([this] {
                                TouchStatus(true);
                                panelReady = true;
                                // The menu is off while the panel is open, and turnKnob turns it
                                // on again when both knobs are done.
                                menu->enabled = false;
                                blinkMarkers();
                            })));
}

void CobblerPart4::blinkMarkers() {
    for (const Knob& knob : knobs) {
        if (knob.isDone()) continue;
        knob.knobMarker->opacity = kOpaque;
        knob.knobMarker->run(
            forever(sequence(show(), pulse(frame.scaleMin, 0.9f, 0.5s), hide(), wait(0.5s))));
    }
}

void CobblerPart4::pickKnob() {
    for (const Knob& knob : knobs) {
        if (knob.isDone() || !knob.panelKnob->holds(touchPoint)) continue;
        currentKnob = &knob;
        knobTouchStart = touchPoint;
        TapSound();
        // Both markers are hidden while a knob is being turned. They come back through
        // blinkMarkers when that knob reaches its target, except on knobs already done.
        for (const Knob& any : knobs) any.knobMarker->opacity = 0;
    }
}

void CobblerPart4::turnKnob(const Knob& knob) {
    knob.panelKnob->angle += 10;
    // The small knob on the oven copies the large one, so it shows the setting after the panel
    // closes.
    knob.ovenKnob->angle = knob.panelKnob->angle;
    if (!knob.isDone()) return;

    TapSound();
    TouchOff(0.8s);
    // Capturing by reference is sound here because the knob is an element of the scene's own array
    // and not a local.
    after(0.3s, [&knob] { DelayParticle(*knob.panelKnob, knob.panelKnob->centre()); });
    blinkMarkers();

    // With one knob still to turn, the panel stays open. After the last one it closes within 1.5 s
    // and baking begins.
    if (!std::ranges::all_of(knobs, &Knob::isDone)) return;
    menu->enabled = true;
    knobPanel->run(sequence(wait(1s), scaleTo(0.5s, 0), call([this] { bake(); })));
}

/// The first knob is the timer: it runs back while the cobbler browns.
void CobblerPart4::bake() {
    panelReady = false;
    doorOverlay->run(fadeIn(4s));
    bakedLayer->run(fadeIn(4s));
    const Knob& timer = knobs.front();
    // The small timer knob turns back from 270 to 0 in 4.2 s, slightly longer than the 4 s fades,
    // so the browning is finished before the button can be tapped. The panel knob keeps its angle,
    // so isDone still holds.
    timer.ovenKnob->run(sequence(turnBy(4.2s, -timer.target), call([this] {
                                     doorOverlay->run(fadeTo(0.5s, 150));
                                     TapHintWork(kAtPowerButton);
                                     stage = Stage::baked;
                                 })));
}

void CobblerPart4::switchOff() {
    powerButton->setPicture(kPowerOff);
    // The stage changes at once, but touches are blocked for 1.2 s and the hand appears on the
    // door after 1 s.
    stage = Stage::switchedOff;
    TapSound();
    TouchOff(1.2s);
    audio().stopEffect(ovenSoundId);
    after(1s, [this] { TapHintWork({398, 697}); });
}

void CobblerPart4::takeBowlOut() {
    // Undoes shutDoor: the bowl comes to the front and grows from 0.6 back to full size. The stage
    // stays busy from here on, so no further tap is taken.
    bowl->setZ(kInFrontZ);
    ovenDoor->setZ(kBehindZ);
    ovenDoor->setPicture(kOpenDoor);
    playVocla("oven_open.mp3");
    bowl->run(
        sequence(together(moveTo(0.5s, frame.tableTop(409, 356)), scaleTo(0.5s, frame.scaleMin)),
                 call([this] {
                     praise(bowl->position);
                     offerNext();
                 })));
}

}  // namespace game
