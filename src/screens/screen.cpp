/*
 * Holds what the screens share: the input lock, the latest touch point, sprites placed in design
 * coordinates, and the way to the games grid and the key dialog. TouchOff locks for a set time,
 * while a popup's lock lasts until checkSchedule, run on each update, finds the closing signal in
 * the game state. The lock is timed on the background sprite, so addBackground must come before
 * TouchOff and isLocked.
 */
#include "screens/screen.h"

#include "app/admob_helper.h"
#include "app/settings.h"
#include "app/state.h"
#include "popups/ring_alert_extra.h"
#include "popups/ring_alert_more_game.h"

namespace game {

void Screen::TouchStatus(bool on) {
    takesTouches = on;
    // The menu is null until a screen makes one.
    if (menu) menu->enabled = on;
}

void Screen::TouchOff(Seconds time) {
    TouchStatus(false);
    // Drops the wait of an earlier lock, but not its timer. After TouchOff(3s) and, one second
    // later, TouchOff(5s), the input comes on at 3 seconds while isLocked stays true until 6.
    backgroundSprite->stopActions();
    backgroundSprite->run(wait(time));
    after(time, [this] { TouchStatus(true); });
}

void Screen::checkSchedule() {
    // A scene that has faded out still runs, and must not take the signal of the next one's popup.
    if (state.RingIndex != PopupClosedSignal || parent() == director().fadedScene()) return;
    // Uses the signal up, so that it switches the input on only once.
    state.RingIndex = 0;
    TouchStatus(true);
}

void Screen::touchBegan(const Touch& touch) {
    touchPoint = touch.point;
    onTouchesBegan();
}

void Screen::touchMoved(const Touch& touch) {
    touchPoint = touch.point;
    onTouchesMoved();
}

void Screen::touchEnded(const Touch& touch) {
    touchPoint = touch.point;
    onTouchesEnded();
}

Sprite& Screen::addProp(std::string_view picture, Vec2 at, Pose pose) {
    // A place already in the pose is overwritten.
    pose.at = at;
    pose.scale = {pose.scale.x * frame.scaleMin, pose.scale.y * frame.scaleMin};
    return addSprite(*this, picture, pose);
}

Sprite& Screen::addStretched(std::string_view picture, float y) {
    return addSprite(*this, picture, {.at = frame.stretched(384, y), .scale = frame.stretch()});
}

Button& Screen::addButton(Menu& owner, std::string_view picture, Vec2 at,
                          std::function<void()> onClick) const {
    return owner.add<Button>({.at = frame.stretched(at), .scale = frame.scaleMin}, picture,
                             std::move(onClick));
}

void Screen::onMoreGame(Node& moreButton) {
    TapSound();
    moreButton.run(pulse(frame.scaleMin, 0.9f, 0.2s));
    offerMoreGames();
}

void Screen::offerMoreGames() {
    if (state.isPlayGoogleAccountIndex == 1) {
        // Offline, this setting opens nothing at all. Online but without games to show, it falls
        // through to the store page.
        if (!AdmobHelper::isInternetConnected()) return;
        if (hasGamesToShow()) return openGrid();
    }
    AdmobHelper::showMoreApps(settings::kStoreSearchPage);
}

bool Screen::hasGamesToShow() const {
    return state.isLoadMoreGames;
}

void Screen::openGrid() {
    if (isGridUp()) return;  // A lock that runs out switches More on even under the grid.
    // Makes the base version of hasGamesToShow answer true, for screens that do not look at the
    // list themselves.
    state.isLoadMoreGames = true;
    TouchStatus(false);
    add<RingAlert_MoreGame>({.z = kDialogZ, .tag = kOverlayPopupTag});
}

bool Screen::isGridUp() const {
    return std::ranges::any_of(children(), [](const auto& child) {
        return dynamic_cast<const RingAlert_MoreGame*>(child.get()) && child->scale.x > 0;
    });
}

bool Screen::isCovered() const {
    return childTagged(kCoverTag) != nullptr;
}

bool Screen::canOpenKeyDialog() const {
    // A lock that runs out switches the menu on even under a dialog.
    return menu->enabled && !RingAlertExtra::isUp() && !isGridUp();
}

void Screen::openKeyDialog(int dialogTag) {
    TapSound();
    TouchStatus(false);
    add<RingAlertExtra>({.z = kDialogZ, .tag = dialogTag}, ExitConfirmMode);
}

void Screen::logTouchPoint() const {
    if (isLocked()) return;
    logLine("Vec2(%f,%f)", touchPoint.x, touchPoint.y);
    logLine("tempPoint: X= %f  and  Y=%f", 0.0, 0.0);
}

}  // namespace game
