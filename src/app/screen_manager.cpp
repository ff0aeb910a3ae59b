/*
 * Replaces the running scene, with a fade, by a menu screen or by the first step of a dish. Menu
 * screens are switched to directly, while dishes go through startDish, which first updates the
 * shared state and the texture store.
 */
#include "app/screen_manager.h"

// The one file that looks upward: it has to know every scene that it leads to.
#include "app/state.h"
#include "dishes/bruschetta/bruschetta_part1.h"
#include "dishes/cobbler/cobbler_part1.h"
#include "dishes/gazpacho/gazpacho_part1.h"
#include "dishes/icecream/ice_cream_part1.h"
#include "dishes/salmon/salmon_part1.h"
#include "screens/level_select.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"

namespace game {
namespace {

constexpr Seconds kSlowFade = 1.5s;

// Takes the maker and not a finished scene, so that the state is set and unused textures are
// dropped before the first step is built and loads its own pictures. A scene built by the caller
// would come too early for both.
void startDish(SceneMaker firstStep, Seconds fade) {
    state.indexScene = kInGame;
    textures().dropUnused();
    director().replaceScene(firstStep(), fade);
}

}  // namespace

void ScreenManager::LoadAddToScreen() {
    director().replaceScene(LoadingScreen::createScene(), kFade);
}

void ScreenManager::OnMainScreen() {
    director().replaceScene(MainScreen::createScene(), kFade);
}

void ScreenManager::onLevelSelect() {
    director().replaceScene(LevelSelect::createScene(), kFade);
}

void ScreenManager::onZUV_level1() {
    startDish(GazpachoPart1::createScene, kFade);
}

void ScreenManager::onZUV_level2() {
    startDish(BruSchettaPart1::createScene, kFade);
}

void ScreenManager::onZUV_level3() {
    startDish(ShaVediceCreamPart1::createScene, kSlowFade);
}

void ScreenManager::onZUV_level4() {
    startDish(CobblerPart1::createScene, kSlowFade);
}

void ScreenManager::onZUV_level5() {
    startDish(salmonPart1::createScene, kSlowFade);
}

}  // namespace game
