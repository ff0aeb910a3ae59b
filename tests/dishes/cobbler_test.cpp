/*
 * Cooks the peach cobbler from the batter to the photo on every screen shape, and then tries
 * single rules of the stirring, the swipe and the oven on one screen. Ingredients are rows of a
 * table that `add` plays one after another, and `stir` finishes each mixture. The oven goes
 * through fixed stages: dish in, door shut, power on, both knobs set, baking, power off and door
 * open. Times are taken from the touch that causes a sound or a picture, mostly one frame before
 * the check.
 */
#include "dishes/cobbler/cobbler_part1.h"
#include "dishes/cobbler/cobbler_part2.h"
#include "dishes/cobbler/cobbler_part4.h"
#include "harness/cooking.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kSpatula = "brus1_spatula.png";
constexpr std::string_view kStirringSpatula = "brus1_spatula1.png";
constexpr std::string_view kSpoon = "brus1_spoon.png";
constexpr std::string_view kRawCobbler = "cobbler3_bowl_before2.png";
constexpr std::string_view kBakedCobbler = "cobbler3_bowl_after.png";
constexpr std::string_view kServer = "cobbler4_spatula.png";

// Places by the table-top rule.
constexpr Vec2 kBowl{363, 450};
constexpr Vec2 kPan{290, 630};
// Where the stirring circles. It lies higher and further right than the place for pouring, (430,
// 560) against (363, 450), and the pan has such a pair too.
constexpr Vec2 kOverBowl{430, 560};
constexpr Vec2 kOverPan{340, 735};
constexpr Vec2 kOvenDoor{370, 636};
constexpr Vec2 kPowerButton{650, 771};
constexpr Vec2 kTimerKnob{260, 515};
constexpr Vec2 kHeatKnob{510, 515};

/// The sounds of a drop: its own, then stars and praise, then what follows.
std::vector<Note> praised(std::vector<Note> sounds, Seconds stars, const std::vector<Note>& then) {
    // Both notes share one time, and `then` is appended as it is, so its times also count from the
    // drop.
    sounds.insert(sounds.end(), {{"particle.mp3", stars}, {"praise", stars}});
    sounds.insert(sounds.end(), then.begin(), then.end());
    return sounds;
}

/// The same for the deed that ends a step: Next comes with stars and praise of its own.
std::vector<Note> finished(std::vector<Note> sounds, Seconds stars, Seconds next) {
    // With no sounds of its own, stars at 0 s and Next at 2 s, it yields four notes: particle and
    // praise at 0 s, and both again at 2 s.
    return praised(praised(std::move(sounds), stars, {}), next, {});
}

/// One ingredient. Its times count from the drop.
struct Addition {
    std::string name;
    std::string_view tool;
    // The picture in the bowl or pan that must be absent before the drop and show after it.
    std::string_view layer;
    // How long after the drop the pouring is photographed.
    Seconds midPour;
    std::vector<Note> sounds;
    // May lie before the next voice: the lemon gives the input back at 4.5 s, and its voice comes
    // at 6.2 s.
    Seconds inputBack;
};

struct Mixture {
    // Counted from the very first stir, not from the picture before.
    int stirs;
    std::string_view picture;
};

class Cobbler : public DishTest {
protected:
    void look(const std::string& name) { player.screenshot("cobbler_" + name); }

    /// When the touch that was just made happened.
    Seconds lastFrame() const { return player.now() - director().frameInterval(); }

    void waitForInput() {
        player.waitUntil([this] { return player.hasInput(); }, "the input");
    }

    // A tool is in sight while it still travels, and cannot be picked up then. So three things are
    // awaited in turn: its picture, the end of its motion and the input.
    void waitUntilLanded(std::string_view tool) {
        player.waitFor(tool);
        player.waitUntil([&] { return !player.find(tool).isBusy(); }, "its landing");
        waitForInput();
    }

