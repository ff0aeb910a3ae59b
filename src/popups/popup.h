#pragma once

#include "app/design_frame.h"

namespace game {

// A scene and its popup keep no reference to each other. The scene switches its own input off and
// writes the popup's mode into the game state. The closing popup clears the mode and leaves
// `PopupClosedSignal` in `RingIndex`, where the scene looks for it every frame.

inline constexpr int PopupClosedSignal = 20;

inline constexpr int ExitConfirmMode = 51;    // in AlertIndexEx
inline constexpr int SocialLinksMode = 3;     // in AlertIndexEx
inline constexpr int MoreGamesMode = 200;     // in AlertIndex_MoreGame
inline constexpr int FreshPosterMode = 201;   // in AlertIndex
inline constexpr int CachedPosterMode = 202;  // in AlertIndex

/// The poster and the social board: a screen that holds one ignores touches.
inline constexpr int kCoverTag = 102;
/// The grid, and any popup of the ice cream overlay, under which the steps ignore touches.
inline constexpr int kOverlayPopupTag = 1001;

inline constexpr int kDialogZ = 101;
inline constexpr int kPosterZ = 102;
inline constexpr int kSocialBoardZ = 105;

class Popup : public Layer {
protected:
    /// Writes `value` into the popup's mode in the game state.
    Popup(int& mode, int value);

    void TouchStatus(bool on) { takesTouches = on; }
    /// Clears the mode and tells the scene, but stays where it is.
    void signalClosed();
    void close();

    const DesignFrame frame;
    int& mode;
};

}  // namespace game
