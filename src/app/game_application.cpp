/*
 * Sets the game up and ties it to the platform's life cycle. nativeAppInit makes the application
 * and application() owns it; launch then opens a view if there is none, prepares the stored values
 * and the shared state, and leads to the loading screen. Going to the background stops the frames
 * and pauses all sound, and coming back restarts the frames, with music only if the player has it
 * on.
 */
#include "app/game_application.h"

#include "app/design_frame.h"
#include "app/keys.h"
#include "app/music.h"
#include "app/screen_manager.h"
#include "app/state.h"
#include "engine/storage/store.h"

namespace game {
namespace {

void prepareStoredValues() {
    if (!store().getBool(keys::kHasLaunched)) {
        store().set(keys::kPosterTurn, 1);
        store().set(keys::kMusicIsOn, true);
        store().set(keys::kHasLaunched, true);
    }
    // Rewards 0 to 100, both ends included, are cleared at every launch, so a granted one does not
    // outlast the run.
    constexpr int kLastReward = 100;
    for (int index = 0; index <= kLastReward; ++index) {
        store().set(keys::reward(index), false);
        store().flush();
    }
}

}  // namespace

GameApplication::GameApplication() : Application("fivedishes") {}

GameApplication::~GameApplication() {
    endAudio();
}

SurfaceAttributes GameApplication::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

bool GameApplication::launch() {
    if (!hasView()) openView("My Game", kDesignSize);
    director().setFrameInterval(1.0s / 60);

    const Vec2 screen = director().visibleSize();
    state.deviceOrientation = screen.x > screen.y ? kLandscape : kPortrait;
    logLine(state.deviceOrientation == kLandscape ? "Landscape" : "Portrait");

    prepareStoredValues();
    state.isDebug = false;
    state.isAdActive = true;

    // These must be set before the first scene is made, because the helpers multiply by them and
    // they start at 0. A screen of 1536 x 1024 gives 2, 1 and 1.
    const DesignFrame frame;
    state.GolbalscaleX = frame.scaleX;
    state.GolbalscaleY = frame.scaleY;
    state.GolbalScal = frame.scaleMin;

    ScreenManager::LoadAddToScreen();
    return true;
}

void GameApplication::enterBackground() {
    director().stopAnimation();
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void GameApplication::enterForeground() {
    director().startAnimation();
    if (isMusicOn()) {
        resumeMusic();
    } else {
        audio().pauseMusic();
    }
}

void nativeAppInit() {
    logDebug("main", "nativeAppInit");
    application() = std::make_unique<GameApplication>();
}

std::unique_ptr<GameApplication>& application() {
    // Built on the first call, so it does not depend on the order in which other statics are set
    // up.
    static std::unique_ptr<GameApplication> owner;
    return owner;
}

}  // namespace game
