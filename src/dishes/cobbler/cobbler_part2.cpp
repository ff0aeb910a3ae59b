/*
 * Cooks peaches in a pan by taking the player through lemon juice, sugar, peaches and stirring, in
 * that order. The touch handlers look up the tool of the current step through currentTool, and
 * carrying it to the pan starts that step's pouring routine. Each routine ends in handOver, which
 * praises, clears the old tool away, brings the next and asks for it. The step changes in the
 * middle of that, as the next tool comes in. The last step has no routine: the spatula's moves go
 * straight to Stirring.
 */
#include "dishes/cobbler/cobbler_part2.h"

#include "dishes/cobbler/cobbler_part3.h"
#include "dishes/shared/pouring.h"

namespace game {
namespace {

constexpr std::array kStages = {
    Stirring::Stage{50, "cobbler2_pan_ani1.png"},
    Stirring::Stage{100, "cobbler2_pan_ani2.png"},
    Stirring::Stage{250, "cobbler2_pan_ani3.png"},
};

// The box is written as a corner and the differences between corners: x runs from 215 to 467 and y
// from 685 to 786, which makes it 252 by 101.
constexpr Stirring::Recipe kCooking{
    .followBox = {{215, 685}, {467 - 215, 786 - 685}}, .stages = kStages, .wobblesFrom = 1};

}  // namespace

CobblerPart2::CobblerPart2() : StepScene(kStoveTable, CobblerPart3::createScene) {
    SoundChecking();
}

Stirring CobblerPart2::addSprites() {
    // The lemon layer starts transparent because pourOut takes it as the layer to fill, while
    // sugar and peaches start hidden. All three are children of the pan.
    panLemon = &addCentred(stove.pan, "cobbler2_pan_lemon.png", {.opacity = 0});
    panSugar = &addCentred(stove.pan, "cobbler2_pan_sugar.png", {.visible = false});
    panPeaches = &addCentred(stove.pan, "cobbler2_pan_peach.png", {.visible = false});

    lemonBowl = &addProp("brus2_bowl_back.png", frame.tableTop(kWaitingX, 487));
    lemonJuice = &fill(*lemonBowl, "brus2_bowl_oil.png", "brus2_bowl_front.png");
    // The stream is attached to the bowl, which tips by -50 in pourLemon. Its own angle of 50
    // cancels that, so the juice falls straight down.
    lemonStream = &addStream(*lemonBowl, kOilStream, {.at = {-64, 27}, .angle = 50});
    sugarBowl = &addProp("cobbler1_bowl1_back.png", frame.stretched(kWaitingX, 555));
    fill(*sugarBowl, "cobbler1_bowl1_sugar.png", "cobbler1_bowl1_front.png");
    spoon = &addProp("brus1_spoon.png", frame.stretched(kSpoonWaitsAt));
    spoonSugar = &fill(*spoon, "cobbler1_spoon1.png");
    peachPlate = &addProp("cobbler2_plate.png", frame.stretched(kWaitingX, 528));
    platePeaches = &fill(*peachPlate, "cobbler2_plate_peach.png");

    // The peaches are the sprite that stirring works on; lemon and sugar are passed as the layers
    // that go with them.
    return {*this, kCooking, *panPeaches, {panLemon, panSugar}};
}

Sprite* CobblerPart2::currentTool() const {
    switch (step) {
        case Step::unlit: break;
        case Step::lemon: return lemonBowl;
        case Step::sugar: return spoon;
        case Step::peaches: return peachPlate;
        case Step::stir: return &stirring.spatula;
    }
    // Reached while the stove is unlit, so callers that can run that early must check for null.
    return nullptr;
}

void CobblerPart2::onTouchesBegan() {
    // The touch that lights the stove is used up here; the return keeps it from also picking up a
    // tool.
    if (stove.light(touchPoint)) {
        step = Step::lemon;
        ComeBowlEffect(*lemonBowl, frame.tableTop(599, 487));
        after(1.2s, [this] {
            playVocla("add lemon juice in pan.mp3");
            pointAbove(lemonBowl->position);
        });
        return;
    }

    Sprite* tool = currentTool();
    if (!tool || !tool->holds(touchPoint)) return;
    // The later tools must pass isReady and are raised above the table while carried. The lemon
    // bowl skips both.
    if (step != Step::lemon) {
        if (!isReady(*tool)) return;
        tool->setZ(kCarriedZ);
    }
    pickUp(*tool);
    step == Step::stir ? stirring.startSound() : ArrowMove(frame.stretched(kPanHint));
    TapSound();
}

void CobblerPart2::onTouchesMoved() {
    if (!isDragging) return;
    if (step == Step::stir) return stirring.stir(touchPoint, stirring.spatula);
    // Nothing more happens until the tool has been carried into the pan's rectangle.
    if (!carry(*currentTool(), frame.tableTop(kPanRectangle))) return;
    if (step == Step::lemon) return pourLemon();

    // Touches stay off through the whole routine, and its ask callback turns them on again. The
    // lemon step blocks them for a fixed time instead.
    TouchStatus(false);
    currentTool()->opacity = kUsed;
    step == Step::sugar ? spoonSugarIn() : slidePeachesIn();
}

void CobblerPart2::onTouchesEnded() {
    if (!letGo()) return;
    TouchOff(0.7s);
    // The spatula stays where it was let go, and the pan's movement and the sound stop. Any other
    // tool jumps back home, and the pointer returns to it.
    if (step == Step::stir) {
        panPeaches->stopActions();
        stirring.stopSound();
    } else {
        currentTool()->run(sequence(jumpBack(homePosition), wait(0.2s)));
        after(0.5s, [this] { pointAbove(homePosition); });
    }
}

void CobblerPart2::handOver(std::function<void()> leave, std::function<void()> bringNext,
                            std::function<void()> ask) {
    DelaySound(SoundKind::stopAll);
    praise(stove.starsPlace());
    // Counted from the praise, leave runs at 1.2 s, bringNext at 2.4 s and ask at 3.6 s. The
    // sequence belongs to the scene and not to the tool, so the tool's own actions can go on
    // beside it.
    run(sequence(wait(1.2s), call(std::move(leave)), wait(1.2s), call(std::move(bringNext)),
                 wait(1.2s), call(std::move(ask))));
}

void CobblerPart2::pourLemon() {
    TouchOff(4.5s);
    const auto bringSugar = [this] {
        // Until this runs, currentTool still gives the lemon bowl.
        step = Step::sugar;
        ComeBowlEffect(*sugarBowl, frame.stretched(613, 555));
        ComeBowlEffect(*spoon, frame.stretched(kSpoonComesTo));
    };
    const auto ask = [this] {
        playVocla("add sugar.mp3");
        pointAbove(spoon->position);
    };
    lemonBowl->run(sequence(
        pourOut(frame.tableTop(344, 816), -50, *lemonJuice, *lemonStream, *panLemon),
        call([=, this] {
            // The callbacks are captured by copy, since pourLemon has long returned when this
            // action runs.
            handOver([this] { CommonExitWithEffect(*lemonBowl, Side::top); }, bringSugar, ask);
        }),
        straightenUp()));
}

void CobblerPart2::spoonSugarIn() {
    const auto bringPeaches = [this] {
        step = Step::peaches;
        ComeBowlEffect(*peachPlate, frame.stretched(618, 528));
    };
    const auto ask = [this] {
        pointAbove(peachPlate->position);
        TouchStatus(true);
        playVocla("add peach slices.mp3");
    };
    spoon->run(sequence(
        spoonIn(*spoon, *spoonSugar, *panSugar, frame.tableTop(318, 711), frame), call([=, this] {
            // The sugar bowl is what leaves here; the spoon's own motion is left to spoonIn.
            handOver([this] { CommonExitWithEffect(*sugarBowl, Side::right); }, bringPeaches, ask);
        })));
}

void CobblerPart2::slidePeachesIn() {
    const auto slide = [this] {
        playVocla("whoo_came.mp3");
        // The target is in the plate's own coordinates, so the peaches slide along the tilted
        // plate. They vanish as the pan's peaches appear, which makes the two sprites look like
        // one.
        platePeaches->run(sequence(moveTo(0.5s, {-5, 110}), hide(), call([this] {
                                       panPeaches->visible = true;
                                       CommonExitWithEffect(*peachPlate, Side::top);
                                   })));
    };
    const auto bringSpatula = [this] {
        step = Step::stir;
        ComeBowlEffect(stirring.spatula, frame.tableTop(339, 700));
    };
    const auto ask = [this] {
        TouchStatus(true);
        playVocla("mix it well and cook it for sometime.mp3");
    };
    // The slide starts after 1 s and takes 0.5 s; the wait of 1.3 s covers it, so handOver begins
    // at 2.3 s. The plate has already been sent off by then, which is why leave is empty, though
    // its 1.2 s still passes.
    peachPlate->run(sequence(together(moveTo(0.5s, frame.tableTop(416, 744)), turnTo(0.5s, -50)),
                             wait(0.5s), call(slide), wait(1.3s),
                             call([=, this] { handOver([] {}, bringSpatula, ask); })));
}

}  // namespace game
