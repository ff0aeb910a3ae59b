#pragma once

// The small effects that every scene uses.

#include "app/vocabulary.h"

namespace game {

// Sounds

/// Plays a voice or an effect once.
void playVocla(std::string_view sound);
SoundId playLoop(std::string_view sound);
void stopLoops();
void TapSound();

// Ads

/// Asks the two networks for interstitials in turn, then shows or hides the banner.
void ShowAd(bool banner, bool interstitial);

// Coming and going

enum class Side { left = 1, right = 2, bottom = 3, top = 4 };

/// Brings a tool to its place with a jump of one second.
void ComeBowlEffect(Node& node, Vec2 place);
/// Puts a node off the screen at once.
void CommonExitEffect(Node& node, Side side);
/// Slides a node off the screen.
void CommonExitWithEffect(Node& node, Side side);
/// Swings a node back in from the side that it left by.
void CommonEntryEffect(Node& node, Side side);

// Liveliness

/// To `factor` times the scale and back, each way in `time`.
Action pulse(float scale, double factor, Seconds time);
/// One second of jelly: out to `factor` on each axis in turn, ending at `scale`.
Action wobble(Scale scale, double factor);
/// A small shake of the head, for ever.
Action rocking();
void JallyEffet(Node& node);
void TapEffect(Node& node);
/// Bursts a particle definition with its sparkle sound.
Node& burst(Node& parent, std::string_view definition, const Pose& pose);
void SetParticl(Node& parent, std::string_view definition, Vec2 place);

/// Adds a sprite. A child of the running scene's layer is placed and scaled by the global
/// factors; any other takes `place` as it is.
Sprite& CreatSprite(Node& parent, std::string_view picture, Vec2 place, int z);
/// Puts slowly turning rays behind a title.
void addRays(Node& title, std::string_view picture);

}  // namespace game
