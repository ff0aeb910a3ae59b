/*
 * Plays the four steps of a frozen dessert and times the sounds, sprites and input of each. Every
 * step has its own method, which takes the moment its scene was built and measures the opening
 * voice from there. The full playthrough chains the steps on each screen shape, since a step
 * starts from the scene that Next opens. The rule tests mostly jump into one step and try what a
 * child might do: early drops, repeated taps, half swipes, and the key dialog in the middle of
 * something.
 */
#include <glm/geometric.hpp>

#include "dishes/icecream/ice_cream_part1.h"
#include "dishes/icecream/ice_cream_part2.h"
#include "dishes/icecream/ice_cream_part3.h"
#include "dishes/icecream/ice_cream_part4.h"
#include "harness/cooking.h"
#include "screens/level_select.h"

namespace game::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kJug = "ice1_milk1.png";
constexpr std::string_view kHeldJug = "ice1_milk2.png";
constexpr std::string_view kMilkInCell = "ice1_tray_milk.png";
constexpr std::string_view kTrayOfMilk = "ice1_tray_before.png";
constexpr std::string_view kGreenButton = "freeze_on_btn.png";
constexpr std::string_view kRedButton = "freeze_off_btn.png";
constexpr std::string_view kCube = "ice1_tray_milk1.png";
constexpr std::string_view kCookieBowl = "ice3_bowl1_back.png";
constexpr std::string_view kBottle = "ice3_bottle.png";
constexpr std::string_view kKeyDialog = "Alert_Exit.png";

class IceCream : public DishTest {
protected:
    /// Goes straight to a step, and waits out its fade.
    void enter(SceneMaker step, int stepsDone) {
        player.jumpTo(step, kIceCream);
        // Set after the jump. The tests pass 0, 1 and 2 for the first, second and third step.
        state.SubView = stepsDone;
        player.wait(0.6s);
    }

    void lookAfter(Seconds time, const std::string& name) {
        player.wait(time);
        player.screenshot("ice_" + name);
    }

    /// Taps where the hand does, and returns when.
    Seconds followHand() {
        tapAtHand();
        return player.now() - director().frameInterval();
    }

    void closeKeyDialog() {
        player.tap("web_close.png");
        player.wait(0.3s);
    }

    Vec2 overTray() const { return frame.stretched(359, 478); }

    // In these four methods `built` is the zero for the opening voice. It lies before the call
    // when a fade has already passed.
    void fillTray(Seconds built);
    void freeze(Seconds built);
    void crush(Seconds built);
    void addToppings(Seconds built);

    const DesignFrame frame{400};
};

INSTANTIATE_TEST_SUITE_P(, IceCream, allScreens(), screenName);

void IceCream::fillTray(Seconds built) {
    expectHeard(built, {{"add milk in tray and freeze it.mp3", 1.2s}});
    lookAfter(0.4s, "1_start");
    missWith(kJug);

    constexpr std::array<Vec2, 5> kCells = {
        {{134, 186}, {94, 114}, {204, 136}, {278, 184}, {316, 114}}};
    // Counts from 1, so the newest milk belongs to kCells[pour - 1]: the third pour must leave
    // three sprites, the last at (204, 136). The ASSERT on the count also keeps back() off an
    // empty list.
    for (std::size_t pour = 1; pour <= kCells.size(); ++pour) {
        EXPECT_FALSE(player.sees(kNext));
        const Seconds dropped = drop(kJug, overTray());
        lookAfter(1.8s, "1_pour" + std::to_string(pour));
        const auto filled = player.findAll(kMilkInCell);
        ASSERT_EQ(filled.size(), pour);
        EXPECT_EQ(filled.back()->position, kCells[pour - 1]);

        expectHeard(dropped, {{"pour_milk.mp3", 1s}, {"particle.mp3", 2.2s}, {"praise", 2.2s}});
        // The first four pours give the jug back and the fifth brings Next instead, in both cases
        // about 3.2 s after the drop.
        player.waitFor(pour < kCells.size() ? kJug : kNext);
        EXPECT_THAT(player.now() - dropped, about(3.2s));
        EXPECT_THAT(player.loops(), IsEmpty());
    }
    EXPECT_FALSE(player.sees(kJug) || player.sees(kHeldJug));
    lookAfter(0.4s, "1_end");
}

