/*
 * Cooks the whole bruschetta as a child would, on every screen shape, and checks pictures, sounds
 * and times against the moment of each touch. The fixture's steps run in the order of the dish,
 * and each starts where the one before has left the game. An accepted deed switches the input off
 * for a while, so `hasInput` right after a touch tells whether the game took it. The later tests
 * jump straight to a step and look at single rules of tools and oil.
 */
#include <glm/geometric.hpp>

#include "dishes/bruschetta/bruschetta_part1.h"
#include "dishes/bruschetta/bruschetta_part2.h"
#include "harness/cooking.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kMixingBowl = "brus1_bowl_back.png";
constexpr std::string_view kSpatula = "brus1_spatula.png";
constexpr std::string_view kStirringSpatula = "brus1_spatula1.png";
constexpr std::string_view kBrush = "brus2_oil_brush.png";
constexpr std::string_view kOilBowl = "brus2_bowl_back.png";
constexpr std::string_view kBread = "brus2_bread.png";
constexpr std::string_view kToast = "brus2_bread_grill.png";
constexpr std::string_view kTongs = "salmon2_picker_base.png";
constexpr std::string_view kServingSpoon = "brus3_spoon.png";

/// A way of adding an ingredient, in times from the drop.
struct Pour {
    std::vector<Note> sounds;
    // When the screenshot is taken, in the middle of the pouring.
    Seconds busiest;
    // When the stars and the word of praise come.
    Seconds praised;
    // When the voice asks for the next thing.
    Seconds nextComes;
};

// The next voice follows the praise by 2.4 s, as in 3.3 + 2.4 = 5.7, except after shaking, where
// it takes 1.2 s: 1.7 + 1.2 = 2.9.
const Pour kTipped{{{"add_powder.mp3", 1s}}, 2.4s, 3.3s, 5.7s};
const Pour kSpooned{{{"whoo_came.mp3", 1s}}, 1.45s, 2.3s, 4.7s};
const Pour kPoured{{{"pour_milk.mp3", 1s}}, 2.4s, 3.3s, 5.7s};
const Pour kShaken{{{"add_powder.mp3", 0.5s}, {"add_powder.mp3", 1s}}, 1.5s, 1.7s, 2.9s};

struct Addition {
    // Also part of the picture's name: "tomato" stands for `brus1_bowl_tomato.png`.
    std::string name;
    std::string_view tool;
    // Only a reference, so it must name a `Pour` that outlives the table, as the constants above
    // do.
    const Pour& pour;
    std::string nextVoice;
    // How long after the next voice the player may act again. The oregano overrides it, and gets
    // the input back 2.9 + 0.1 = 3 s after its drop.
    Seconds inputAfterVoice = 1.2s;
};

// The order is the one in which the game asks, and each row's voice announces the ingredient of
// the row below.
const std::vector<Addition> kTopping = {
    {"tomato", "brus1_bowl1_back.png", kTipped, "add chopped onion.mp3"},
    {"onion", "brus1_bowl1_back.png", kTipped, "add basil.mp3"},
    {"basil", "brus1_plate.png", kTipped, "add coriander.mp3"},
    {"coriander", "brus1_plate.png", kTipped, "add garlic paste.mp3"},
    {"garlic", "brus1_spoon.png", kSpooned, "add olive oil.mp3"},
    {"oil", "brus1_oil1.png", kPoured, "add vinegar.mp3"},
    {"vinegar", "brus1_vinegar1.png", kPoured, "add salt.mp3"},
    {"salt", "salt_bottle.png", kShaken, "add pepper.mp3"},
    {"pepper", "brus1_pepper1.png", kShaken, "add oregano.mp3"},
    {"oregano", "brus1_oregano1.png", kShaken, "mix it well.mp3", 0.1s},
};

class Bruschetta : public DishTest {
protected:
    void shoot(const std::string& stage) { player.screenshot("bruschetta_" + stage); }
    // Takes a moment on the game's clock, not a duration, and that moment must still lie ahead.
    void waitTill(Seconds time) { player.wait(time - player.now()); }
    void waitForInput() {
        player.waitUntil([this] { return player.hasInput(); }, "the input");
    }

    /// The hand bobs 100 above what it asks for.
    void expectHandOver(std::string_view picture) {
        const Vec2 place = player.placeOf(picture) + frame.stretched(0, 100);
        // The hand is never at rest, so the tolerance has to cover the whole of its bob.
        EXPECT_LE(glm::distance(player.placeOf(kHand), place), 10.1f) << picture;
    }

