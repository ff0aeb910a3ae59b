/*
 * Ties a popup's lifetime to a mode number in the game state.
 */
#include "popups/popup.h"

#include "app/state.h"

namespace game {

Popup::Popup(int& mode, int value) : mode(mode) {
    mode = value;
}

void Popup::signalClosed() {
    mode = 0;
    state.RingIndex = PopupClosedSignal;
}

void Popup::close() {
    // The signal goes first, because it still uses members of the popup that is being removed.
    signalClosed();
    remove();
}

}  // namespace game
