/*
 * Builds the title screen and answers its touches. The constructor lays out the title and the
 * buttons, then adds a hidden games grid, the poster and the web icon. Touches are tested against
 * the sprites by hand in onTouchesBegan, while the info button is a menu button with its own
 * callback. Play, Rate and More lock the input with TouchOff and do their work from a timer that
 * ends before the lock does.
 */
#include "screens/main_screen.h"

#include "app/admob_helper.h"
#include "app/music.h"
#include "app/screen_manager.h"
#include "app/settings.h"
#include "app/state.h"
#include "engine/storage/files.h"
#include "popups/ring_alert.h"
#include "popups/ring_alert_extra.h"
#include "popups/ring_alert_more_game.h"

namespace game {
namespace {

/// The title's opacity while its sound plays.
constexpr int kSounding = 254;

std::string_view soundPicture() {
    return isMusicOn() ? "MS_BT_Sound.png" : "MS_BT_Mute.png";
}

}  // namespace

MainScreen::MainScreen() : Screen(795) {
    if (state.isAdActive) AdmobHelper::hideAd();
    addBackground("MS_splash_bg.png");
    addSprites();
    TouchOff(2s);
    ForMoreAlert();
    state.isLoadChartBoost = true;
    openPoster();
    webFrame = &add<NewGameIcon>(
        {.at = frame.stretched(680, 310), .scale = frame.scaleMin, .z = 14}, frame.scaleMin);
    webFrame->requestNewGameIconWeb();
}

/// The lock of the More button runs out while its grid is up.
void MainScreen::TouchStatus(bool on) {
    Screen::TouchStatus(on && !isGridUp());
}

/// A grid out of sight fetches the games, so that the one that More opens has them at once.
void MainScreen::ForMoreAlert() {
    if (state.isPlayGoogleAccountIndex != 1 || !AdmobHelper::isInternetConnected()) return;
    // The scale of 0 is also what keeps isGridUp from counting this one, as it asks for a scale
    // above 0.
    add<RingAlert_MoreGame>(
        {.at = {50000, 6000}, .scale = 0, .z = kDialogZ, .tag = kOverlayPopupTag});
}

void MainScreen::openPoster() {
    if (!AdmobHelper::isInternetConnected()) return;
    // The web icon accepts its picture only while this is true.
    state.isSplash = true;
    add<RingAlert>({.z = kPosterZ, .tag = kCoverTag}, FreshPosterMode);
}

void MainScreen::addSprites() {
    addTitle();
    after(0.5s, [this] {
        playVocla("welcome_splash.mp3");
        isWelcomePlayed = true;
    });

    playSprite = &slideIn("MS_play.png", {378, 311}, Side::bottom);
    addCentred(*playSprite, "MS_play1.png");
    playSprite->run(forever(sequence(turnTo(0.5s, -10), turnTo(0.5s, 10))));
    rateSprite = &slideIn("MS_BT_Splash_Rateus.png", {384, 134.752491f}, Side::bottom);
    moreSprite = &slideIn("MS_BT_More_Game.png", {68.519218f, 134.752491f}, Side::left);
    soundSprite = &slideIn(soundPicture(), {709.464355f, 134.752491f}, Side::right);
    // Choosing the mute picture alone would not silence music that is already playing.
    if (!isMusicOn()) audio().pauseMusic();

    addMenuItem();
}

void MainScreen::addTitle() {
    auto& titleLayer = add<Layer>({.z = 5});
    const auto addPiece = [&](std::string_view picture, Vec2 at, Seconds popsAfter) {
        // With a vertical scale of 0 the piece cannot be seen until JallyEffet runs on it after
        // its delay.
        Sprite& piece = addSprite(titleLayer, picture, {.at = at, .scale = {frame.scaleX, 0}});
        after(popsAfter, [&piece] { JallyEffet(piece); });
        return &piece;
    };
    titleSprite = addPiece("MS_title.png", frame.stretched(377, 795), 1s);
    addPiece("MS_title2.png", frame.tableTop(610, 653), 1s);
    addPiece("title_3.png", frame.stretched(568, 733), 1.5s);
    addPiece("title_4.png", frame.stretched(634, 758), 1.5s);
    addPiece("title_5.png", frame.stretched(682, 803), 1.5s);

    // The first turn starts 3.1 seconds in (2.5 + 0.6), well after the last pieces pop at 1.5. A
    // round then takes 7.6 seconds: 0.6 of rest, three turns of 2 and a last second of rest.
    titleLayer.run(sequence(wait(2.5s), forever(sequence(wait(0.6s), turnTo(2s, -5), turnTo(2s, 5),
                                                         turnTo(2s, 0), wait(1s)))));
}

Sprite& MainScreen::slideIn(std::string_view picture, Vec2 at, Side from) {
    Sprite& button = addProp(picture, frame.stretched(at));
    CommonExitEffect(button, from);
    CommonEntryEffect(button, from);
    return button;
}

void MainScreen::addMenuItem() {
    menu = &add<Menu>({.z = 70});
    infoButton = &addButton(*menu, "BT_info.png", {710, 950}, [this] { onSocial(); });
    infoButton->opacity = 0;
    infoButton->run(rocking());
    // Runs beside the rocking. In one sequence behind that endless action it would never start.
    infoButton->run(sequence(wait(2s), fadeIn(0.5s)));
}

void MainScreen::onTouchesBegan() {
    if (isLocked() || isCovered()) return;

    if (playSprite->holds(touchPoint)) {
        onPlay();
    } else if (rateSprite->holds(touchPoint)) {
        onRate();
    } else if (moreSprite->holds(touchPoint)) {
        onMore();
    } else if (soundSprite->holds(touchPoint)) {
        onSound();
    }
    // Where the title would be if it did not rock.
    if (titleSprite->boundingBox().contains(touchPoint)) onTitle();
    // If a button above was hit, its TouchOff has just made isLocked true, and onNewGame does
    // nothing. onTitle has no such check, so the title can sound together with a button.
    if (webFrame->visible && webFrame->holds(touchPoint)) onNewGame();
}

void MainScreen::onTouchesEnded() {
    if (!isLocked()) logLine("Vec2(%f,%f)", touchPoint.x, touchPoint.y);
}

void MainScreen::onKeyReleased() {
    if (!canOpenKeyDialog()) return;
    AdmobHelper::isAvailAd();
    state.indexScene = kOnMainScreen;
    TapSound();  // Together with the dialog's own click.
    openKeyDialog();
}

void MainScreen::onPlay() {
    // From here on a picture still on its way to the web icon is dropped when it comes.
    state.isSplash = false;
    JallyEffet(*playSprite);
    // Far longer than the 2 seconds before the scene change, so no second press gets in between.
    TouchOff(50s);
    SetParticl(*this, "fW_Yellow.plist", playSprite->position);
    after(2s, ScreenManager::onLevelSelect);
}

void MainScreen::onRate() {
    JallyEffet(*rateSprite);
    TapSound();
    TouchOff(3s);
    after(2s, [] { AdmobHelper::showMoreApps(settings::kStorePage); });
}

void MainScreen::onMore() {
    JallyEffet(*moreSprite);
    TouchOff(3s);
    TapSound();
    // The grid opens after 1 second and the lock ends after 3, so TouchStatus(true) comes while
    // the grid is up. The override above turns it into false.
    after(1s, [this] { offerMoreGames(); });
}

bool MainScreen::hasGamesToShow() const {
    constexpr std::size_t kShortestList = 16;
    // No more than 16 bytes are asked for, so a size of 16 stands for any list at least that long.
    // A file of 10 bytes gives 10, and More goes to the store page instead.
    const std::string list = readFile(writablePath(RingAlert_MoreGame::kListFile), kShortestList);
    return list.size() == kShortestList && state.isLoadedAllImageFromServer == 1;
}

void MainScreen::onNewGame() {
    if (!isWelcomePlayed || isLocked()) return;
    backgroundSprite->run(wait(0.3s));  // Locks the touches, but not the info button or the keys.
    webFrame->press();
}

void MainScreen::onSound() {
    JallyEffet(*soundSprite);
    TouchOff(1s);
    TapSound();
    toggleMusic();
    // Must follow toggleMusic, since soundPicture reads the setting.
    soundSprite->setPicture(soundPicture());
}

void MainScreen::onTitle() {
    // The opacity doubles as a flag: while it is 254 the sound counts as playing, and touches in
    // those 1.87 seconds end here.
    if (titleSprite->opacity != kOpaque) return;
    titleSprite->opacity = kSounding;
    playVocla("title.mp3");
    titleSprite->after(1.87s, [this] { titleSprite->opacity = kOpaque; });
}

void MainScreen::onSocial() {
    if (RingAlertExtra::isUp()) return;
    infoButton->run(pulse(frame.scaleMin, 1.05f, 0.2s));
    TapSound();
    // No timer started here gives the input back. checkSchedule does, when state.RingIndex holds
    // PopupClosedSignal.
    TouchStatus(false);
    add<RingAlertExtra>({.z = kSocialBoardZ, .tag = kCoverTag}, SocialLinksMode);
}

}  // namespace game