void IceCream::freeze(Seconds built) {
    expectHeard(built, {{"freeze tray for while.mp3", 1s}});
    lookAfter(0.2s, "2_start");
    const Vec2 tray = player.placeOf(kTrayOfMilk);
    player.drag(tray, tray + Vec2{0, 60}, 3);
    lookAfter(1s, "2_inside");
    EXPECT_LT(glm::distance(player.placeOf(kTrayOfMilk), frame.tableTop(371, 602)), 0.1f);

    // From here the hand is followed four times: to shut the door, start the freezer, stop it and
    // open the door. Shutting and opening share one sound.
    expectHeard(followHand(), {{"oven_open.mp3", 0s}});
    lookAfter(0.6s, "2_shut");

    tapAtHand();
    EXPECT_THAT(player.loops(), ElementsAre("Freezer running.mp3"));
    // waitUntil() gives back the time it waited, so this measures from the tap to the return of
    // the input.
    EXPECT_THAT(player.waitUntil([this] { return player.hasInput(); }, "the frost"), about(3s));
    EXPECT_TRUE(player.sees(kGreenButton) && player.sees("freeze_door_ice.png"));
    lookAfter(0s, "2_running");

    tapAtHand();
    EXPECT_THAT(player.loops(), IsEmpty());
    lookAfter(1.6s, "2_stopped");
    // Stopping the freezer does not finish the step; the door has still to be opened.
    EXPECT_FALSE(player.sees(kNext));

    expectHeard(
        followHand(),
        {{"oven_open.mp3", 0s}, {"particle.mp3", 0s}, {"particle.mp3", 0s}, {"praise", 0s}});
    lookAfter(2s, "2_end");
    EXPECT_LT(glm::distance(player.placeOf("ice1_tray_after.png"), frame.tableTop(374, 408)), 0.1f);
}

void IceCream::crush(Seconds built) {
    EXPECT_FALSE(player.sees(kCube)) << "the cubes wait out of sight";
    lookAfter(0.6s, "3_cubes");
    expectHeard(built, {{"add milk cube in crusher.mp3", 1.16s}});
    lookAfter(0.5s, "3_lid");
    player.waitFor("Indication_Hand_Anim_2.png");
    // The hand is due 1 s after the voice at 1.16 s.
    EXPECT_THAT(player.now() - built, about(2.16s));
    EXPECT_LT(glm::distance(player.find(kCube).position, Vec2{178, 507}), 0.1f);
    lookAfter(0s, "3_ready");

    const Seconds started = followHand();
    lookAfter(2s, "3_crushing");
    player.tap(kRedButton);  // Too early.
    // The loop still running shows that the red button was ignored; the input comes back only
    // about 4 s after the start.
    EXPECT_THAT(player.loops(), ElementsAre("automatic_ice_crusher.mp3"));
    player.waitUntil([this] { return player.hasInput(); }, "a full bowl");
    EXPECT_THAT(player.now() - started, about(4s));

    // The time is taken before the extra tap, so the sounds checked below cover that tap as well.
    const Seconds stopped = followHand();
    player.tap(kRedButton);  // Too late.
    expectHeard(stopped, {{"particle.mp3", 0s}, {"particle.mp3", 0s}, {"praise", 0s}});
    EXPECT_THAT(player.loops(), IsEmpty());
    lookAfter(2s, "3_end");
}