    // The topping

    void add(const Addition& addition) {
        // Expects the tool to be waiting with the input on, and leaves the game in the same state
        // for the next ingredient.
        SCOPED_TRACE(addition.name);
        const std::string layer = "brus1_bowl_" + addition.name + ".png";
        const Pour& pour = addition.pour;
        EXPECT_FALSE(player.sees(layer));
        shoot(addition.name + "_waits");

        const Seconds dropped = drop(addition.tool, frame.tableTop(318, 475));
        EXPECT_FALSE(player.sees(kHand));
        waitTill(dropped + pour.busiest);
        shoot(addition.name + "_pours");

        // For the tomato this gives powder at 1 s, stars and praise at 3.3 s and the onion's voice
        // at 5.7 s.
        std::vector<Note> sounds = pour.sounds;
        sounds.insert(sounds.end(), {{"particle.mp3", pour.praised},
                                     {"praise", pour.praised},
                                     {addition.nextVoice, pour.nextComes}});
        expectHeard(dropped, sounds);
        waitForInput();
        // For the tomato 5.7 + 1.2, so 6.9 s after the drop.
        EXPECT_THAT(player.now() - dropped, about(pour.nextComes + addition.inputAfterVoice));
        EXPECT_EQ(player.find(layer).opacity, 255);
        // Pouring loops have no end of their own, so one that was not stopped would still be
        // listed here.
        EXPECT_THAT(player.loops(), IsEmpty());
    }

    void fillTheBowl() {
        for (const Addition& addition : kTopping) {
            // The garlic comes with a bowl and a spoon. The hand points at the bowl, but the spoon
            // is what can be carried, so the usual check of hand and tool does not fit.
            if (addition.name == "garlic") {
                const Vec2 bowl = player.placeOf("brus1_bowl1_back.png");
                // Starts 90 to the left of the bowl's middle and 60 below it, to touch the bowl
                // and not the spoon.
                player.drag(bowl - Vec2{90, 60} * frame.scaleMin, player.placeOf(kMixingBowl));
                EXPECT_TRUE(player.hasInput()) << "only the spoon can be carried";
                expectHandOver("brus1_bowl1_back.png");
            } else {
                missWith(addition.tool);
                // After a miss the hand has to ask for the same tool again.
                expectHandOver(addition.tool);
            }
            add(addition);
        }
    }

    // Pins the exact count: after one stir fewer than `stirs` the picture must not show, and the
    // next move must bring it. The count goes on from whatever was stirred before.
    void expectStirsUntil(int stirs, std::string_view picture) {
        const Vec2 middle = frame.tableTop(400, 560);
        circle(middle, stirs - 1);
        EXPECT_FALSE(player.sees(picture));
        player.move(middle);
        EXPECT_TRUE(player.sees(picture));
        shoot(std::string(picture.substr(0, picture.find('.'))));
    }

    void stir() {
        player.wait(1s);
        EXPECT_FALSE(player.sees(kHand));
        shoot("spatula_waits");
        player.press(player.placeOf(kSpatula));
        EXPECT_THAT(player.loops(), ElementsAre("stir_1.mp3"));
        // In all, the pictures come after 50, 150 and 200 moves. The second needs only 99 here
        // because the move outside the bowl has already counted as one.
        expectStirsUntil(50, "brus1_bowl_ani1.png");
        EXPECT_FALSE(player.sees("brus1_bowl_onion.png") || player.sees("brus1_bowl_garlic.png"));

        // Outside the bowl the spatula stays behind, yet the move counts, and the count is kept.
        const Vec2 leftAt = player.placeOf(kStirringSpatula);
        // Far from the bowl, to part the finger from the spatula.
        player.move(frame.tableTop(100, 200));
        EXPECT_EQ(player.placeOf(kStirringSpatula), leftAt);
        player.lift();
        EXPECT_THAT(player.loops(), IsEmpty());
        player.wait(1s);
        EXPECT_FALSE(player.sees(kHand));

        // The spatula lies where it was left and wears its stirring picture, so it is found by
        // that name now.
        player.press(player.placeOf(kStirringSpatula));
        expectStirsUntil(99, "brus1_bowl_ani2.png");
        expectStirsUntil(50, "brus1_bowl_ani3.png");
        // A move takes one frame, so the stir that set off the stars lies one frame back.
        const Seconds stirred = player.now() - director().frameInterval();
        player.lift();
        EXPECT_THAT(player.loops(), IsEmpty());
        // The second round of stars, 2 s later, belongs to the end of the step.
        expectHeard(stirred,
                    {{"particle.mp3", 0s}, {"praise", 0s}, {"particle.mp3", 2s}, {"praise", 2s}});
        EXPECT_FALSE(player.sees(kSpatula));
        shoot("mixed");
    }

