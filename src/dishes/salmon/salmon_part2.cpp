/*
 * Plays the frying of three pieces of fish as a chain of steps: the stove is lit, butter, fish,
 * juice and zest go into the pan, and the pieces are lifted one by one onto the serving plate. The
 * step decides what a drop starts, and tool is the sprite that may be picked up; begin sets both.
 * A drop clears tool and starts a timed sequence, which leads to the next tool. Pieces, layouts
 * and visits share one index, so a piece's sprites and delays stay matched.
 */
#include "dishes/salmon/salmon_part2.h"

#include "dishes/salmon/salmon_plate.h"
#include "dishes/shared/pouring.h"
#include "screens/eating_screen.h"

namespace game {
namespace {

struct PieceLayout {
    Vec2 inPan;
    Vec2 onServingPlate;
    Seconds slidesAfter;
    Seconds flipsAfter;
    Seconds brownsAfter;
};

// The order must match kPiecesOnPlate, since addPieces uses one index for both. The places on the
// serving plate are filled in the order of serving instead.
constexpr std::array kPieces = {
    PieceLayout{{338, 147}, {154, 104}, 0.12s, 0.1s, 0.25s},
    PieceLayout{{449, 101}, {312, 126}, 0.14s, 0.25s, 0.5s},
    PieceLayout{{286, 82}, {269, 76}, 0.16s, 0.5s, 0.75s},
};

// The second number is an index into pieces and must stay below 3. The juice goes to piece 0, then
// 2, then 1.
constexpr std::array kJuiceVisits = {Visit{{297, 821}, 0}, Visit{{247, 737}, 2},
                                     Visit{{429, 751}, 1}};
constexpr std::array kZestVisits = {Visit{{450, 820}, 1}, Visit{{319, 830}, 0},
                                    Visit{{272, 810}, 2}};

// Where a drop starts, relative to the spoon. The fall moves the drop, so dripJuice puts it back
// here before each one.
constexpr Vec2 kDropOnSpoon{16, -14};
constexpr Vec2 kPickerPlace{607, 375};                // Table-top.
constexpr Vec2 kStarsPlace{246, 581};                 // Stretched.
constexpr Rect kServingSquare{{621, 622}, {10, 10}};  // Stretched.

// The four moves add up to zero, so a piece is back in its place every 4 s and does not drift
// however long it fries.
Action sizzling() {
    return forever(
        sequence(moveBy(1s, {-5, 0}), moveBy(1s, {5, 0}), moveBy(1s, {0, -5}), moveBy(1s, {0, 5})));
}

}  // namespace

salmonPart2::salmonPart2() : StepScene(kStoveTable, EatingScreen::createScene) {
    SoundChecking();
    addSprites();
    // Must follow addSprites, because it hangs sprites on fishPlate and servingPlate.
    addPieces();
}

void salmonPart2::addSprites() {
    const auto addWaiting = [this](std::string_view picture, float y, float size = 1) {
        return &addProp(picture, frame.tableTop(kWaitingX, y), {.scale = size});
    };
    panButter = &addSprite(stove.pan, "salmon2_butter1.png", {.at = {350, 103}, .visible = false});
    butterPlate = addWaiting("salmon2_plate.png", 491);
    butterPiece = addWaiting("salmon2_plate_butter.png", 489);
    fishPlate = addWaiting("salmon1_plate.png", 489, 0.6f);

    lemonBowl = addWaiting("salmon2_bowl_back_shadow.png", 517);
    fill(*lemonBowl, "salmon2_bowl1_lemon.png", "salmon2_bowl_front.png");
    spoon = addWaiting("cobbler1_spoon.png", 609);
    fill(*spoon, "salmon2_spoon1.png");
    lemonDrop = &addSprite(*spoon, "lemon_drop.png", {.at = kDropOnSpoon, .visible = false});

    zestPlate = addWaiting("salmon2_plate.png", 517);
    zestPlateContent = &fill(*zestPlate, "salmon2_plate_zest.png");
    zestParticles = &addSpray(*zestPlate, {"lemon.plist", {96, 87}, 60});

    servingPlate = addWaiting("salmon1_plate.png", 517, 0.65f);
    picker = &Tongs::addTo(*this, 0.85f, "salmon2_plate_fish.png", {51, 18});
}

void salmonPart2::addPieces() {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Sprite& panFish = addSprite(stove.pan, "salmon1_fish1.png",
                                    {.at = kPieces[i].inPan, .scale = 0.6f, .visible = false});
        panFish.run(sizzling());
        // Both layers are hung on the pan sprite, so they move with it. The juice is switched by
        // visibility, the zest by opacity because it fades in.
        pieces[i] = {
            .panFish = &panFish,
            .juiceLayer = &addCentred(panFish, "salmon2_lemon_juice.png", {.visible = false}),
            .zestLayer = &addCentred(panFish, "salmon2_fish_zest.png", {.opacity = 0}),
            .plateFish = &addSprite(*fishPlate, "salmon1_fish1.png", {.at = kPiecesOnPlate[i]}),
            .servedFish = &addSprite(*servingPlate, "salmon2_plate_fish.png",
                                     {.at = kPieces[i].onServingPlate, .visible = false}),
        };
    }
}

