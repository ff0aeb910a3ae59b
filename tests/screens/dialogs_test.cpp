#include "popups/popup.h"
#include "screen_test.h"

namespace game::test {
namespace {

constexpr std::string_view kQuitDialog = "Alert_Exit2.png";
constexpr std::string_view kLeaveDialog = "Alert_Exit.png";
constexpr std::string_view kBoard = "social_media_alert.png";

class Dialogs : public ScreenTest {
protected:
    /// Every dialog lays one dark veil over the screen.
    std::size_t dialogsUp() const { return player.findAll("black_screen.png").size(); }

    void openBoard() {
        player.waitFor("BT_info.png");
        player.tap("BT_info.png");
        player.wait(1.4s);
    }
    /// As when the poster gives up.
    void closeAnotherPopup() {
        state.RingIndex = PopupClosedSignal;
        player.step();
    }
};

TEST_F(Dialogs, NoGoesBackToTheTitle) {
    goToTitle();
    const Seconds released = player.now();
    player.releaseKey();
    expectSounds(released, {{"button.mp3", 0s}, {"button.mp3", 0s}});
    EXPECT_THAT(player.javaCallsSince(released), ElementsAre("isAvailAd"));
    EXPECT_EQ(player.find("black_screen.png").opacity, 180);

    player.tap("MS_BT_Sound.png");
    player.wait(1s);
    player.screenshot("quit_dialog");
    EXPECT_TRUE(player.sees(kQuitDialog) && hearsMusic());

    const Seconds tapped = tap("BT_No.png");
    player.tap("BT_YES.png");
    player.waitUntil([&] { return dialogsUp() == 0; }, "the dialog to go");
    EXPECT_THAT(player.now() - tapped, about(0.25s));
    expectSounds(tapped, {{"button.mp3", 0s}});
    EXPECT_FALSE(director().hasEnded());
    player.step();
    EXPECT_TRUE(player.hasInput());
}

TEST_F(Dialogs, YesQuitsAtOnceWithoutAnAd) {
    goToTitle();
    player.releaseKey();
    const Seconds tapped = tap("BT_YES.png");
    EXPECT_TRUE(director().hasEnded());
    EXPECT_THAT(player.javaCallsSince(tapped), IsEmpty());
}

TEST_F(Dialogs, YesLeavesQuittingToTheHostWhenItHasAnAd) {
    goToTitle();
    player.releaseKey();
    isAvail = true;
    const Seconds tapped = tap("BT_YES.png");
    player.tap("BT_YES.png");
    player.tap("BT_No.png");
    player.wait(1s);
    EXPECT_THAT(player.javaCallsSince(tapped),
                ElementsAre("setValueForCheckScreen closeApp", "loadAdmob"));
    EXPECT_FALSE(isAvail);
    EXPECT_FALSE(director().hasEnded());
    EXPECT_TRUE(player.sees(kQuitDialog));
}

TEST_F(Dialogs, InADishItRatesClosesOrLeaves) {
    goToStep();
    player.releaseKey();
    player.wait(1s);
    player.screenshot("leave_dialog");
    const Seconds rated = tap("BT_Rateus.png");
    player.tap("BT_Rateus.png");
    const std::string rate = storeCall(settings::kStorePage);
    EXPECT_THAT(player.javaCallsSince(rated), ElementsAre(rate, rate));
    EXPECT_FALSE(player.hasInput());

    player.tap("web_close.png");
    EXPECT_THAT(waitForInput(), about(0.25s));
    EXPECT_EQ(dialogsUp(), 0);

    playLoop("pour_milk.mp3");
    player.releaseKey();
    player.tap("BT_No_now.png");
    EXPECT_EQ(dialogsUp(), 0);
    EXPECT_THAT(player.loops(), IsEmpty());
    EXPECT_THAT(player.waitForScreen<LevelSelect>(), about(0.5s));
}

TEST_F(Dialogs, TheBoardOpensItsFourLinks) {
    goToTitle();
    player.waitFor("BT_info.png");
    const Seconds opened = tap("BT_info.png");
    player.wait(1.2s);
    player.tap("BT_facebook.png");  // Still popping in.
    player.wait(0.2s);
    expectSounds(opened, {{"button.mp3", 0s}, {"popup_open.mp3", 0s}});
    player.screenshot("social_board");

    auto& urls = player.record.openedUrls;
    for (const auto& [button, page] :
         {std::pair<const char*, const char*>{"BT_facebook.png", settings::kFacebookPage},
          {"BT_twitter.png", settings::kTwitterPage},
          {"BT_youtube.png", settings::kYouTubeChannel},
          {"privacy.png", settings::kPrivacyPolicy}}) {
        const Seconds tapped = tap(button);
        player.tap("BT_twitter.png");  // Too soon after.
        player.waitUntil([&] { return !urls.empty(); }, page);
        EXPECT_THAT(player.now() - tapped, about(0.5s));
        player.wait(0.6s);
        EXPECT_THAT(std::exchange(urls, {}), ElementsAre(page));
    }

    const Seconds closed = tap("BT_Close.png");
    player.tap("BT_facebook.png");
    player.waitUntil([&] { return dialogsUp() == 0; }, "the board to go");
    EXPECT_THAT(player.now() - closed, about(1.9s));
    EXPECT_THAT(urls, IsEmpty());
    player.step();
    EXPECT_TRUE(player.hasInput());
}

TEST_F(Dialogs, NoneOpensOverTheKeyDialogWhenALockRunsOut) {
    player.waitForScreen<MainScreen>();
    closeAnotherPopup();
    player.releaseKey();
    waitForInput();
    player.wait(1s);
    player.releaseKey();
    EXPECT_EQ(dialogsUp(), 1);
    openBoard();
    ASSERT_EQ(dialogsUp(), 1);

    player.tap("BT_No.png");
    player.wait(0.3s);
    openBoard();
    EXPECT_TRUE(player.sees(kBoard));
}

TEST_F(Dialogs, NoneOpensOverTheBoardWhenAnotherPopupCloses) {
    goToTitle();
    openBoard();
    closeAnotherPopup();
    player.releaseKey();
    openBoard();
    player.tap("MS_BT_Sound.png");
    EXPECT_TRUE(hearsMusic());
    ASSERT_EQ(dialogsUp(), 1);

    player.tap("BT_Close.png");
    player.wait(2s);
    player.releaseKey();
    EXPECT_TRUE(player.sees(kQuitDialog));
}

TEST_F(Dialogs, TheyOpenAgainAfterASceneWasLeftWithOneUp) {
    goToStep();
    player.tap("BT_Menu.png");
    player.wait(0.3s);
    player.releaseKey();
    closeAnotherPopup();
    ASSERT_TRUE(player.sees(kLeaveDialog));
    player.tap("BT_Home.png");
    player.waitForScreen<LevelSelect>();
    waitForInput();

    player.releaseKey();
    goToTitle();
    player.releaseKey();
    EXPECT_TRUE(player.sees(kQuitDialog));
    player.tap("BT_No.png");
    waitForInput();
    openBoard();
    EXPECT_TRUE(player.sees(kBoard));
}

}  // namespace
}  // namespace game::test
