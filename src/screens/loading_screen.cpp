/*
 * Shows the title over a bar that takes eight seconds to fill, then opens the main screen through
 * ScreenManager.
 */
#include "screens/loading_screen.h"

#include "app/admob_helper.h"
#include "app/music.h"
#include "app/screen_manager.h"
#include "app/state.h"
#include "engine/input/input.h"
#include "engine/widget/progress_bar.h"

namespace game {

LoadingScreen::LoadingScreen() {
    if (state.isAdActive) AdmobHelper::hideAd();
    addBackground("loading_bg.png");
    SoundChecking();
    // Must come after addBackground, because the lock is timed on the background sprite.
    TouchOff(1s);
    addSprites();
}

LoadingScreen::~LoadingScreen() {
    input().setEnabled(true);  // Another scene may have won the fade within that first second.
}

void LoadingScreen::TouchStatus(bool on) {
    input().setEnabled(on);
}

void LoadingScreen::addSprites() {
    Sprite& titleSprite = addStretched("loading_title.png", 712);
    titleSprite.run(forever(wobble(frame.stretch(), 1.1)));
    addRays(titleSprite, "loading_rays.png");

    Sprite& barBackSprite = addStretched("loading_bar_back.png", 307.336823f);
    auto& progressBar =
        barBackSprite.add<ProgressBar>({.at = {1.400955f, 23}}, "loadnig_line_inside.png");
    // Anchored at the middle of its left edge, so the place above is that of its left end.
    progressBar.anchor = {0, 0.5f};
    // The scene change hangs on the end of the fill.
    progressBar.run(sequence(progressBar.fill(8s), call(ScreenManager::OnMainScreen)));
}

}  // namespace game
