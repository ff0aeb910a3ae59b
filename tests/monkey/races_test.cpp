// What the monkey has found, each in the few touches that it takes.

#include "dishes/icecream/ice_cream_part3.h"
#include "dishes/salmon/salmon_part1.h"
#include "screens/screen_test.h"

namespace game::test {
namespace {

using Race = ScreenTest;

TEST_F(Race, ADialogClosedWhileItsSceneFadesInGivesTheInputBack) {
    player.goToChooser();
    player.choose(kSalmon);
    player.waitUntil([this] { return player.isIn<salmonPart1>(); }, "the middle of the fade");
    player.releaseKey();
    player.tap("web_close.png");
    player.wait(0.3s);
    ASSERT_TRUE(director().isFading());
    EXPECT_TRUE(player.hasInput());
}

TEST_F(Race, ALoopStartedJustAfterHomeEndsWithItsStep) {
    player.jumpTo(ShaVediceCreamPart3::createScene, kIceCream);
    player.wait(3s);
    player.tap("BT_Menu.png");
    player.wait(0.25s);
    player.tap("BT_Home.png");
    player.tap("freeze_on_btn.png");
    ASSERT_THAT(player.loops(), ElementsAre("automatic_ice_crusher.mp3"));
    player.waitForScreen<LevelSelect>();
    EXPECT_THAT(player.loops(), IsEmpty());
}

}  // namespace
}  // namespace game::test
