/*
 * Plays the background track and follows the stored on/off value, which is read afresh on each
 * call.
 */
#include "app/music.h"

#include "app/keys.h"
#include "app/vocabulary.h"
#include "engine/storage/store.h"

namespace game {
namespace {

void startUnlessPlaying() {
    if (!audio().isMusicPlaying()) audio().playMusic("bg.mp3");
}

}  // namespace

bool isMusicOn() {
    return store().getBool(keys::kMusicIsOn);
}

void SoundChecking() {
    if (isMusicOn()) {
        startUnlessPlaying();
    } else {
        audio().pauseMusic();
    }
}

void resumeMusic() {
    audio().resumeMusic();
    // Covers the case in which there was no paused music to go on with.
    startUnlessPlaying();
}

void toggleMusic() {
    if (isMusicOn()) {
        audio().pauseMusic();
    } else {
        resumeMusic();
    }
    // Written last, because the branch above and this line both need the old setting.
    store().set(keys::kMusicIsOn, !isMusicOn());
}

}  // namespace game