    // The stove

    void lightTheStove() {
        shoot("stove");
        // A place on the stove beside the knob.
        player.tap(frame.tableTop(237, 530));
        EXPECT_TRUE(player.hasInput()) << "only the knob lights it";
        tapAtHand();
        expectHeard(player.now() - director().frameInterval(),
                    {{"apply oil on bread and bake it.mp3", 1.3s}});
        // The flame flickers between two pictures, and either may be showing.
        EXPECT_TRUE(player.sees("flame_1.png") || player.sees("flame_2.png"));
        EXPECT_EQ(player.find("brus2_gas_button.png").angle, 90);
        player.tap("brus2_gas_button.png");
        EXPECT_TRUE(player.hasInput()) << "it is lit only once";
        expectHandOver(kOilBowl);
        shoot("lit");
    }

    void startAtTheStove() {
        player.jumpTo(BruSchettaPart2::createScene, kBruschetta);
        player.waitForScreen<BruSchettaPart2>();
        lightTheStove();
    }

    /// Where the finger is when the bristles are on a table-top place.
    Vec2 fingerFor(Vec2 bristles) const {
        // The finger holds the brush 30 to the right of the bristles and 80 above them.
        return frame.tableTop(bristles) + frame.stretched(30, 80);
    }

    /// Scrubs over the pan until the game has had enough. Returns when that was.
    Seconds scrub() {
        // Four rows of seven stops, so 28 moves at most. The stroke that is enough shows itself by
        // switching the input off.
        for (const int y : {640, 600, 560, 520}) {
            for (int x = 160; x <= 400; x += 40) {
                // Taken before the move, which lets a frame pass.
                const Seconds moved = player.now();
                player.move(fingerFor({x, y}));
                if (player.hasInput()) continue;
                player.lift();
                return moved;
            }
        }
        throw Stuck("the brushing does not end");
    }

    /// Brushes in two goes, and returns the time of the last stroke.
    Seconds brushOil(const std::string& what) {
        // The first go is too short on purpose: the hand must come back over the brush after 0.5
        // s, and what has been brushed must count in the second go.
        player.press(player.placeOf(kBrush));
        player.slide(fingerFor({480, 680}), fingerFor({280, 600}));
        shoot(what + "_brushed");
        player.lift();
        EXPECT_THAT(player.waitFor(kHand), about(0.5s));
        expectHandOver(kBrush);
        waitForInput();

        player.press(player.placeOf(kBrush));
        const Seconds done = scrub();
        // The stars are due 0.5 s after the last stroke, and the move and the lift have used up
        // two frames of that.
        EXPECT_THAT(player.waitToHear("particle.mp3"),
                    about(0.5s - 2 * director().frameInterval()));
        shoot(what + "_oiled");
        return done;
    }

    void oilThePan() {
        const Seconds oiled = brushOil("pan");
        // The log must show this count once, so brushing may not go on counting past it.
        EXPECT_EQ(player.timesLogged("Counter===16"), 1);
        EXPECT_EQ(player.timesHeard("towel.mp3"), 2) << "one for each go, however many ticks";
        player.waitFor(kHand);
        EXPECT_THAT(player.now() - oiled, about(3.1s));
        shoot("bread_waits");
    }

    Seconds dropTheBread() { return drop(kBread, frame.stretched(297, 635)); }

    void grillTheBread() {
        missWith(kBread);
        const Seconds dropped = dropTheBread();
        waitTill(dropped + 0.95s);
        shoot("bread_lands");
        // The hand returns to the oil because the bread has to be brushed too, with the same brush
        // and in the same two goes as the pan.
        player.waitFor(kHand);
        EXPECT_THAT(player.now() - dropped, about(2.8s));
        expectHandOver(kOilBowl);
        shoot("bread_in_pan");

        const Seconds oiled = brushOil("bread");
        player.waitFor(kToast);
        EXPECT_THAT(player.now() - oiled, about(3.75s));
        // A moment into the flip, to catch it on its way.
        player.wait(0.05s);
        shoot("flip");
        player.waitFor(kHand);
        EXPECT_THAT(player.now() - oiled, about(6.2s));
        EXPECT_FALSE(player.sees(kBread) || player.sees("brus2_oil.png"));
        shoot("tongs_wait");
    }