    void add(const Addition& row, Vec2 target) {
        SCOPED_TRACE(row.name);
        waitUntilLanded(row.tool);
        player.wait(0.3s);
        look(row.name + "_waits");
        missWith(row.tool);
        // The miss must not have poured anything.
        EXPECT_FALSE(player.sees(row.layer));

        const Seconds dropped = drop(row.tool, target);
        player.wait(row.midPour);
        look(row.name + "_pours");
        // The input is timed before the sounds are checked, because it can come back before the
        // last of them.
        waitForInput();
        EXPECT_THAT(player.now() - dropped, about(row.inputBack));
        expectHeard(dropped, row.sounds);
        EXPECT_TRUE(player.sees(row.layer));
        EXPECT_THAT(player.loops(), IsEmpty());
    }

    /// Stirs to the end, letting go once on the way.
    void stir(Vec2 around, std::initializer_list<Mixture> mixtures) {
        waitUntilLanded(kSpatula);
        EXPECT_FALSE(player.sees(kHand));
        player.press(player.placeOf(kSpatula));
        // These 20 stirs must still count after the finger has let go.
        circle(around, 20);
        player.lift();
        EXPECT_THAT(player.loops(), IsEmpty());
        player.wait(1s);
        EXPECT_FALSE(player.sees(kHand));

        player.press(player.placeOf(kStirringSpatula));
        int stirs = 20;
        Seconds lastStir{};
        for (const auto& [due, picture] : mixtures) {
            // Leaves one stir for the move below. From 20 to the picture at 50 that is 50 - 1 - 20
            // = 29, and from there to the one at 100 it is 49. `exchange` hands out the old count
            // while it stores the new one.
            circle(around, due - 1 - std::exchange(stirs, due));
            EXPECT_FALSE(player.sees(picture)) << picture;
            EXPECT_THAT(player.loops(), ElementsAre("stir_1.mp3"));
            // Noted before the move, which lets a frame pass. After the loop it holds the stir
            // that brought the last picture, so the list of mixtures must not be empty.
            lastStir = player.now();
            player.move(around);
            EXPECT_TRUE(player.sees(picture)) << picture;
            player.screenshot(picture.substr(0, picture.find('.')));
        }
        player.lift();
        expectHeard(lastStir, finished({}, 0s, 2s));
        EXPECT_FALSE(player.sees(kSpatula));
    }

    void mixBatter() {
        const Addition additions[] = {
            {"flour", "cobbler1_flour1.png", "cobbler1_bowl_flour.png", 2.2s,
             praised({{"add_powder.mp3", 1s}}, 3.3s, {{"add salt.mp3", 5.7s}}), 6.9s},
            {"salt", "cobbler1_salt1.png", "cobbler1_bowl_salt.png", 1.3s,
             praised({{"add_powder.mp3", 0.5s}, {"add_powder.mp3", 1s}}, 1.7s,
                     {{"add sugar.mp3", 2.9s}}),
             4.1s},
            {"sugar", kSpoon, "cobbler1_bowl_sugar.png", 1.4s,
             praised({{"whoo_came.mp3", 1s}}, 2.3s, {{"add milk.mp3", 4.7s}}), 5.9s},
            {"milk", "cobbler1_milk1.png", "cobbler1_bowl_milk.png", 2.2s,
             praised({{"pour_milk.mp3", 1s}}, 3.3s, {{"add an egg.mp3", 5.7s}}), 6.9s},
            {"egg", "egg.png", "cobbler1_egg4.png", 2.45s,
             praised({{"crack_egg.mp3", 2.2s}}, 2.6s, {{"add baking powder.mp3", 2.6s}}), 2.6s},
            {"powder", "cobbler1_baking_powder.png", "cobbler1_bowl_baking.png", 2.2s,
             praised({{"add_powder.mp3", 1s}}, 3.3s, {{"mix it well.mp3", 5.7s}}), 5.8s},
        };
        // The rows stand in the order in which the game asks, and each one's last sound announces
        // the next.
        for (const Addition& row : additions) add(row, frame.tableTop(kBowl));
        stir(frame.tableTop(kOverBowl), {{50, "cobbler1_bowl_ani1.png"},
                                         {100, "cobbler1_bowl_ani2.png"},
                                         {150, "cobbler1_bowl_ani3.png"},
                                         {200, "cobbler1_bowl_ani4.png"},
                                         {250, "cobbler1_bowl_ani5.png"}});
        // The mixed batter replaces the single ingredients, so none of their pictures may be left
        // over it.
        for (const Addition& row : additions) EXPECT_FALSE(player.sees(row.layer)) << row.name;
    }