void IceCream::addToppings(Seconds built) {
    const Vec2 overIce = frame.stretched(303, 441);
    expectHeard(built, {{"add crushed cookie.mp3", 1.2s}});
    lookAfter(0s, "4_start");
    missWith(kCookieBowl);
    Seconds dropped = drop(kCookieBowl, overIce);
    lookAfter(1.8s, "4_crumbs");
    expectHeard(dropped, {{"add_powder.mp3", 0.5s},
                          {"particle.mp3", 3s},
                          {"praise", 3s},
                          {"add chocolate sauce.mp3", 5.7s}});
    EXPECT_FALSE(player.sees(kCookieBowl));
    lookAfter(0s, "4_bottle");

    missWith(kBottle);
    dropped = drop(kBottle, overIce);
    // The two waits add up to 1.1 s, so both pictures fall before the praise at 1.8 s and Next
    // must still be hidden.
    lookAfter(0.7s, "4_sauce");
    lookAfter(0.4s, "4_sauce_down");
    EXPECT_FALSE(player.sees(kNext));
    expectHeard(dropped, {{"particle.mp3", 1.8s}, {"praise", 1.8s}, {"particle.mp3", 2.8s}});
    lookAfter(1s, "4_end");
}

TEST_P(IceCream, PlaysFromTheChooserToThePhoto) {
    player.goToChooser();
    const Seconds chosen = player.choose(kIceCream);
    lookAfter(1.8s, "0_card");
    const Seconds beforeAds = player.now();
    // This returns as the fade begins, so now() is when the tray's scene was built. After
    // pressNext() the 0.5 s fade is over, hence the now() - 0.5s given to the later steps.
    player.waitUntil([] { return director().isFading(); }, "the milk tray");
    EXPECT_THAT(player.now() - chosen, about(2s));
    EXPECT_THAT(player.javaCallsSince(beforeAds), ElementsAre("showAd"));

    fillTray(player.now());
    pressNext({"loadChartboost", "showAd"});
    freeze(player.now() - 0.5s);
    pressNext({"loadAdmob", "showAd"});
    crush(player.now() - 0.5s);
    pressNext({"loadChartboost", "showAd"});
    addToppings(player.now() - 0.5s);
    pressNext({"showAd"});
    eatAndPhotograph("ice_5");
}

/// What does not depend on the shape of the screen.
using IceCreamRules = IceCream;
// The alias gives these tests a suite name of their own, so they run on the tablet alone while the
// playthrough runs on all screens.
INSTANTIATE_TEST_SUITE_P(, IceCreamRules, testing::Values(kTablet), screenName);

// A quick child drops the jug again within 1.2 s, and the input then comes on during that pour.
TEST_P(IceCreamRules, TheJugCannotBeTakenOutOfAPour) {
    enter(ShaVediceCreamPart1::createScene, 0);
    player.wait(1s);
    for (std::size_t pour = 1; pour <= 5; ++pour) {
        player.waitFor(kJug);
        drop(kJug, overTray());
        player.wait(1.2s);
        // In the first pour the input is still off, so the drag below is a real attempt only from
        // the second pour on.
        ASSERT_EQ(player.hasInput(), pour > 1);
        const Vec2 spot = player.placeOf(kHeldJug);
        player.drag(spot, overTray(), 2);
        // A jug that could be grabbed would have followed the drag, so its place must be exactly
        // the same.
        ASSERT_EQ(player.placeOf(kHeldJug), spot);
    }
    player.waitFor(kNext);
    EXPECT_EQ(player.timesHeard("pour_milk.mp3"), 5);
}

