#pragma once

#include "engine/widget/button.h"
#include "popups/popup.h"
#include "popups/web_chain.h"

namespace game {

/// What the poster and the grid share: a board with a close button, filled from the web.
class WebPopup : public Popup {
protected:
    static constexpr int kDimOpacity = 145;
    static constexpr float kPressZoom = 0.01f;

    WebPopup(int& mode, int value);

    Vec2 middle() const;

    Sprite& addDim(Pose pose);
    /// `at` is in the board's own units.
    void addCloseButton(Sprite& board, Vec2 at);
    /// Called as the close button is pressed. Returns the board's way out.
    virtual Action leave();

    /// The popup's mode is still its own.
    bool isOpen() const { return mode == openedAs; }
    /// Once Play has been pressed, a picture ends the fetching and the popup counts as closed.
    bool acceptPicture();
    static void openGame(const std::string& link);

    const int openedAs;
    WebChain chain{*this};

private:
    void touchMoved(const Touch& touch) override;
    void onwebClose();

    Button* closeButton = nullptr;
    bool isClosing = false;
};

}  // namespace game
