/*
 * Checks the new-game icon on the title, which comes from the service's single-game list and is
 * kept for later visits. Time matters throughout: when a tap counts, and whether the picture
 * arrives before or after Play.
 */
#include "web_test.h"

namespace game::test {
namespace {

using WebIcon = WebTest;
using WebIconLayout = AnyScreenWebTest;
INSTANTIATE_TEST_SUITE_P(, WebIconLayout, allScreens(), screenName);

TEST_P(WebIconLayout, ShowsTheLastGameOpensItOnceAndIsReusedOffline) {
    const Vec2 place = DesignFrame().stretched(680, 310);
    loadTitle();
    player.screenshot("new_game_icon");
    EXPECT_THAT(player.placeOf(kIconFrame), near(place));
    EXPECT_EQ(player.pixelAt(place), colourOf(kNewGame));

    // The second tap falls before the store call at 0.3 s, so a repeat would show as another sound
    // or call.
    const Seconds tapped = tap(kIconFrame);
    player.wait(0.1s);
    player.tap(kIconFrame);
    player.wait(1s);
    expectSounds(tapped, {{"button.mp3", 0s}});
    EXPECT_THAT(player.javaCallsSince(tapped), ElementsAre(storeCall(linkOf(kNewGame))));
    EXPECT_THAT(player.record.javaCalls.back().when - tapped, about(0.3s));

    pressPlay();
    player.record.isOnline = false;
    returnToTitle();
    EXPECT_THAT(callsAfterTap(place, 1s), IsEmpty()) << "in the title's first two seconds";
    EXPECT_EQ(player.pixelAt(place), colourOf(kNewGame));
    EXPECT_EQ(service.timesAsked(kSingleGame), 1);
}

TEST_F(WebIcon, APictureAfterPlayIsDroppedAndAskedForAgain) {
    service.hold(pictureOf(kNewGame));
    showPoster();
    closePoster();
    // Play has to come while the picture is on its way, so the request must be out first.
    receiveUntil([this] { return service.timesAsked(pictureOf(kNewGame)) == 1; }, "request");
    player.tap("MS_play.png");
    service.release(pictureOf(kNewGame));
    receiveTheRest();
    EXPECT_FALSE(player.sees(kIconFrame));

    player.waitForScreen<LevelSelect>();
    returnToTitle();
    // The dropped picture was not kept either: the icon returns only once the lists are answered
    // again.
    EXPECT_FALSE(player.sees(kIconFrame));
    answerLists();
    receiveUntil([this] { return player.sees(kIconFrame); }, "icon");
}

}  // namespace
}  // namespace game::test
