#pragma once

namespace game {

// The sound buttons switch the music alone: voices and effects always play.

bool isMusicOn();
/// Starts the music if it is on and none plays, and pauses it if it is off.
void SoundChecking();
/// Goes on where the music was paused, or starts it.
void resumeMusic();
/// Switches the music, and remembers that.
void toggleMusic();

}  // namespace game