TEST_P(IceCreamRules, NextCountsOnceAndHomeStartsOver) {
    enter(ShaVediceCreamPart2::createScene, 1);
    // enter() has waited 0.6 s since it jumped to the scene, so the voice is timed from that far
    // back.
    freeze(player.now() - 0.6s);
    // The place is kept for all six taps. At 0.1 s apart they outlast the 0.5 s fade, and if more
    // than one counted, the game would not stop at the third step.
    const Vec2 next = player.placeOf(kNext);
    for (int tap = 0; tap < 6; ++tap) {
        player.tap(next);
        player.wait(0.1s);
    }
    player.wait(2s);
    ASSERT_TRUE(player.isIn<ShaVediceCreamPart3>());

    player.tap("BT_Menu.png");
    player.wait(0.3s);
    player.tap("BT_Home.png");
    player.waitForScreen<LevelSelect>();
    player.waitUntil([this] { return player.hasInput(); }, "the chooser");
    player.choose(kIceCream);
    player.waitUntil([] { return director().isFading(); }, "the milk tray");
    // fillTray() expects a single milk sprite after the first pour, so a tray that was not emptied
    // would fail here.
    fillTray(player.now());
    player.tap(kNext);
    player.waitForScreen<ShaVediceCreamPart2>();
}

TEST_P(IceCreamRules, UnderTheKeyDialogNothingBeginsButADragGoesOn) {
    enter(ShaVediceCreamPart1::createScene, 0);
    player.wait(1s);
    // The jug is pressed before the key, so with the input on it is already held when the dialog
    // opens. The finger is left down on return.
    const auto tryEverything = [this] {
        const Seconds start = player.now();
        player.tap("BT_Menu.png");
        player.tap("MS_BT_More_Game.png");
        player.press(player.placeOf(kJug));
        player.releaseKey();
        return player.soundsSince(start).size();
    };

    player.releaseKey();
    EXPECT_EQ(tryEverything(), 0U);
    EXPECT_FALSE(player.sees(kHeldJug));
    EXPECT_EQ(player.findAll(kKeyDialog).size(), 1U);
    // Lifts the finger that tryEverything() left down, so that the second try begins with a fresh
    // press.
    player.lift();
    closeKeyDialog();
    EXPECT_FALSE(player.sees(kKeyDialog));

    EXPECT_EQ(tryEverything(), 3U) << "a click each for Menu, More and the key";
    EXPECT_TRUE(player.sees(kKeyDialog));
    // No lift is needed: bringing the held jug over the tray starts the pour, even under the
    // dialog.
    player.move(overTray());
    player.waitToHear("pour_milk.mp3");
}

TEST_P(IceCreamRules, AClosingDialogLetsTheCrusherBeStoppedEarly) {
    enter(ShaVediceCreamPart3::createScene, 2);
    player.tap(kGreenButton);
    // Closing the dialog turns the input on while the crusher is still working, so the red button,
    // ignored this early in crush(), now stops it. A bowl of ice below full opacity shows that the
    // crushing was cut short.
    player.releaseKey();
    closeKeyDialog();
    player.tap(kRedButton);
    EXPECT_TRUE(player.sees(kNext));
    EXPECT_LT(player.find("ice2_bowl_ice.png").opacity, kOpaque);
}

TEST_P(IceCreamRules, TheFreezerWaitsForItsTrayAndItsDoor) {
    enter(ShaVediceCreamPart2::createScene, 1);
    const Vec2 tray = player.placeOf(kTrayOfMilk);
    player.drag(tray, tray + Vec2{0, 2}, 1);
    player.tap(kRedButton);
    player.wait(1s);
    EXPECT_EQ(player.placeOf(kTrayOfMilk), tray) << "two units are no swipe";

    // Ends far to the side at x = 700, but 3 units above the tray's first touch, one more than the
    // move that did not count.
    player.drag({700, 100}, {700, tray.y + 3}, 1);  // The touch on the tray still counts.
    player.wait(1s);
    EXPECT_GT(player.placeOf(kTrayOfMilk).y, tray.y);
    // The tray is in but the door is still open, so this tap must not start the loop.
    player.tap(kRedButton);
    EXPECT_THAT(player.loops(), IsEmpty());
    EXPECT_TRUE(player.sees("freeze_door_open.png"));
}

}  // namespace
}  // namespace game::test
