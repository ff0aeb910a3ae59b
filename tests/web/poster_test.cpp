/*
 * Follows the poster that slides over the title, from its arrival and link to the copy stored for
 * later runs. The turn kept in the store chooses which of five is due, and closing the poster on
 * the title moves it on, so the tests restart the player to see what lasts. The stored copy also
 * appears offline after a dish is photographed, where closing it leaves the turn alone.
 */
#include "dishes/gazpacho/gazpacho_part3.h"
#include "web_test.h"

namespace game::test {
namespace {

using WebPoster = WebTest;
using WebPosterLayout = AnyScreenWebTest;
INSTANTIATE_TEST_SUITE_P(, WebPosterLayout, allScreens(), screenName);

TEST_P(WebPosterLayout, SlidesInCoversTheTitleOpensItsLinkAndIsStored) {
    const DesignFrame frame;
    const auto atHeight = [&](float tall, float wide) {
        return near({middle().x, (isWide() ? wide : tall) * frame.scaleY});
    };
    // The lists are held until the title is up, so the slide is timed from the poster's arrival.
    reachTitle();
    receivePoster();
    EXPECT_THAT(poster()->position, atHeight(-1500, -1500));
    player.wait(0.4s);
    // It overshoots its resting place and swings back as far: 512 + 40, then 512 - 40, or 384 + 30
    // and 384 - 30 on a wide screen.
    EXPECT_THAT(poster()->position, atHeight(552, 414));
    player.wait(0.2s);
    EXPECT_THAT(poster()->position, atHeight(472, 354));
    player.wait(2s);
    EXPECT_THAT(poster()->position, atHeight(512, 384));
    EXPECT_EQ(player.find("black_screen.png").opacity, 145);
    const int shown = (isWide() ? kWidePoster : kTallPoster) + 1;
    EXPECT_EQ(player.pixelAt(middle()), colourOf(shown));
    player.screenshot("poster");

    EXPECT_THAT(callsAfterTap({2, 2}), IsEmpty());
    // Play lies under the poster.
    EXPECT_THAT(callsAfterTap(player.placeOf("MS_play.png"), 3s),
                ElementsAre(storeCall(linkOf(1))));
    // The key brings up a question above the poster, which must keep taps from the poster's link
    // until it is answered.
    player.releaseKey();
    EXPECT_THAT(callsAfterTap(middle() + Vec2{0, 150}), IsEmpty());
    player.tap("BT_No.png");
    player.wait(0.5s);

    const Seconds closed = tap(kClose);
    // Neither a second tap on the button nor one on the picture may count during the closing;
    // otherwise there would be another sound, another turn or a store call.
    player.tap(kClose);
    EXPECT_THAT(callsAfterTap(middle(), 0s), IsEmpty());
    player.waitUntil([] { return !poster(); }, "the poster to go");
    EXPECT_THAT(player.now() - closed, about(1s));
    expectSounds(closed, {{"button.mp3", 0s}});
    EXPECT_EQ(store().getInt("getPosterTurnIndex"), 2);
    pressPlay();

    player.restart();
    const auto copy = Image::decode(stored("webPoster1.png"));
    ASSERT_TRUE(copy);
    // The copy is stored at the screen's scale, with fractions of a pixel cut off.
    EXPECT_EQ(copy->width, static_cast<int>(60 * frame.scaleMin));
    EXPECT_EQ(copy->height, static_cast<int>(80 * frame.scaleMin));
    EXPECT_EQ(copy->at(0, 0), colourOf(shown));
}

struct WebPosterNearlySquare : WebTest {
    // Barely wider than tall, this still counts as a wide screen, with little room beside the
    // poster.
    WebPosterNearlySquare() : WebTest({810, 800}) {}
};

TEST_F(WebPosterNearlySquare, KeepsItsCloseButtonOnTheScreen) {
    showPoster();
    EXPECT_LT(player.placeOf(kClose).x, 800);
}

TEST_F(WebPoster, FiveTakeTurnsAndOnlyACloseMovesOn) {
    showPoster();
    // The poster was shown but not closed, so the turn is still 1 when the loop starts; after 5 it
    // returns to 1.
    player.restart();
    for (const int turn : {1, 2, 3, 4, 5, 1}) {
        SCOPED_TRACE(turn);
        showPoster();
        EXPECT_EQ(player.pixelAt(middle()), colourOf(kTallPoster + turn));
        EXPECT_THAT(callsAfterTap(middle()), ElementsAre(storeCall(linkOf(turn))));
        closePoster();
        EXPECT_EQ(store().getInt("lastPosterWas"), turn);
        player.restart();
    }
    // Once for the poster that was not closed, and not for its second round.
    EXPECT_EQ(service.timesAsked(pictureOf(kTallPoster + 1)), 2);
}

TEST_F(WebPoster, ClosedWhileSlidingInIsStoredUnderItsOwnTurn) {
    reachTitle();
    receivePoster();
    player.wait(0.6s);
    // At 0.6 s the poster is still swinging. Closing moves the turn on to 2, yet the picture has
    // to be stored under 1.
    closePoster();
    player.restart();
    EXPECT_TRUE(Image::decode(stored("webPoster1.png")));
    EXPECT_EQ(stored("webPoster2.png"), "");
}

TEST_F(WebPoster, ANewLinkNeverComesWithTheOldPicture) {
    loadTitle();
    // Closing moved the turn to 2; setting it back makes the poster that already has a stored
    // picture due again.
    store().set("getPosterTurnIndex", 1);
    player.restart();

    service.serve(kBanners, {listOf("banner1", entryOf(50))});
    // This must follow entryOf(50), which itself serves a good picture at the same path.
    service.serve(pictureOf(50), {.status = 500});
    showPoster();
    EXPECT_FALSE(poster());
    // The new link is stored although its picture failed, so on the next run a matching link does
    // not prove that the stored picture belongs to it.
    EXPECT_EQ(store().getString("webPosterGameLink1"), linkOf(50));
    player.restart();

    servePicture(50);
    showPoster();
    EXPECT_EQ(player.pixelAt(middle()), colourOf(50));
    player.restart();
    EXPECT_EQ(Image::decode(stored("webPoster1.png")).value().at(0, 0), colourOf(50));
}

TEST_F(WebPoster, ALostPictureClearsAllFiveAndIsFetchedAgain) {
    loadTitle();
    store().set("getPosterTurnIndex", 1);
    // Poster 5 was never fetched; its flag is set by hand to show that one unreadable picture
    // clears the others' flags too.
    store().set("isWebPosterLoadedInCache5", true);
    player.restart([this] { writeFile(player.writableFolder() / "webPoster1.png", "spoilt"); });

    showPoster();
    EXPECT_FALSE(poster());
    EXPECT_FALSE(store().getBool("isWebPosterLoadedInCache5"));
    player.restart();
    showPoster();
    EXPECT_EQ(player.pixelAt(middle()), colourOf(kTallPoster + 1));
}

TEST_F(WebPoster, OneThatGivesUpAsItIsMadeLeavesTheTitleUncovered) {
    // The connection lasts for the grid's two questions and the title's, but not the poster's own.
    struct FailingLine final : Java {
        void call(const char*, const char*, std::span<const std::string_view>) override {}
        // Questions one to three are answered yes, and from the fourth on the player is offline.
        bool ask(const char*, const char*) override { return ++questions <= 3; }
        int questions = 0;
    };
    Engine::current().java = std::make_unique<FailingLine>();
    reachTitle();
    player.wait(2s);
    // Play can only be reached if no poster is left lying over the title.
    pressPlay();
    EXPECT_EQ(service.timesAsked(kBanners), 0);
}

class WebStoredPoster : public WebTest {
protected:
    // Loading the title and closing its poster stores picture 1; everything after the restart has
    // to manage offline.
    WebStoredPoster() {
        loadTitle();
        player.record.isOnline = false;
        player.restart();
    }