    // The tongs have two targets in turn: the pan, where they grip the toast, and then the plate.
    // Both legs belong to one drag unless the finger lets go between them.
    void liftTheToast() {
        missWith(kTongs);
        player.press(player.placeOf(kTongs));
        // Straight to the plate, which must not count before the toast is held.
        player.move(frame.stretched(753, 498));
        EXPECT_TRUE(player.hasInput()) << "empty tongs put nothing on the plate";
        player.move(frame.stretched(273, 654));  // Where the hand points.
        EXPECT_EQ(player.timesHeard("tool_pick_up.mp3"), 1);
        // The toast in the tongs replaces the one in the pan, so there is still just one.
        EXPECT_EQ(player.findAll(kToast).size(), 1u);
        expectHandOver("brus2_plate.png");
        shoot("tongs_grip");

        // Let go with the toast, they wait over the pan.
        player.lift();
        waitForInput();
        // Their home has moved from the table to the pan, since they hold the toast now.
        EXPECT_LT(glm::distance(player.placeOf(kTongs), frame.tableTop(280, 587)), 0.1f);
        expectHandOver(kTongs);
        shoot("tongs_let_go");

        const Seconds dropped = drop(kTongs, frame.stretched(753, 498));
        waitTill(dropped + 0.48s);
        shoot("tongs_arrive");
        // Laying down the toast ends the step, hence the second round of stars one second after
        // the first.
        expectHeard(
            dropped,
            {{"particle.mp3", 0.5s}, {"praise", 0.5s}, {"particle.mp3", 1.5s}, {"praise", 1.5s}});
        EXPECT_LT(glm::distance(player.placeOf(kToast), frame.tableTop(609, 506)), 0.1f);
        shoot("grilled");
    }

    // The spoon

    /// Returns the time of the drop.
    Seconds spread(const std::string& layer) {
        // As with the garlic, the hand points at the bowl while the spoon is what gets carried.
        expectHandOver("brus3_bowl_back.png");
        shoot(layer + "_waits");
        missWith(kServingSpoon);
        const Seconds dropped = drop(kServingSpoon, frame.stretched(354, 438));
        waitTill(dropped + 1.4s);
        shoot(layer + "_slides");
        player.waitFor(layer + ".png");
        // The topping shows at the moment of the stars, when the slide is over.
        EXPECT_THAT(player.now() - dropped, about(1.5s));
        return dropped;
    }

    void spreadTheTopping() {
        // The sounds of one spoonful. The second one keeps them and adds the stars that end the
        // step at 2 s.
        std::vector<Note> sounds{{"whoo_came.mp3", 0.5s}, {"particle.mp3", 1.5s}, {"praise", 1.5s}};
        const Seconds first = spread("brus3_bread_1");
        waitForInput();
        EXPECT_THAT(player.now() - first, about(3s));
        expectHeard(first, sounds);
        // One spoonful covers half the work, so Next must wait for the other.
        EXPECT_FALSE(player.sees(kNext));

        sounds.insert(sounds.end(), {{"particle.mp3", 2s}, {"praise", 2s}});
        expectHeard(spread("brus3_bread_2"), sounds);
        EXPECT_FALSE(player.sees(kServingSpoon) || player.sees("brus3_bowl_back.png"));
        shoot("topped");
    }

    // The table line has to match the one in the step's `TableSetup`, 305 by default, or the
    // places miss their targets.
    const DesignFrame frame{305};
};

INSTANTIATE_TEST_SUITE_P(, Bruschetta, allScreens(), screenName);

TEST_P(Bruschetta, PlaysFromTheChooserToThePhoto) {
    player.goToChooser();
    const Seconds opened = player.choose(kBruschetta) + 2s;
    player.waitToHear("add chopped tomato.mp3");
    EXPECT_THAT(player.now() - opened, about(1.2s));
    // The first step shows a banner alone, so there is no call that loads an interstitial. The two
    // steps after it do load one, by turns.
    EXPECT_THAT(player.javaCallsSince(opened - 1s), ElementsAre("showAd"));
    fillTheBowl();
    stir();
    pressNext({"loadChartboost", "showAd"});

    lightTheStove();
    oilThePan();
    grillTheBread();
    liftTheToast();
    pressNext({"loadAdmob", "showAd"});

    EXPECT_THAT(player.waitToHear("apply vegetable mix on bread.mp3"), about(0.7s));
    spreadTheTopping();
    pressNext({"showAd"});
    eatAndPhotograph("bruschetta");
}

