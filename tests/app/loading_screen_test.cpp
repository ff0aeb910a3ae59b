/*
 * Follows the loading screen from its black first frame to the title, on the game's own clock. The
 * tests check its length, the pace of its bar and the moments at which it takes input, and that
 * leaving it early or entering it again keeps the input right.
 */
#include "screens/loading_screen.h"

#include <gmock/gmock.h>

#include "app/screen_manager.h"
#include "harness/player.h"
#include "screens/main_screen.h"

namespace game::test {
namespace {

using testing::ElementsAre;

TEST(Loading, LeadsToTheTitleAfterEightSecondsWhateverThePlayerDoes) {
    Player player;
    EXPECT_EQ(player.pixelAt({384, 512}), (Pixel{0, 0, 0, 255}));
    EXPECT_THAT(player.javaCallsSince({}), ElementsAre("hideAd"));
    player.waitForScreen<LoadingScreen>();

    // The limit of 9 s ends the loop if the fade never comes, and the check below then fails.
    while (!director().isFading() && player.now() < 9s) {
        input().releaseKey();
        player.tap({384, 300});
    }
    EXPECT_NEAR(player.now().count(), 8, 0.001);
    EXPECT_THAT(player.record.sounds, testing::IsEmpty());
    EXPECT_NEAR(player.waitForScreen<MainScreen>().count(), 0.5, 0.001);
}

TEST(Loading, TheBarFillsFromTheLeftAtAnEvenPace) {
    Player player(kWide);
    player.waitForScreen<LoadingScreen>();
    const Sprite& bar = player.find("loadnig_line_inside.png");
    const auto colourAt = [&](float share) {
        return player.pixelAt(bar.toWorld()(bar.size * Vec2{share, 0.5f}));
    };
    const Pixel empty = colourAt(0.5f);
    for (const float share : {0.25f, 0.5f, 0.75f}) {
        // The wait is measured from the start of the game, so a share of 0.25 is looked at after 2
        // s. One sample lies 2% of the width before the edge of the filling and one 2% after it.
        player.wait(8s * share - player.now());
        EXPECT_NE(colourAt(share - 0.02f), empty);
        EXPECT_EQ(colourAt(share + 0.02f), empty);
    }
}

TEST(Loading, TakesNoInputInItsFirstSecondAndLogsTouchesAfterIt) {
    Player player;
    player.record.log.clear();
    player.wait(0.9s);
    player.tap({10, 20});
    player.wait(0.1s);
    player.tap({30, 40});
    EXPECT_THAT(player.record.log, ElementsAre("Vec2(30.000000,40.000000)",
                                               "tempPoint: X= 0.000000  and  Y=0.000000"));

    player.goToChooser();
    ScreenManager::LoadAddToScreen();
    const Seconds left = player.now();
    player.tap("BT_select1.png");  // Not even the screen that is fading out.
    EXPECT_THAT(player.soundsSince(left), testing::IsEmpty());
    EXPECT_EQ(player.record.musicStarts, 1);
}

TEST(Loading, LosingTheFadeToAnotherScreenDoesNotLeaveTheInputOff) {
    Player player;
    player.wait(0.1s);
    ScreenManager::OnMainScreen();
    // Arriving at the chooser is the whole check.
    player.goToChooser();
}

TEST(Loading, SwallowsAPopupsLateSignal) {
    Player player;
    state.RingIndex = 20;
    player.step();
    EXPECT_EQ(state.RingIndex, 0);
}

}  // namespace
}  // namespace game::test