    /// Returns what the host was asked by the time that the poster is due.
    std::vector<std::string> photograph(Dish dish) {
        if (dish == kGazpacho) {
            player.jumpTo(GazpachoPart3::createScene, dish);
            player.wait(3s);
            // The bowl is held down until the camera button appears, whereas a plate takes ten
            // separate bites.
            player.press(player.placeOf("gaz2_bowl_front.png"));
            player.waitFor("BT_camera.png");
            player.lift();
        } else {
            goToPlate(dish);
            for (int bite = 0; bite < 10; ++bite) player.tap(Vec2{380, 465});
        }
        const Seconds tapped = tap("BT_camera.png");
        player.wait(0.75s);
        // The popup is not there at 0.75 s and is looked for at 0.85 s, which brackets the moment
        // it is due.
        EXPECT_FALSE(screen().childTagged(102));
        player.wait(0.1s);
        receivePoster();
        return player.javaCallsSince(tapped);
    }
};

TEST_F(WebStoredPoster, FollowsTheCameraInPlaceOfAnAd) {
    // The soup keeps to the ad until the title has been up.
    EXPECT_THAT(photograph(kGazpacho), ElementsAre("hideAd", "loadChartboost"));
    player.restart();
    goToTitle();

    for (const Dish dish : {kGazpacho, kSalmon}) {
        SCOPED_TRACE(dish);
        EXPECT_THAT(photograph(dish), ElementsAre("hideAd"));
        player.wait(3s);
        EXPECT_EQ(player.pixelAt(middle()), colourOf(kTallPoster + 1));
        player.screenshot("stored_poster");
        // The rate button lies under the poster and must stay dead until the poster has gone; the
        // same tap below then makes one call.
        EXPECT_THAT(callsAfterTap(player.placeOf("BT_Rate.png"), 1s), IsEmpty());

        const Seconds closed = tap(kClose);
        player.waitUntil([] { return !poster(); }, "the poster to go");
        EXPECT_THAT(player.now() - closed, about(0.6s));
        player.step();
        EXPECT_THAT(callsAfterTap(player.placeOf("BT_Rate.png"), 1s), testing::SizeIs(1));
    }
    // Two closings here have not moved the turn on from the 2 that the title left.
    EXPECT_EQ(store().getInt("getPosterTurnIndex"), 2);
    EXPECT_EQ(service.timesAsked(kBanners), 1);
}

TEST_F(WebStoredPoster, ALostPictureHandsTheInputBack) {
    // The flag still says that the picture is stored, so the popup is made and finds out only
    // then.
    std::filesystem::remove(player.writableFolder() / "webPoster1.png");
    photograph(kSalmon);
    player.step();
    EXPECT_FALSE(screen().childTagged(102));
    EXPECT_TRUE(player.hasInput());
    EXPECT_TRUE(store().getBool("isWebPosterLoadedInCache1"));
}

}  // namespace
}  // namespace game::test