    void fillPan() {
        look("stove");
        // Lights the stove, without which the lemon is not asked for.
        tapAtHand();
        expectHeard(lastFrame(), {{"add lemon juice in pan.mp3", 1.2s}});

        const Addition additions[] = {
            {"lemon", "brus2_bowl_back.png", "cobbler2_pan_lemon.png", 1.7s,
             praised({{"pour_milk.mp3", 1s}}, 2.6s, {{"add sugar.mp3", 6.2s}}), 4.5s},
            {"pan_sugar", kSpoon, "cobbler2_pan_sugar.png", 1.4s,
             praised({{"whoo_came.mp3", 1s}}, 2.3s, {{"add peach slices.mp3", 5.9s}}), 5.9s},
            {"peaches", "cobbler2_plate.png", "cobbler2_pan_peach.png", 1.4s,
             praised({{"whoo_came.mp3", 1s}}, 2.3s,
                     {{"mix it well and cook it for sometime.mp3", 5.9s}}),
             5.9s},
        };
        for (const Addition& row : additions) add(row, frame.tableTop(kPan));
    }

    void cookPeaches() {
        fillPan();
        // The last picture takes 150 stirs more than the second, not 50 as in the bowl.
        stir(frame.tableTop(kOverPan), {{50, "cobbler2_pan_ani1.png"},
                                        {100, "cobbler2_pan_ani2.png"},
                                        {250, "cobbler2_pan_ani3.png"}});
        EXPECT_FALSE(player.sees("cobbler2_pan_sugar.png"));
    }

    void pourBatter() {
        // The time is counted from the start of the step, and its fade has already passed.
        EXPECT_THAT(player.waitToHear("add flour better in bowl.mp3"), about(1.2s - kFade));
        // The only ingredient of this step, so its drop also ends the step: stars at 2.6 s, and
        // Next with its own at 5 s.
        add({"batter", "cobbler3_bowl1_back.png", "cobbler3_bowl_better.png", 1.7s,
             finished({{"pour_milk.mp3", 1s}}, 2.6s, 5s), 4.5s},
            frame.stretched(400, 470));
        look("batter_poured");
    }

    /// Taps where the hand shows, and expects it to ask for the next tap after a while.
    void tapOn(Seconds handBack) {
        tapAtHand();
        EXPECT_THAT(waitForTapHand(), about(handBack));
    }

    Seconds waitForTapHand() {
        // The hand taps by switching between two pictures, and either one means that it is there.
        return player.waitUntil(
            [this] { return player.sees(kTapHand) || player.sees("Indication_Hand_Anim_2.png"); },
            "the tapping hand");
    }

    void swipeIn() {
        const Vec2 dish = player.placeOf(kRawCobbler);
        // Three up in a single move is enough for a swipe. Two is not, as one of the tests below
        // shows.
        player.drag(dish, dish + Vec2{0, 3}, 1);
    }

    /// From the cobbler on the table to the panel with the two knobs.
    void switchOvenOn() {
        swipeIn();
        player.waitFor(kTapHand);
        look("oven_open");
        // This tap shuts the door.
        tapOn(1s);
        look("oven_shut");
        // This one switches the oven on, which starts its loop and brings up the panel.
        tapAtHand();
        EXPECT_THAT(player.waitFor("oven_indication.png"), about(1.5s));
        EXPECT_THAT(player.loops(), ElementsAre("oven_work.mp3"));
        look("oven_panel");
    }

