#pragma once

#include <array>

#include "popups/popup.h"

namespace game {

/// The dialog that any key opens, and the board of the maker's social links.
class RingAlertExtra final : public Popup {
public:
    /// `ExitConfirmMode` or `SocialLinksMode`.
    explicit RingAlertExtra(int kind);
    ~RingAlertExtra() override;

    /// Both kinds share one mode, so a second must not open while one is up.
    static bool isUp() { return instances > 0; }

private:
    void addKeyDialog();
    void addMenuItem();
    void addSocialBoard();

    void touchBegan(const Touch& touch) override;
    void touchKeyDialog(Vec2 point);
    void touchSocialBoard(Vec2 point);
    void dismiss();
    void quitGame();
    void leaveDish();
    void someDelayToSet();

    static inline int instances = 0;

    Sprite* boardSprite = nullptr;
    Sprite* closeButton = nullptr;
    Sprite* leaveButton = nullptr;
    Sprite* rateButton = nullptr;  ///< Only inside the game.
    std::array<Sprite*, 4> linkButtons{};
};

}  // namespace game
