/*
 * Darkens the screen and puts one of two boards on it: a question about leaving, or a set of
 * links. The constructor picks the board by kind, and touches are then routed by a mode that lives
 * in the shared game state. Setting that mode to 0 stops the question from answering touches
 * before the popup itself goes. The link board leans on its running actions instead: while it is
 * busy, touches are dropped.
 */
#include "popups/ring_alert_extra.h"

#include "app/admob_helper.h"
#include "app/helpers.h"
#include "app/screen_manager.h"
#include "app/settings.h"
#include "app/state.h"
#include "engine/desktop/desktop.h"

namespace game {
namespace {

struct Link {
    std::string_view picture;
    Vec2 at;
    const char* address;
};

// The last entry has a special part: addSocialBoard lays the blinking picture over it. There may
// be no more entries than linkButtons has room for, which is 4.
constexpr std::array kLinks = {
    Link{"BT_facebook.png", {386, 180}, settings::kFacebookPage},
    Link{"BT_twitter.png", {133, 180}, settings::kTwitterPage},
    Link{"BT_youtube.png", {263, 180}, settings::kYouTubeChannel},
    Link{"privacy.png", {256, 100}, settings::kPrivacyPolicy},
};

constexpr Vec2 kMiddle{384, 512};

}  // namespace

RingAlertExtra::RingAlertExtra(int kind) : Popup(state.AlertIndexEx, kind) {
    // Lowered again in the destructor, so isUp() still says yes in the 0.25 s between dismiss()
    // and close(), when the mode is already 0.
    ++instances;
    addSprite(*this, "black_screen.png",
              {.at = frame.stretched(kMiddle), .scale = frame.stretch(), .opacity = 180});
    if (kind == ExitConfirmMode) {
        addKeyDialog();
    } else {
        addSocialBoard();
    }
}

RingAlertExtra::~RingAlertExtra() {
    --instances;
    mode = 0;  // Its scene may have been left with it still up.
}

void RingAlertExtra::addKeyDialog() {
    logLine("ex-init1");
    boardSprite =
        &addSprite(*this, state.indexScene == kOnMainScreen ? "Alert_Exit2.png" : "Alert_Exit.png",
                   {.at = frame.stretched(kMiddle), .scale = frame.scaleMin});
    logLine("ex-init2");
    addMenuItem();
    boardSprite->run(sequence(pulse(frame.scaleMin, 1.1f, 0.2s), wait(0.5s)));
}

// The buttons are children of boardSprite, so the board has to exist first. rateButton stays null
// on the main screen, and touchKeyDialog goes by that.
void RingAlertExtra::addMenuItem() {
    if (state.indexScene == kOnMainScreen) {
        leaveButton = &addSprite(*boardSprite, "BT_YES.png", {.at = {187, 100}});
        closeButton = &addSprite(*boardSprite, "BT_No.png", {.at = {347, 100}});
    } else {
        closeButton = &addSprite(*boardSprite, "web_close.png", {.at = {482, 382}});
        leaveButton = &addSprite(*boardSprite, "BT_No_now.png", {.at = {172, 100}});
        rateButton = &addSprite(*boardSprite, "BT_Rateus.png", {.at = {362, 100}});
    }
}

void RingAlertExtra::addSocialBoard() {
    playVocla("popup_open.mp3");
    boardSprite =
        &addSprite(*this, "social_media_alert.png", {.at = frame.stretched(kMiddle), .scale = 0});
    for (std::size_t i = 0; i < kLinks.size(); ++i) {
        linkButtons[i] = &addSprite(*boardSprite, kLinks[i].picture, {.at = kLinks[i].at});
    }
    addCentred(*linkButtons.back(), "privacy1.png", {.visible = false})
        .run(forever(sequence(wait(0.2s), show(), wait(0.2s), hide())));
    closeButton = &addSprite(*boardSprite, "BT_Close.png", {.at = {490, 406}});

    const float full = frame.scaleMin;
    // Grows from nothing, wobbles and settles. With the first wait that takes 1.3 s, during which
    // touchBegan finds the board busy.
    boardSprite->run(sequence(wait(0.2s), scaleTo(0.5s, {full, 0.95f * full}),
                              scaleTo(0.3s, {0.95f * full, full}), scaleTo(0.3s, full)));
}

void RingAlertExtra::touchBegan(const Touch& touch) {
    if (mode == ExitConfirmMode) {
        touchKeyDialog(touch.point);
    } else if (mode == SocialLinksMode && !boardSprite->isBusy()) {
        touchSocialBoard(touch.point);
    }
}

void RingAlertExtra::touchKeyDialog(Vec2 point) {
    if (closeButton->holds(point)) {
        dismiss();
    } else if (leaveButton->holds(point)) {
        // With the mode at 0, a second tap matches no branch in touchBegan, so leaving starts only
        // once.
        mode = 0;
        // Comes before the tap sound, which would otherwise be cut off with the rest.
        audio().stopAllEffects();
        TapSound();
        // A rate button exists only on the board shown inside the game, so its pointer tells the
        // two ways out apart.
        rateButton ? leaveDish() : quitGame();
    } else if (rateButton && rateButton->holds(point)) {
        TapSound();
        AdmobHelper::showMoreApps(settings::kStorePage);
    }
}

void RingAlertExtra::dismiss() {
    TapSound();
    someDelayToSet();
    mode = 0;
}

void RingAlertExtra::quitGame() {
    // The exchange clears the flag and yields its old value. If it was not set, the app ends here
    // and now.
    if (!isAvail.exchange(false)) return director().end();
    // The host shows a last ad and closes the app itself.
    AdmobHelper::setValueForCheckScreen("closeApp");
    AdmobHelper::loadAdmob();
}

void RingAlertExtra::leaveDish() {
    // Hidden at once, as the change of screen is asked for before the delayed close() comes.
    visible = false;
    someDelayToSet();
    ScreenManager::onLevelSelect();
}

void RingAlertExtra::someDelayToSet() {
    after(0.25s, [this] { close(); });
}

void RingAlertExtra::touchSocialBoard(Vec2 point) {
    if (closeButton->holds(point)) {
        TapSound();
        TouchStatus(false);
        const float full = frame.scaleMin;
        // hide() precedes fadeOut(), so the last 0.5 s pass unseen, and close() follows 1.9 s
        // after the tap.
        boardSprite->run(sequence(wait(0.4s), scaleTo(0.5s, {0.95f * full, full}),
                                  scaleTo(0.5s, {full, 0.95f * full}), hide(), fadeOut(0.5s),
                                  call([this] { close(); })));
        closeButton->run(pulse(1, 0.92f, 0.2s));
        return;
    }
    for (std::size_t i = 0; i < kLinks.size(); ++i) {
        if (!linkButtons[i]->holds(point)) continue;
        TapSound();
        TouchStatus(false);
        // Touches are switched on again just before the link opens, since the popup stays up
        // afterwards.
        linkButtons[i]->run(sequence(pulse(1, 0.9f, 0.2s), wait(0.1s), call([this, i] {
                                         TouchStatus(true);
                                         openUrl(kLinks[i].address);
                                     })));
        return;
    }
}

}  // namespace game