    /// A finger to the right of and below where it came down always turns a knob. Returns the time
    /// of the last move.
    Seconds turn(Vec2 knob, int moves) {
        waitForInput();
        const Seconds pressed = player.now();
        player.drag(frame.tableTop(knob), frame.tableTop(knob + Vec2{60, -60}), moves);
        // The press takes the first frame, so the last of 27 moves happens 27 frames after it.
        return pressed + moves * director().frameInterval();
    }

    /// The angles of the small timer and heat knobs on the oven.
    std::vector<float> ovenKnobs() const {
        // Relies on the timer coming before the heat among the nodes. `at` throws if there are
        // fewer than two knobs.
        const auto knobs = player.findAll("button1.png");
        return {knobs.at(0)->angle, knobs.at(1)->angle};
    }

    void bake() {
        EXPECT_THAT(player.waitToHear("now baked it in oven.mp3"), about(1s - kFade));
        player.wait(0.3s);
        look("oven_waits");
        switchOvenOn();
        // A move turns a knob by 10 degrees, so the timer needs 27 moves for its 270 and the heat
        // below needs 18 for its 180.
        turn(kTimerKnob, 27);
        player.wait(0.7s);
        look("oven_timer");
        // Baking starts with the last move of the second knob, so its times count from there.
        const Seconds set = turn(kHeatKnob, 18);
        player.wait(set + 3.5s - player.now());
        // About half of 255, so the baked picture is halfway through fading in over the raw one.
        EXPECT_NEAR(player.find(kBakedCobbler).opacity, 128, 2);
        look("oven_bakes");
        // Together with the 3.5 s above this makes 5.7 s from the last turn of the knob.
        EXPECT_THAT(waitForTapHand(), about(2.2s));
        look("oven_done");

        // Switches the oven off, which must end its loop before the door can be opened.
        tapOn(1s);
        EXPECT_THAT(player.loops(), IsEmpty());
        look("oven_off");
        EXPECT_FALSE(player.sees(kNext));
        tapAtHand();
        // The stars for the dish and those for Next fall on the same moment here, so each sound is
        // expected twice at 0.5 s.
        expectHeard(lastFrame(), finished({{"oven_open.mp3", 0s}}, 0.5s, 0.5s));
        player.wait(2s);
        look("oven_out");
    }

    void serve() {
        EXPECT_THAT(player.waitFor(kHand), about(1.2s - kFade));
        look("serve_waits");
        missWith(kServer);
        const Vec2 plate = frame.stretched(354, 438);
        Seconds dropped = drop(kServer, plate);
        player.wait(1.4s);
        look("serve_slides");
        waitForInput();
        EXPECT_THAT(player.now() - dropped, about(3s));
        expectHeard(dropped, praised({{"whoo_came.mp3", 0.5s}}, 1.5s, {}));
        // The first serving fills half of the plate's picture, and the second makes it whole.
        EXPECT_EQ(player.find("cobbler4_plate_inside.png").scale.x, 0.5f);
        look("serve_half");

        dropped = drop(kServer, plate);
        expectHeard(dropped, finished({{"whoo_came.mp3", 0.5s}}, 1.5s, 2s));
        EXPECT_EQ(player.find("cobbler4_plate_inside.png").scale.x, 1);
        EXPECT_FALSE(player.sees(kServer) || player.sees("cobbler4_bowl_back.png"));
    }

    template <class Step>
    void startAt() {
        player.jumpTo(Step::createScene, kCobbler);
        player.waitForScreen<Step>();
    }

    // The line must be the one the steps use for their table, or the places above are off on tall
    // and wide screens.
    const DesignFrame frame{305};
};

INSTANTIATE_TEST_SUITE_P(, Cobbler, allScreens(), screenName);

