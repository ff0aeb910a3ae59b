#pragma once

// A patient player who knows no recipe. From whatever state the game is in, it lifts all fingers
// and plays on by touches, doing what the hands on the screen show and trying things when there is
// none. It closes popups and never leaves a dish. It throws Stuck if the game does not go on.

#include "harness/player.h"

namespace game::test {

/// Whether a popup shows the button that closes it.
bool seesPopup(const Player& player);

/// Where a hand taps, points or shows a swipe.
std::optional<Vec2> hintedPlace(const Player& player);

/// Plays on until the framed photo and its buttons are shown.
void cookToPhoto(Player& player, Dish ifNoneStarted);

/// Plays on towards the photo, but stops after the first frame at which `isEnough` holds, even in
/// the middle of a drag. Returns false if the photo came first.
bool cookUntil(Player& player, Dish ifNoneStarted, const std::function<bool()>& isEnough);

}  // namespace game::test