void salmonPart2::begin(Step newStep, Sprite* next) {
    step = newStep;
    tool = next;
}

void salmonPart2::DelayVocal(std::string_view voice, const Node& pointedAt) {
    playVocla(voice);
    pointAbove(pointedAt.position);
}

void salmonPart2::onTouchesBegan() {
    // Until the stove is lit tool is null, so no ingredient can be picked.
    if (stove.light(touchPoint)) {
        begin(Step::butter, butterPiece);
        for (Sprite* each : {butterPiece, butterPlate})
            ComeBowlEffect(*each, frame.tableTop(620, 489));
        after(1.2s, [this] { DelayVocal("add butter in pan.mp3", *butterPlate); });
    } else if (tool && tool->holds(touchPoint)) {
        pickUp(*tool);
        TapSound();
        // A picker let go on the way keeps its fish, so picking it up again points straight at the
        // serving plate.
        picker->isLoaded() ? pointAbove(servingPlate->position)
                           : ArrowMove(frame.tableTop(262, 688));
    }
}

void salmonPart2::onTouchesMoved() {
    if (!isDragging) return;
    if (step == Step::serve) return movePicker();
    if (!carry(*tool, frame.stretched(kPanRectangle))) return;

    tool = nullptr;
    switch (step) {
        case Step::butter: return meltButter();
        case Step::fish: return addFish();
        case Step::juice: return dripJuice();
        // Only zest is left here: serve has returned above, and in unlit and done there is no tool
        // to drag.
        default: return addZest();
    }
}

void salmonPart2::onTouchesEnded() {
    // After a drop tool is null, so the lines below depend on letGo returning false then.
    if (!letGo()) return;
    TouchOff(0.9s);
    tool->run(jumpBack(homePosition));
    after(0.5s, [this] { pointAbove(homePosition); });
}

void salmonPart2::meltButter() {
    TouchOff(1.5s);
    const auto land = [this] {
        panButter->visible = true;
        ComeBowlEffect(*butterPlate, frame.tableTop(kWaitingX, 611));
    };
    const auto melt = [this] {
        begin(Step::fish, fishPlate);
        panButter->run(animate({"salmon2_butter2.png", "salmon2_butter3.png", "salmon2_butter4.png",
                                "salmon2_butter5.png"},
                               0.2s));
        praise(frame.stretched(kStarsPlace));
        ComeBowlEffect(*fishPlate, frame.tableTop(599, 487));
        after(1.3s, [this] { DelayVocal("add salmon in pan and fry it.mp3", *fishPlate); });
    };
    butterPiece->run(sequence(tossOnto(*panButter), hide(), call(land), wait(0.5s), call(melt)));
}

void salmonPart2::addFish() {
    TouchOff(1.5s);
    const auto slideOff = [this] {
        playVocla("whoo_came.mp3");
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The places are relative to the plate, on which these pieces hang. Each pan piece is
            // shown only once its counterpart on the plate is hidden.
            pieces[i].plateFish->run(sequence(
                wait(kPieces[i].slidesAfter), together(moveTo(1s, {-84, 180}), turnBy(1s, -360)),
                hide(), call([this, i] { pieces[i].panFish->visible = true; })));
        }
    };
    const auto bringLemon = [this] {
        begin(Step::juice, spoon);
        praise(frame.stretched(kStarsPlace));
        ComeBowlEffect(*lemonBowl, frame.tableTop(617, 517));
        ComeBowlEffect(*spoon, frame.tableTop(667, 609));
        after(1.3s, [this] { DelayVocal("add lemon juice.mp3", *lemonBowl); });
    };
    fishPlate->run(
        sequence(together(moveTo(1s, frame.tableTop(423, 728)), turnTo(1s, -50)), call(slideOff)));
    // Runs beside the sequence above. The last piece lands at 1 + 0.16 + 1 = 2.16 s, so a wait of
    // 3.16 s keeps the plate tilted for 1 s more. If a slide gets longer, this wait must grow with
    // it. The lemon follows at 4.16 s, and until then there is no tool to pick.
    fishPlate->run(sequence(wait(3.16s), turnTo(0.5s, 0),
                            call([this] { CommonExitEffect(*fishPlate, Side::top); }), wait(0.5s),
                            call(bringLemon)));
}