TEST_P(Cobbler, PlaysFromTheChooserToThePhoto) {
    player.goToChooser();
    player.choose(kCobbler);
    player.waitUntil([] { return director().isFading(); }, "the fade");
    EXPECT_THAT(player.waitToHear("add flour in bowl.mp3"), about(1s));
    mixBatter();
    // The two loaders take turns from step to step. After the last step there is only the banner.
    pressNext({"loadChartboost", "showAd"});
    cookPeaches();
    pressNext({"loadAdmob", "showAd"});
    pourBatter();
    pressNext({"loadChartboost", "showAd"});
    bake();
    pressNext({"loadAdmob", "showAd"});
    serve();
    pressNext({"showAd"});
    EXPECT_TRUE(player.sees("plate_cobbler.png"));
    eatAndPhotograph("cobbler");
}

TEST_P(Cobbler, AStirCountsWhereverTheSpatulaGoesInThePan) {
    startAt<CobblerPart2>();
    fillPan();
    player.press(player.placeOf(kSpatula));
    for (const Vec2 corner : {Vec2{216, 686}, {216, 785}, {466, 785}, {466, 686}}) {
        // Four corners with 25 moves each make 100, just the count the second picture needs, so a
        // single move that is not counted fails the test. The half unit up and down keeps the
        // finger from standing still.
        for (int i = 0; i < 25; ++i)
            player.move(frame.tableTop(corner + Vec2{0, i % 2 ? 0.5f : 0}));
    }
    EXPECT_TRUE(player.sees("cobbler2_pan_ani2.png")) << "fewer than 100 stirs have counted";
}

/// What does not depend on the shape of the screen.
using CobblerRules = Cobbler;
// On this screen a table-top place is also the place on the screen, so the tests below use the
// constants without `frame`.
INSTANTIATE_TEST_SUITE_P(, CobblerRules, testing::Values(kTablet), screenName);

TEST_P(CobblerRules, OnlyTheSpoonCarriesSugarAndTheEggHasItsOwnTarget) {
    startAt<CobblerPart1>();
    for (const std::string_view tool : {"cobbler1_flour1.png", "cobbler1_salt1.png"}) {
        waitUntilLanded(tool);
        drop(tool, kBowl);
    }
    waitUntilLanded(kSpoon);
    // Starts on the sugar bowl, beside the spoon.
    player.drag({530, 500}, kBowl);
    EXPECT_TRUE(player.hasInput()) << "the sugar bowl was carried";
    for (const std::string_view tool : {kSpoon, std::string_view("cobbler1_milk1.png")}) {
        waitUntilLanded(tool);
        drop(tool, kBowl);
    }

    waitUntilLanded("egg.png");
    player.press(player.placeOf("egg.png"));
    player.move({280, 470});
    EXPECT_TRUE(player.hasInput()) << "the egg was taken where the others pour";
    // Further right at the same height, where the egg's own target lies.
    player.move({400, 470});
    EXPECT_FALSE(player.hasInput());
}

TEST_P(CobblerRules, OnlyAnUpwardMoveAfterATouchOnTheDishSwipesItIn) {
    startAt<CobblerPart4>();
    const Vec2 dish = player.placeOf(kRawCobbler);
    // A long upward move, but no touch has been on the dish yet, so it must stay where it is.
    player.drag({700, 100}, {700, 900});
    // Too short, downward and sideways: none of the three is a swipe, yet each one touches the
    // dish.
    for (const Vec2 way : {Vec2{0, 2}, {0, -100}, {200, 0}}) player.drag(dish, dish + way);
    player.wait(1s);
    EXPECT_EQ(player.placeOf(kRawCobbler), dish);

    // The lifted finger has left the swipe armed for any other.
    player.drag({700, 100}, {700, 900});
    // The same drag did nothing at the start of the test. Now it moves the dish, because the dish
    // has been touched in between.
    player.wait(0.6s);
    EXPECT_NEAR(player.placeOf(kRawCobbler).y, 619, 0.1);
    EXPECT_FALSE(player.sees(kHand));
}

