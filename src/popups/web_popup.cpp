#include "popups/web_popup.h"

#include <utility>

#include "app/helpers.h"
#include "app/state.h"

namespace game {

WebPopup::WebPopup(int& mode, int value) : Popup(mode, value), openedAs(value) {
    textures().dropUnused();
}

Vec2 WebPopup::middle() const {
    return frame.stretched(state.deviceOrientation == kLandscape ? Vec2{512, 384} : Vec2{384, 512});
}

Sprite& WebPopup::addDim(Pose pose) {
    pose.at = middle();
    pose.scale = frame.stretch();
    return addSprite(*this, "black_screen.png", pose);
}

void WebPopup::addCloseButton(Sprite& board, Vec2 at) {
    closeButton = &board.add<Button>(
        {.at = at}, "web_close.png", [this] { onwebClose(); }, kPressZoom);

    // A wide board stands right of the centre. On a screen that is barely wide, that would put
    // the only way out beyond the edge.
    const float reach = (at.x - board.centre().x + closeButton->size.x / 4) * frame.scaleMin;
    board.position.x = std::min(board.position.x, size.x - reach);
}

Action WebPopup::leave() {
    return sequence(scaleTo(0.3s, frame.scaleMin), scaleTo(0.3s, 0));
}

void WebPopup::onwebClose() {
    // The button stays on: switched off, it would let a double tap through to what lies under it.
    if (std::exchange(isClosing, true)) return;
    TapSound();
    TouchStatus(false);
    closeButton->parent()->run(sequence(leave(), call([this] { close(); })));
}

bool WebPopup::acceptPicture() {
    if (isOpen() && !state.isSplash) signalClosed();
    return isOpen();
}

void WebPopup::openGame(const std::string& link) {
    TapSound();
    openListedLink(link);
    logLine("Request to: %s", link.c_str());
}

void WebPopup::touchMoved(const Touch& touch) {
    logLine("Move: X= %f  and  Y=%f", touch.point.x, touch.point.y);
}

}  // namespace game