TEST_P(Bruschetta, AToolOnItsWayCannotBeCaught) {
    constexpr std::string_view kTomatoes = "brus1_bowl1_back.png";
    // A tap on a tool that can be picked up clicks, so one more click means it was caught.
    const auto isCaught = [this, kTomatoes] {
        const int clicks = player.timesHeard("button.mp3");
        player.tap(kTomatoes);
        return player.timesHeard("button.mp3") > clicks;
    };
    player.jumpTo(BruSchettaPart1::createScene, kBruschetta);
    const Seconds opened = player.now();
    player.wait(0.7s);
    player.waitUntil(isCaught, "the end of the entry");
    EXPECT_THAT(player.now() - opened, about(1.02s));
    // The tap that ended the last wait picked the tool up and let it go, which sent it on its way
    // back. It must stay out of reach until it has landed.
    EXPECT_THAT(player.waitUntil(isCaught, "the end of the way back"), about(0.7s));
}

TEST_P(Bruschetta, OilShowsOnlyWhereTheBrushHasPassed) {
    startAtTheStove();
    const auto isGolden = [this](Vec2 place) {
        const Pixel pixel = player.pixelAt(place);
        // Oil is yellow, so its red lies far above its blue.
        return pixel.r > pixel.b + 100;
    };
    const Vec2 middle = player.placeOf("brus2_pan_back.png") + Vec2{85, -30} * frame.scaleMin;
    const Vec2 left = middle - Vec2{80, 0} * frame.scaleMin;
    const Vec2 right = middle + Vec2{80, 0} * frame.scaleMin;
    EXPECT_FALSE(isGolden(left) || isGolden(right));

    // Round the pan, then across its right half in a single move.
    player.press(player.placeOf(kBrush));
    // Less the distance from finger to bristles, the two moves put the bristles 300 above the
    // right spot and then 280 below it. The spot lies between the ends, so it turns golden only if
    // the whole stroke is painted.
    player.move(right + frame.stretched(30, 380));
    player.move(right + frame.stretched(30, -200));
    player.lift();
    waitForInput();
    EXPECT_TRUE(isGolden(right));
    EXPECT_FALSE(isGolden(left));

    player.press(player.placeOf(kBrush));
    scrub();
    player.wait(0.4s);
    EXPECT_TRUE(isGolden(left) && isGolden(right));
}

TEST_P(Bruschetta, AStrokeAcrossTheScreenIsOneBatch) {
    startAtTheStove();
    const float y = player.placeOf("brus2_pan_back.png").y + frame.stretched(0, 50).y;
    player.press(player.placeOf(kBrush));
    player.move({player.screenSize.x, y});
    // Counted from here, because the move before it only takes the brush to the right edge. The
    // stroke that follows is as wide as the screen and may add just one batch.
    const long before = renderer().batchCount();
    player.move({0, y});
    EXPECT_EQ(renderer().batchCount() - before, 1);
}

TEST_P(Bruschetta, ABrushingThatBeatsItsSnapshotLeavesThePanInSight) {
    startAtTheStove();
    oilThePan();
    const Seconds dropped = dropTheBread();
    // Half a second before the hand would ask for the brush, which it does 2.8 s after the drop.
    waitTill(dropped + 2.3s);
    player.press(player.placeOf(kBrush));
    // Ends the test if the brushing took too long, as the checks below would then prove nothing.
    ASSERT_LT(scrub() - dropped, 2.75s);
    waitTill(dropped + 5s);
    // The bread is oiled already, so the hand must not ask for it.
    EXPECT_FALSE(player.sees(kHand));

    // A snapshot would hide the browning for good.
    const Vec2 bread = player.placeOf(kBread);
    const Pixel fresh = player.pixelAt(bread);
    player.waitFor(kTongs);
    // The bread must look different by the time the tongs come, which shows that its browning
    // stayed visible.
    EXPECT_NE(player.pixelAt(bread), fresh);
}

}  // namespace
}  // namespace game::test