TEST_P(CobblerRules, AKnobTurnsToTheRightAndThenDown) {
    startAt<CobblerPart4>();
    switchOvenOn();
    // Each push starts from the knob again, with the finger still down since the press.
    const auto push = [this](Vec2 way, int moves) {
        player.slide(kHeatKnob, kHeatKnob + way, moves);
    };
    player.press(kHeatKnob);
    push({-50, -50}, 5);
    EXPECT_THAT(ovenKnobs(), ElementsAre(0, 0));
    push({50, 50}, 12);
    // At 10 degrees a move, 12 moves would make 120, but moving right and up turns the knob no
    // further than 90. From there on it takes a downward move, and two of them add 20.
    EXPECT_THAT(ovenKnobs(), ElementsAre(0, 90));
    push({50, -50}, 2);
    EXPECT_THAT(ovenKnobs(), ElementsAre(0, 110));
    player.lift();

    // A touch that begins anywhere goes on turning it, up to its star and no further.
    player.drag({700, 200}, {700, 100}, 90);
    EXPECT_THAT(ovenKnobs(), ElementsAre(0, 180));
    EXPECT_EQ(player.findAll("oven_indication.png").size(), 1) << "only the timer still asks";
}

TEST_P(CobblerRules, TheKnobsWorkInEitherOrderAndBakingStartsOnce) {
    startAt<CobblerPart4>();
    switchOvenOn();
    turn(kHeatKnob, 18);
    turn(kHeatKnob, 18);
    // One move short of the 27 that the timer needs, so the oven has to go on waiting.
    turn(kTimerKnob, 26);
    player.wait(3s);
    EXPECT_FALSE(player.sees(kBakedCobbler));

    // The move that completes the second knob, and with it the start of the baking.
    const Seconds set = turn(kTimerKnob, 1);
    // Turning on must neither start the baking again nor bring more stars.
    for (const Vec2 knob : {kTimerKnob, kHeatKnob}) turn(knob, 10);
    waitForTapHand();
    EXPECT_THAT(player.now() - set, about(5.7s));
    player.wait(3s);
    expectHeard(set, praised({}, 0.3s, {}));
    // The timer has run back to zero by the end, while the heat stays where it was set.
    EXPECT_THAT(ovenKnobs(), ElementsAre(testing::FloatNear(0, 0.1f), 180));
}

TEST_P(CobblerRules, TapsOutOfTurnDoNothingAtTheOven) {
    // The door is tapped above the dish and the panel's knobs, which take touches of their own.
    static constexpr Vec2 kDoorTop = kOvenDoor + Vec2{0, 150};
    const auto expectDeaf = [this](std::initializer_list<Vec2> places, std::string_view when) {
        // With the input off every tap would be silent, so the silence below counts only once it
        // is back on.
        waitForInput();
        // A tap that does something makes a sound, so an empty record means that nothing was
        // accepted.
        player.record.sounds.clear();
        for (const Vec2 place : places) player.tap(place);
        EXPECT_THAT(player.record.sounds, IsEmpty()) << when;
    };
    startAt<CobblerPart4>();
    expectDeaf({kDoorTop, kPowerButton, kTimerKnob}, "on the table");
    swipeIn();
    expectDeaf({kPowerButton}, "with the door open");
    player.tap(kDoorTop);
    expectDeaf({kDoorTop, kTimerKnob}, "with the door shut");
    player.tap(kPowerButton);
    waitForInput();
    // The small knobs on the oven are deaf as well, since only those on the panel can be turned.
    expectDeaf({player.placeOf("button1.png"), kDoorTop, kPowerButton}, "while the panel comes up");
    player.waitFor("oven_indication.png");
    turn(kTimerKnob, 27);
    turn(kHeatKnob, 18);
    player.waitFor(kBakedCobbler);
    expectDeaf({kDoorTop, kPowerButton, kHeatKnob}, "while it bakes");
    player.waitFor(kTapHand);
    // The door stays shut until the power is off.
    expectDeaf({kDoorTop}, "while it is on");
    player.tap(kPowerButton);
    expectDeaf({kPowerButton}, "once it is off");
    player.tap(kDoorTop);
    player.waitFor(kNext);
    expectDeaf({kDoorTop, kPowerButton}, "once the cobbler is out");
}

}  // namespace
}  // namespace game::test
