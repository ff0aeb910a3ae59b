#include <set>

#include "screen_test.h"

namespace game::test {
namespace {

class Step : public ScreenTest {
protected:
    void pressMenu() {
        player.tap("BT_Menu.png");
        player.wait(0.25s);
    }
};

TEST_F(Step, MenuSlidesHomeAndSoundOutAndBack) {
    goToStep();
    EXPECT_FALSE(player.sees("BT_Home.png") || player.sees("BT_Sound.png") || player.sees(kNext));

    player.tap("BT_Menu.png");
    player.wait(0.15s);
    for (const char* tooSoon : {"BT_Sound.png", "BT_Menu.png"}) player.tap(tooSoon);
    player.wait(0.5s);
    player.screenshot("step_menu");
    EXPECT_THAT(player.placeOf("BT_Home.png"), near({178, 950}));
    EXPECT_THAT(player.placeOf("BT_Sound.png"), near({288, 950}));

    pressMenu();
    EXPECT_FALSE(player.sees("BT_Home.png") || player.sees("BT_Sound.png"));
    EXPECT_EQ(player.timesHeard("button.mp3"), 2);
}

TEST_F(Step, SoundSwitchesTheMusicForTheScenesThatFollow) {
    goToStep();
    pressMenu();
    player.tap("BT_Sound.png");
    EXPECT_TRUE(!hearsMusic() && player.sees("BT_Mute.png"));

    goToPlate(kSalmon);
    pressMenu();
    EXPECT_FALSE(hearsMusic());
    player.tap("BT_Mute.png");
    EXPECT_TRUE(hearsMusic() && player.sees("BT_Sound.png"));
    EXPECT_EQ(player.record.musicStarts, 1) << "it goes on where it was paused";
}

TEST_F(Step, HomeEndsTheLoopsAndLeadsToTheChooser) {
    goToStep();
    player.waitToHear("add tomato in mixer jug.mp3");
    playLoop("pour_milk.mp3");
    pressMenu();
    const Seconds tapped = tap("BT_Home.png");
    player.releaseKey();
    player.tap("BT_Home.png");
    player.waitForScreen<LevelSelect>();
    EXPECT_THAT(player.now() - tapped, about(0.5s));
    EXPECT_THAT(player.loops(), IsEmpty());
    expectSounds(tapped, {{"button.mp3", 0s}});
}

TEST_F(Step, MoreOpensTheStoreOnlyOnline) {
    goToStep();
    const Seconds tapped = tap("MS_BT_More_Game.png");
    player.record.isOnline = true;
    player.tap("MS_BT_More_Game.png");
    EXPECT_EQ(player.timesHeard("button.mp3"), 2);
    EXPECT_THAT(player.javaCallsSince(tapped), ElementsAre(storeCall(settings::kStoreSearchPage)));
}

TEST_F(Step, PraiseComesInFifteenVoices) {
    for (int i = 0; i < 200; ++i) onFeedBackSound();
    std::set<std::string> voices;
    for (const Note& sound : player.record.sounds) voices.insert(sound.what);
    EXPECT_EQ(voices.size(), 15);
    EXPECT_EQ(player.timesHeard("praise"), 200);
}

}  // namespace
}  // namespace game::test