void salmonPart2::dripJuice() {
    TouchStatus(false);
    std::vector<Action> round;
    for (const Visit& visit : kJuiceVisits) {
        const auto drip = [this, juice = pieces[visit.piece].juiceLayer] {
            lemonDrop->position = kDropOnSpoon;
            // The fall takes 0.5 s, as long as the wait after it, so the spoon moves on once the
            // drop is down and the juice shows.
            lemonDrop->run(sequence(show(), moveBy(0.5s, frame.stretched(0, -10)), hide(),
                                    call([juice] { juice->visible = true; })));
        };
        round.push_back(sequence(moveTo(0.5s, frame.tableTop(visit.spot)), call(drip), wait(0.5s)));
    }
    spoon->run(sequence(sequence(std::move(round)), call([this] { flipFish(); })));
}

void salmonPart2::flipFish() {
    CommonExitEffect(*spoon, Side::left);
    CommonExitEffect(*lemonBowl, Side::left);
    praise(frame.stretched(kStarsPlace));
    // The tool is set now, but the input stays off until 1.95 s: the plate sets out at 0.75 s, as
    // the last piece browns, and gets 1.2 s to arrive.
    begin(Step::zest, zestPlate);

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        piece.juiceLayer->run(sequence(wait(kPieces[i].flipsAfter), hide()));
        piece.panFish->run(sequence(wait(kPieces[i].flipsAfter), flipOver()));
        // Here piece refers to an element of the member array, not to a local copy, so it is still
        // valid when the timer fires. Browning follows 0.15 or 0.25 s after the flip begins.
        after(kPieces[i].brownsAfter,
              [&piece] { piece.panFish->setPicture("salmon1_fish_baked.png"); });
    }
    after(0.75s, [this] { ComeBowlEffect(*zestPlate, frame.tableTop(606, 520)); });
    after(1.95s, [this] {
        TouchStatus(true);
        DelayVocal("add lemon zest.mp3", *zestPlate);
    });
}

void salmonPart2::addZest() {
    TouchStatus(false);
    zestParticles->restart();
    // Three visits of 0.7 s take 2.1 s, so the heap is gone 0.4 s after the last one, while the
    // plate turns upright.
    zestPlateContent->run(fadeOut(2.5s));

    std::vector<Action> round;
    for (const Visit& visit : kZestVisits) {
        round.push_back(sequence(
            call([zest = pieces[visit.piece].zestLayer] { zest->run(fadeIn(0.2s)); }),
            together(turnTo(0.5s, -60), moveTo(0.5s, frame.tableTop(visit.spot))), wait(0.2s)));
    }
    const auto end = [this] {
        cutOff(*zestParticles);
        praise(frame.stretched(kStarsPlace));
    };
    const auto bringPicker = [this] {
        ComeBowlEffect(*servingPlate, frame.tableTop(623, 554));
        ComeBowlEffect(*picker, frame.tableTop(kPickerPlace));
    };
    const auto startServing = [this] {
        TouchStatus(true);
        begin(Step::serve, picker);
        pointAbove(picker->position);
    };
    zestPlate->run(sequence(sequence(std::move(round)), call(end), turnTo(0.5s, 0),
                            call([this] { CommonExitEffect(*zestPlate, Side::top); }), wait(1s),
                            call(bringPicker), wait(1.2s), call(startServing)));
}

void salmonPart2::movePicker() {
    picker->position = touchPoint;
    for (const Piece& piece : pieces) {
        const Rect grip{piece.panFish->worldPosition(), frame.stretched(15, 15)};
        if (picker->isLoaded() || !piece.panFish->visible ||
            !picker->boundingBox().intersects(grip)) {
            continue;
        }
        picker->grip(*piece.panFish);
        pointAbove(servingPlate->position);
    }
    // An empty picker does not get as far as carry, so it cannot be dropped on the plate.
    if (picker->isLoaded() && carry(*picker, frame.stretched(kServingSquare))) servePiece();
}

void salmonPart2::servePiece() {
    tool = nullptr;
    TouchOff(3.5s);
    const auto putDown = [this] {
        picker->open();
        // The first fish brought takes servedFish of piece 0, whichever pan piece it was, so the
        // plate fills in a fixed order.
        Sprite& served = *pieces[servedCount++].servedFish;
        served.visible = true;
        served.run(jumpInPlace(0.5s, 70));
        praise(servingPlate->position);
    };
    const auto goBack = [this] {
        ComeBowlEffect(*picker, frame.tableTop(kPickerPlace));
        // After the third piece tool stays null, so nothing more can be picked. Otherwise the
        // picker is the tool again at 1.5 s, while the input returns only at 3.5 s.
        if (servedCount == pieces.size()) {
            step = Step::done;
            return offerNext();
        }
        picker->opacity = kOpaque;
        tool = picker;
        after(1.3s, [this] { pointAbove(picker->position); });
    };
    picker->run(
        sequence(moveTo(0.5s, frame.stretched(728, 473)), call(putDown), wait(1s), call(goBack)));
}

}  // namespace game
