#include "screen_test.h"

namespace game::test {
namespace {

using Title = ScreenTest;
using TitleLayout = AnyScreenTest;
INSTANTIATE_TEST_SUITE_P(, TitleLayout, allScreens(), screenName);

TEST_P(TitleLayout, WelcomesAndThenPlayLeadsToTheChooser) {
    player.wait(1s);
    waitForFade();
    const Seconds created = player.now();
    player.wait(1.5s);
    player.tap("MS_play.png");
    player.releaseKey();
    waitForInput();
    EXPECT_THAT(player.now() - created, about(2s));
    expectSounds(created, {{"welcome_splash.mp3", 0.5s}});

    player.wait(0.6s);
    player.screenshot("title");
    const DesignFrame frame;
    for (const auto& [picture, place] : {std::pair{"MS_title.png", Vec2{377, 795}},
                                         {"MS_play.png", {378, 311}},
                                         {"MS_BT_Splash_Rateus.png", {384, 134.75f}},
                                         {"MS_BT_More_Game.png", {68.52f, 134.75f}},
                                         {"MS_BT_Sound.png", {709.46f, 134.75f}},
                                         {"BT_info.png", {710, 950}}}) {
        EXPECT_THAT(player.placeOf(picture), near(frame.stretched(place))) << picture;
    }

    const Seconds tapped = tap("MS_play.png");
    player.wait(0.6s);
    player.screenshot("fireworks");
    player.tap("MS_play.png");
    waitForFade();
    EXPECT_THAT(player.now() - tapped, about(2s));
    expectSounds(tapped, {{"particle.mp3", 0s}});
    EXPECT_THAT(player.waitForScreen<LevelSelect>(), about(0.5s));
}

TEST_F(Title, RateAndMoreOpenTheStoreAfterTheirWobble) {
    struct Case {
        std::string_view button;
        bool isOnline;
        std::vector<Note> calls;
    };
    goToTitle();
    for (const auto& [button, isOnline, calls] : {
             Case{"MS_BT_Splash_Rateus.png", false, {{storeCall(settings::kStorePage), 2s}}},
             Case{"MS_BT_More_Game.png", false, {}},
             Case{"MS_BT_More_Game.png", true, {{storeCall(settings::kStoreSearchPage), 1s}}},
         }) {
        player.record.isOnline = isOnline;
        player.record.javaCalls.clear();
        const Seconds tapped = tap(button);
        EXPECT_THAT(waitForInput(), about(3s)) << button;
        for (Note& call : player.record.javaCalls) call.when -= tapped;
        EXPECT_TRUE(sameTimeline(player.record.javaCalls, calls)) << button;
    }
}

TEST_F(Title, SaysItsNameOnceAtATime) {
    goToTitle();
    const Seconds tapped = tap("MS_title.png");
    player.wait(1.8s);
    player.tap("MS_title.png");
    player.wait(0.1s);
    player.tap("MS_title.png");
    expectSounds(tapped, {{"title.mp3", 0s}, {"title.mp3", 1.93s}});
}

TEST_F(Title, TheSoundSwitchIsRememberedAfterARestart) {
    goToTitle();
    EXPECT_TRUE(hearsMusic());
    player.tap("MS_BT_Sound.png");
    EXPECT_FALSE(hearsMusic());
    EXPECT_THAT(waitForInput(), about(1s));

    player.restart();
    player.onFrame = [&] { ASSERT_FALSE(hearsMusic()); };
    goToTitle();
    player.onFrame = {};
    player.tap("MS_BT_Mute.png");
    EXPECT_TRUE(hearsMusic() && player.sees("MS_BT_Sound.png"));

    player.restart();
    goToTitle();
    EXPECT_TRUE(hearsMusic() && player.sees("MS_BT_Sound.png"));
}

}  // namespace
}  // namespace game::test
