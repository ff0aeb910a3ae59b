#include "popups/popup.h"
#include "screen_test.h"
#include "screens/loading_screen.h"

namespace game::test {
namespace {

class Chooser : public ScreenTest {
protected:
    /// Returns as the fade begins.
    void visit() { player.jumpTo(LevelSelect::createScene, kCobbler); }
    void goToChooser() {
        visit();
        player.waitForScreen<LevelSelect>();
        waitForInput();
    }
};

TEST_F(Chooser, ShowsThatItScrollsOnTheFirstFiveVisits) {
    for (int visits = 1; visits <= 5; ++visits) {
        SCOPED_TRACE(visits);
        visit();
        const Seconds created = player.now();
        player.wait(1.5s);
        EXPECT_THAT(player.placeOf("BT_select5.png"), near({384, 572}));
        for (const char* locked : {"BT_select5.png", "BT_Home.png"}) player.tap(locked);
        player.releaseKey();
        waitForInput();
        EXPECT_THAT(player.now() - created, about(2.5s));
        player.step();
        EXPECT_THAT(player.placeOf("BT_select1.png"), near({384, 572}));
        expectSounds(created, {});
        if (visits == 3) player.restart();
    }
    visit();
    player.waitForScreen<LevelSelect>();
    EXPECT_TRUE(player.hasInput());
    EXPECT_THAT(player.placeOf("BT_select1.png"), near({384, 572}));
}

TEST_F(Chooser, FollowsADragWhichIsNotATap) {
    goToChooser();
    const Seconds pressed = player.now();
    player.press({500, 572});
    player.slide({500, 572}, {300, 540});
    EXPECT_THAT(player.placeOf("BT_select1.png"), near({184, 572}));
    player.wait(0.5s);
    player.lift();
    player.wait(1s);
    EXPECT_THAT(player.placeOf("BT_select1.png"), near({184, 572})) << "a resting finger flings";
    expectSounds(pressed, {});

    // A small child's tap wanders a little.
    player.drag({200, 572}, {210, 577}, 3);
    EXPECT_EQ(player.timesHeard("Gazpacho.mp3"), 1);
}

TEST_F(Chooser, GlidesOnAfterAFlingAndStopsAtItsEnds) {
    goToChooser();
    const Sprite& card = player.find("BT_select1.png");
    const auto wayIn = [&](Seconds time) {
        const float from = card.worldPosition().x;
        player.wait(time);
        return from - card.worldPosition().x;
    };
    player.drag({600, 200}, {300, 200}, 10);
    const float atFirst = wayIn(0.2s);
    EXPECT_GT(atFirst, 100);
    EXPECT_LT(wayIn(0.2s), atFirst);
    player.wait(2s);
    EXPECT_EQ(wayIn(0.2s), 0);

    for (const auto& [to, last] : {std::pair{0.f, "BT_select5.png"}, {768.f, "BT_select1.png"}}) {
        for (int fling = 0; fling < 5; ++fling) player.drag({768 - to, 200}, {to, 200}, 6);
        EXPECT_THAT(player.placeOf(last), near({384, 572}));
    }
}

TEST_F(Chooser, ATapThatStopsTheGlideChoosesNothing) {
    goToChooser();
    player.drag({600, 200}, {400, 200}, 5);
    player.tap("BT_select1.png");
    player.wait(0.5s);
    EXPECT_EQ(player.timesHeard("Gazpacho.mp3"), 0);
    player.tap("BT_select1.png");
    EXPECT_EQ(player.timesHeard("Gazpacho.mp3"), 1);
}

TEST_F(Chooser, NamesTheDishAndStartsItTwoSecondsLater) {
    struct Case {
        Dish dish;
        std::string voice;
        Seconds fade;
    };
    for (const auto& [dish, voice, fade] :
         {Case{kGazpacho, "Gazpacho.mp3", 0.5s}, Case{kBruschetta, "Brusketta.mp3", 0.5s},
          Case{kIceCream, "Cookie Shaved milk ice.mp3", 1.5s},
          Case{kCobbler, "Peach cobbler.mp3", 1.5s}, Case{kSalmon, "salmon.mp3", 1.5s}}) {
        SCOPED_TRACE(voice);
        goToChooser();
        const Seconds tapped = player.choose(dish);
        player.wait(0.4s);
        player.screenshot("chosen_" + std::to_string(dish));
        expectSounds(tapped, {{"button.mp3", 0s}, {voice, 0s}});
        EXPECT_EQ(state.ChoiseLevel, kCobbler);
        waitForFade();
        EXPECT_THAT(player.now() - tapped, about(2s));
        EXPECT_EQ(state.ChoiseLevel, dish);
        EXPECT_THAT(player.waitUntil([] { return !director().isFading(); }, "the step"),
                    about(fade));
    }
}

TEST_F(Chooser, TakesNothingAfterADishIsTapped) {
    // A popup of the last scene lets the first tap in early; the demonstration's lock then ends
    // while that dish is being named.
    visit();
    player.wait(1.5s);
    state.RingIndex = PopupClosedSignal;
    player.step();
    const Seconds tapped = tap("BT_select5.png");
    player.wait(1.2s);
    player.tap({384, 572});
    player.tap("BT_Home.png");
    player.releaseKey();
    waitForFade();
    EXPECT_THAT(player.now() - tapped, about(2s));
    expectSounds(tapped, {{"button.mp3", 0s}, {"salmon.mp3", 0s}});
    EXPECT_EQ(state.LevelNumber, kSalmon);
}

TEST_F(Chooser, HomeAndAKeyLeadBackToTheLoadingScreen) {
    goToChooser();
    EXPECT_THAT(player.javaCallsSince(0.5s), ElementsAre("showAd", "loadAdmob"));
    player.releaseKey();
    EXPECT_THAT(player.waitForScreen<LoadingScreen>(), about(0.5s));
    EXPECT_EQ(player.timesHeard("button.mp3"), 0);

    goToChooser();
    player.tap("BT_Home.png");
    player.tap("BT_select1.png");  // Too late.
    player.wait(3s);
    EXPECT_TRUE(player.isIn<LoadingScreen>());
}

}  // namespace
}  // namespace game::test
