/*
 * Runs the frying step: oil the pan, lay the bread in it, oil the bread, then lift the grilled
 * slice onto the plate. The shared step value decides what a touch may pick up, what a move does
 * and where a dropped tool returns. Lighting the stove starts the first brushing, and each
 * finished job brings in the props for the next through timed actions. The bread exists twice, on
 * the plate and in the pan, and so does the brush, in the bowl and in the hand; one of a pair is
 * hidden as the other is shown.
 */
#include "dishes/bruschetta/bruschetta_part2.h"

#include "dishes/bruschetta/bruschetta_part3.h"
#include "dishes/shared/pouring.h"

namespace game {
namespace {

// clang-format off
constexpr std::array<Vec2, 17> panCheckpoints = {{
    {265, 558}, {231, 571}, {197, 588}, {201, 607}, {265, 615}, {325, 611},
    {368, 577}, {367, 542}, {291, 548}, {248, 539}, {215, 546}, {192, 560},
    {177, 572}, {188, 596}, {251, 592}, {269, 569}, {207, 557},
}};
// These points span x 195 to 318 and y 587 to 639, a smaller patch than the pan's 177 to 368 and
// 539 to 615. The array size must match the list, as a shorter list would be filled up with
// default points.
constexpr std::array<Vec2, 11> breadCheckpoints = {{
    {236, 639}, {275, 629}, {301, 602}, {223, 597}, {261, 590}, {272, 614},
    {311, 623}, {262, 623}, {277, 589}, {318, 587}, {195, 613},
}};
// clang-format on

// Table-top places.
constexpr Vec2 kAway{kWaitingX, 611};
constexpr Vec2 kPlatePlace{614, 483};
// Plate and bread are separate nodes, so their places must be changed together: the bread sits 23
// above the plate's place and 5 to its left.
constexpr Vec2 kBreadPlace{609, 506};
constexpr Vec2 kTongsPlace{645, 361};

// Stretched.
constexpr Rect kGripRectangle{{280, 587}, {50, 50}};
constexpr Rect kPlateRectangle{{728, 473}, {50, 50}};

constexpr std::string_view kGrilledBread = "brus2_bread_grill.png";

// Used for both the resting and the held brush, so that the exchange of one for the other does not
// show.
Sprite& addBrush(Node& parent, const Pose& pose) {
    Sprite& brush = addSprite(parent, "brus2_oil_brush.png", pose);
    addCentred(brush, "brus2_oil_brush1.png");
    return brush;
}

}  // namespace

BruSchettaPart2::BruSchettaPart2() : StepScene(kStoveTable, BruSchettaPart3::createScene) {
    SoundChecking();
    addSprites();
}

void BruSchettaPart2::addSprites() {
    panOil = &addCentred(stove.pan, "brus2_pan_oil.png", {.visible = false});
    oilParticles =
        &addSpray(stove.pan, {.definition = "cake_oil.plist", .at = {334, 105}, .scale = 0});
    panBread = &addSprite(stove.pan, "brus2_bread.png",
                          {.at = {361, 125}, .scale = 0.8f, .visible = false});
    breadOil = &addCentred(*panBread, "brus2_oil.png", {.visible = false});

    oilBowl = &addProp("brus2_bowl_back.png", frame.tableTop(kWaitingX, 487));
    addCentred(*oilBowl, "brus2_bowl_oil.png");
    // Added between the back and the front of the bowl, so that it stands inside. The brush that
    // follows the finger is a child of the scene instead, and can leave the bowl.
    bowlBrush = &addBrush(*oilBowl, {.at = {171, 169}});
    addCentred(*oilBowl, "brus2_bowl_front.png");
    heldBrush = &addBrush(
        *this,
        {.at = frame.tableTop(666, 608), .scale = frame.scaleMin, .z = 10, .visible = false});

    plate = &addProp("brus2_plate.png", frame.tableTop(kWaitingX, kPlatePlace.y));
    plateBread =
        &addProp("brus2_bread.png", frame.tableTop(kWaitingX, kBreadPlace.y), {.scale = 0.8f});
    tongs = &Tongs::addTo(*this, 0.8f, kGrilledBread, {31, 48});
}

void BruSchettaPart2::onTouchesBegan() {
    if (isBrushing() && bowlBrush->holds(touchPoint)) {
        pickBrush();
    } else if (step == Step::addBread && plateBread->holds(touchPoint)) {
        pickUp(*plateBread);
    } else if (step == Step::lift && tongs->holds(touchPoint)) {
        pickUp(*tongs);
    } else {
        // Lighting the stove returns from here, so the tap sound and the arrow to the pan below
        // are kept for touches that picked something up.
        if (!stove.light(touchPoint)) return;
        after(1.3s, [] { playVocla("apply oil on bread and bake it.mp3"); });
        return bringOil(Step::oilPan, *panOil, panCheckpoints);
    }
    TapSound();
    ArrowMove(frame.stretched(kPanHint));
}

void BruSchettaPart2::touchMoved(const Touch& touch) {
    touchPoint = touch.point;
    if (!isDragging) return;

    if (isBrushing()) {
        heldBrush->position = touchPoint;
        brushing.stroke(*heldBrush, touch);
        if (brushing.isDone()) finishBrushing();
    } else if (step == Step::addBread) {
        if (carry(*plateBread, frame.stretched(kPanRectangle))) dropBread();
    } else if (step == Step::lift) {
        moveTongs();
    }
}

void BruSchettaPart2::onTouchesEnded() {
    if (!letGo()) return;
    TouchOff(0.9s);

    Node* held = plateBread;
    if (isBrushing()) {
        held = heldBrush;
        after(0.5s, [this] { putBrushBack(); });
    } else if (step == Step::lift) {
        held = tongs;
        // Tongs that already hold the bread go back to the pan's side, {280, 587}, and empty ones
        // to the table, {645, 361}.
        homePosition = frame.tableTop(tongs->isLoaded() ? kGripRectangle.origin : kTongsPlace);
    }
    held->run(sequence(jumpBack(homePosition), wait(0.2s)));
    after(0.5s, [this] { pointAbove(homePosition); });
}

// Brushing, first the pan and later the bread

void BruSchettaPart2::bringOil(Step job, Sprite& oil, std::span<const Vec2> checkpoints) {
    // Serves both the pan and the bread; finishBrushing later reads this step to tell which of the
    // two was done.
    step = job;
    brushing.begin(oil, checkpoints);
    ComeBowlEffect(*oilBowl, frame.tableTop(599, 487));
    // The bowl's jump lasts 1 s, so at 1.3 s it has landed and its position is right for the
    // arrow.
    after(1.3s, [this] {
        // A quick child has finished already, and nothing would rub the snapshot out again.
        if (brushing.isDone()) return;
        pointAbove(oilBowl->position);
        brushing.snapshot(stove.pan);
    });
}

void BruSchettaPart2::pickBrush() {
    isDragging = true;
    bowlBrush->visible = false;
    // Taken in world terms because the resting brush is a child of the bowl, while the held brush
    // that jumps back here is a child of the scene.
    homePosition = bowlBrush->worldPosition();
    heldBrush->position = touchPoint;
    heldBrush->visible = true;
}

void BruSchettaPart2::putBrushBack() {
    heldBrush->visible = false;
    bowlBrush->visible = true;
}

void BruSchettaPart2::finishBrushing() {
    TouchOff(2s);
    // From here touchMoved returns early, so the finger no longer drags the brush out of its jump
    // home.
    isDragging = false;
    heldBrush->run(sequence(jumpBack(homePosition), call([this] {
                                putBrushBack();
                                praise(stove.starsPlace());
                                ComeBowlEffect(*oilBowl, frame.tableTop(kAway));
                                logLine("NextToolStart");
                                // The step is still the brushing one at this point. After the pan
                                // comes the bread, and after the bread the grilling.
                                step == Step::oilPan ? bringBread() : grillBread();
                            })));
}

// The bread

void BruSchettaPart2::bringBread() {
    step = Step::addBread;
    oilParticles->restart();
    after(1.5s, [this] {
        ComeBowlEffect(*plate, frame.tableTop(kPlatePlace));
        ComeBowlEffect(*plateBread, frame.tableTop(kBreadPlace));
        // Waits out the 1 s jump, since the position is read when the arrow is placed; the arrow
        // thus comes 2.6 s after the call.
        after(1.1s, [this] { pointAbove(plateBread->position); });
    });
}

void BruSchettaPart2::dropBread() {
    TouchOff(1.5s);
    const auto land = [this] {
        panBread->visible = true;
        ComeBowlEffect(*plate, frame.tableTop(kAway));
    };
    // The slice from the plate lands on the hidden one in the pan, vanishes, and the other appears
    // in its stead. It stays hidden until serveBread uses it again.
    plateBread->run(sequence(tossOnto(*panBread), hide(), call(land), wait(0.5s), call([this] {
                                 bringOil(Step::oilBread, *breadOil, breadCheckpoints);
                             })));
}

void BruSchettaPart2::grillBread() {
    step = Step::lift;
    const auto flip = [this] {
        breadOil->visible = false;
        // The picture changes a quarter of a second into the flip, while the slice is turning. The
        // oil was hidden just before, as it is a child of the slice and would otherwise lie on the
        // grilled side.
        panBread->after(0.25s, [this] { panBread->setPicture(kGrilledBread); });
        panBread->run(sequence(flipOver(), call([this] {
                                   oilParticles->stop();
                                   panOil->run(fadeOut(10s));
                               })));
    };
    const auto bringTongs = [this] {
        ComeBowlEffect(*plate, frame.tableTop(kPlatePlace));
        ComeBowlEffect(*tongs, frame.tableTop(kTongsPlace));
    };
    // The flip starts at 3 s, plate and tongs set out at 4.5 s, and the arrow appears at 5.7 s,
    // after their 1 s jumps.
    run(sequence(wait(3s), call(flip), wait(1.5s), call(bringTongs), wait(1.2s),
                 call([this] { pointAbove(tongs->position); })));
}

// The tongs

void BruSchettaPart2::moveTongs() {
    // Loaded tongs are carried towards the plate. Empty ones follow the finger until their box
    // meets the grip rectangle, and from then on the first branch takes over.
    if (tongs->isLoaded()) {
        if (carry(*tongs, frame.stretched(kPlateRectangle))) serveBread();
        return;
    }
    tongs->position = touchPoint;
    if (tongs->boundingBox().intersects(frame.stretched(kGripRectangle))) {
        tongs->grip(*panBread);
        pointAbove(plate->position);
    }
}

void BruSchettaPart2::serveBread() {
    step = Step::done;
    TouchOff(2.5s);
    const auto putDown = [this] {
        tongs->open();
        // The slice hidden in dropBread returns here with the grilled picture, and is set in its
        // place anew because the toss had left it at the pan.
        plateBread->setPicture(kGrilledBread);
        plateBread->visible = true;
        plateBread->position = frame.tableTop(kBreadPlace);
        plateBread->run(jumpInPlace(0.5s, 70));
        praise(plateBread->position);
    };
    const auto finish = [this] {
        offerNext();
        TouchStatus(true);
        // Shifts the tongs at once by 900 design units, from x 728 to -172, which is beyond the
        // left edge.
        CommonExitEffect(*tongs, Side::left);
    };
    // The tongs take 0.5 s to reach the plate, and Next is offered 1 s after the bread is put
    // down.
    tongs->run(sequence(moveTo(0.5s, frame.stretched(kPlateRectangle.origin)), call(putDown),
                        wait(1s), call(finish)));
}

}  // namespace game
