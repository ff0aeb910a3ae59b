/*
 * Runs the whole game through a simulated `Player` and checks what outlives a restart, a stay in
 * the background or a change of screen. The player comes first in a test, since it brings up the
 * game behind `store()`, `director()` and `state`. Results are read from those globals or from
 * `player.record`.
 */
#include <gmock/gmock.h>

#include "app/screen_manager.h"
#include "harness/player.h"
#include "screens/loading_screen.h"

namespace game::test {
namespace {

void expectFirstLaunch() {
    EXPECT_TRUE(store().getBool("isFirstTime"));
    EXPECT_TRUE(store().getBool("isSound"));
    EXPECT_EQ(store().getInt("getPosterTurnIndex"), 1);
}

TEST(Launch, ALaterOneKeepsThePlayersValuesButNoRewardAndADamagedStoreIsAFirstOne) {
    Player player;
    expectFirstLaunch();
    EXPECT_EQ(player.record.log.front(), "D/main: nativeAppInit");

    store().set("isSound", false);
    store().set("getPosterTurnIndex", 4);
    const std::array rewards = {"V4VC_PlayVideo0", "V4VC_PlayVideo1", "V4VC_PlayVideo100"};
    // Set to true by hand, so that false after the restart shows they were cleared and not merely
    // absent.
    for (const char* reward : rewards) store().set(reward, true);
    player.restart();
    EXPECT_FALSE(store().getBool("isSound"));
    EXPECT_EQ(store().getInt("getPosterTurnIndex"), 4);
    for (const char* reward : rewards) EXPECT_FALSE(store().getBool(reward)) << reward;
    EXPECT_EQ(player.record.musicStarts, 0);

    // With 99 bytes the JSON is cut short or padded with zeros, so the launch has nothing to parse
    // and must fall back to the first-launch values.
    player.restart(
        [&] { std::filesystem::resize_file(player.writableFolder() / "store.json", 99); });
    expectFirstLaunch();
}

TEST(Launch, MeasuresTheScreen) {
    struct Case {
        Vec2 screen;
        const char* word;
        int orientation;
        std::array<float, 3> factors;
    };
    // A factor is the screen's side over 768 across or 1024 up, and the third is the smaller of
    // the two: 384 by 384 gives 0.5, 0.375 and 0.375. A square counts as portrait.
    for (const Case& each : {Case{kPhone, "Portrait", 2, {1.40625f, 1.875f, 1.40625f}},
                             Case{{384, 384}, "Portrait", 2, {0.5f, 0.375f, 0.375f}},
                             Case{{1536, 768}, "Landscape", 1, {2, 0.75f, 0.75f}}}) {
        const Player player(each.screen);
        EXPECT_EQ(player.timesLogged(each.word), 1);
        EXPECT_EQ(state.deviceOrientation, each.orientation);
        EXPECT_EQ((std::array{state.GolbalscaleX, state.GolbalscaleY, state.GolbalScal}),
                  each.factors);
    }
}

TEST(Background, StopsEverythingAndStoresTheValuesAndOnlyTheMusicComesBack) {
    Player player;
    playLoop("stir_1.mp3");
    store().set("unflushed", true);

    Engine::current().enterBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_TRUE(player.record.isMusicPaused);
    // A second `Store` reads the file itself, so the value must have reached the disk and not just
    // memory.
    EXPECT_TRUE(Store(player.writableFolder() / "store.json").getBool("unflushed"));

    Engine::current().enterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_FALSE(player.record.isMusicPaused);
    // Still the one start from before: the music goes on where it paused.
    EXPECT_EQ(player.record.musicStarts, 1);
    EXPECT_THAT(player.loops(), testing::IsEmpty());
}

TEST(Background, ComingBackObeysTheSoundSwitch) {
    Player player;
    const auto goAndComeBack = [](bool isSound) {
        store().set("isSound", isSound);
        Engine::current().enterBackground();
        Engine::current().enterForeground();
    };
    goAndComeBack(false);
    EXPECT_TRUE(player.record.isMusicPaused);

    player.restart();
    goAndComeBack(true);
    // The restart found the switch still off, so this one start belongs to the return to the
    // foreground.
    EXPECT_EQ(player.record.musicStarts, 1);
    EXPECT_FALSE(player.record.isMusicPaused);
}

TEST(Router, EachWayHasItsFade) {
    Player player;
    player.waitForScreen<LoadingScreen>();
    const std::vector<std::pair<void (*)(), Seconds>> ways = {
        {ScreenManager::onZUV_level5, 1.5s}, {ScreenManager::onZUV_level4, 1.5s},
        {ScreenManager::onZUV_level3, 1.5s}, {ScreenManager::onZUV_level2, 0.5s},
        {ScreenManager::onZUV_level1, 0.5s}, {ScreenManager::onLevelSelect, 0.5s},
        {ScreenManager::OnMainScreen, 0.5s}, {ScreenManager::LoadAddToScreen, 0.5s},
    };
    for (const auto& [go, fade] : ways) {
        go();
        player.step();
        const Seconds took = player.waitUntil([] { return !director().isFading(); }, "the fade");
        EXPECT_NEAR(took.count(), fade.count(), 0.001);
    }
}

TEST(Router, ADishLetsGoOfThePicturesThatNothingShows) {
    Player player;
    player.waitFor("MS_title.png");
    // Weak pointers watch the pictures without keeping them alive.
    const std::weak_ptr title = player.find("MS_title.png").texture();
    player.goToChooser();
    const std::weak_ptr card = player.find("BT_select1.png").texture();
    EXPECT_FALSE(title.expired());
    ScreenManager::onZUV_level1();
    EXPECT_TRUE(title.expired());
    // The chooser still shows its card, so the cache must hand out the same texture and not a
    // second copy.
    EXPECT_EQ(card.lock(), textures().get("BT_select1.png"));
}

}  // namespace
}  // namespace game::test
