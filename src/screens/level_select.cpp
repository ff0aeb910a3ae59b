/*
 * Lets the player scroll through five dishes and pick one. A tap on a card stores the dish in the
 * game state, locks touches and plays the dish's name, and two seconds later the card's start
 * function opens the level. Until the demonstration has been counted five times, the list first
 * scrolls to its end and back by itself. Home and the key release share one way out, guarded by
 * the menu's enabled flag.
 */
#include "screens/level_select.h"

#include <array>

#include "app/admob_helper.h"
#include "app/keys.h"
#include "app/music.h"
#include "app/screen_manager.h"
#include "app/state.h"
#include "engine/scene/particles.h"
#include "engine/storage/store.h"

namespace game {
namespace {

struct Card {
    std::string_view picture;
    std::string_view voice;
    void (*start)();
};

// In the order of the dish numbers from kGazpacho on, since cardOf() finds a card by its distance
// from that one.
constexpr std::array kCards = {
    Card{"BT_select1.png", "Gazpacho.mp3", ScreenManager::onZUV_level1},
    Card{"BT_select2.png", "Brusketta.mp3", ScreenManager::onZUV_level2},
    Card{"BT_select3.png", "Cookie Shaved milk ice.mp3", ScreenManager::onZUV_level3},
    Card{"BT_select4.png", "Peach cobbler.mp3", ScreenManager::onZUV_level4},
    Card{"BT_select5.png", "salmon.mp3", ScreenManager::onZUV_level5},
};

constexpr int kDemonstrations = 5;

const Card& cardOf(int dish) {
    // kGazpacho itself gives card 0. A number outside the five cards makes at() throw instead of
    // reading past the array.
    return kCards.at(static_cast<std::size_t>(dish - kGazpacho));
}

}  // namespace

LevelSelect::LevelSelect() : Screen(305) {
    state.indexScene = kInGame;
    state.SubView = 0;
    if (state.isAdActive) {
        AdmobHelper::showAd();
        AdmobHelper::loadAdmob();
    }
    state.ShowAddWork = true;

    addBackground("BG_selection.png");
    addStretched("table.png", 305);
    addDishButtons();
    addMenuItem();
    SoundChecking();
    after(kFade, stopLoops);  // The step that was left plays on while it fades, and may start one.
    if (store().getInt(keys::kChooserDemonstrations) < kDemonstrations) demonstrate();
}

void LevelSelect::addDishButtons() {
    scrollView = &add<ScrollView>({.at = frame.tableTop(0, 0)}, frame.stretched(kDesignSize),
                                  frame.stretched(3840, 1024), ScrollView::Direction::horizontal,
                                  ScrollView::Ends::stop);
    // The list is 3840 wide, room for five pages of 768. On such pages the cards stand in the
    // middle, at 384, 1152, 1920, 2688 and 3456.
    float x = 384;
    for (int dish = kGazpacho; dish <= kSalmon; ++dish) {
        Node& cards = scrollView->content();
        // The button cannot be named while it is being made, so its callback finds it by tag. The
        // tag is the dish number, which touchbtn1 stores as the choice.
        cards.add<Button>(
            {.at = frame.tableTop(x, 572), .scale = frame.scaleMin, .tag = dish},
            cardOf(dish).picture, [this, &cards, dish] { touchbtn1(*cards.childTagged(dish)); },
            0.001f);
        x += kDesignSize.x;
    }
}

void LevelSelect::addMenuItem() {
    menu = &add<Menu>({.z = 16});
    addButton(*menu, "BT_Home.png", {68, 960}, [this] { onHome(); });
    // The callback reads moreButton when pressed, by which time the assignment is done.
    moreButton =
        &addButton(*menu, "MS_BT_More_Game.png", {710, 960}, [this] { onMoreGame(*moreButton); });
    moreButton->run(rocking());
}

/// On the first visits the list runs to its end and back, to show that there is more.
void LevelSelect::demonstrate() {
    // Off for 2.5 s in all: 1.5 s to the end of the list and 1 s back.
    TouchStatus(false);
    scrollView->scrollToEnd(1.5s);
    after(1.5s, [this] { CallIntertial(); });
}

void LevelSelect::CallIntertial() {
    // Counted at the far end, so a visit that is cut short before the turn does not use up a
    // demonstration.
    store().set(keys::kChooserDemonstrations, store().getInt(keys::kChooserDemonstrations) + 1);
    scrollView->scrollToStart(1s);
    after(1s, [this] { TouchStatus(true); });
}

void LevelSelect::TouchStatus(bool on) {
    // A second choice, let in by a late timer, would put another dish on the eating plate.
    on = on && !isDishChosen;
    Screen::TouchStatus(on);
    // The list has a switch of its own, which has to follow or it could still be dragged.
    scrollView->enabled = on;
}

void LevelSelect::touchbtn1(Node& dishButton) {
    state.loadingScreenTag = dishButton.tag;
    state.LevelNumber = state.loadingScreenTag;
    TapSound();
    auto& successParticle = dishButton.add<Particles>({.at = dishButton.centre()}, "success.plist");
    successParticle.globalZ = 1;
    successParticle.playOnce();

    // From here on TouchStatus(true) has no effect on this screen, even if the demonstration's
    // timer still fires.
    isDishChosen = true;
    TouchStatus(false);
    playVocla(cardOf(state.loadingScreenTag).voice);
    // Leaves time for the voice and the particles before the screen changes.
    after(2s, Next_Wait);
}

void LevelSelect::Next_Wait() {
    state.ChoiseLevel = state.LevelNumber;
    cardOf(state.LevelNumber).start();
}

void LevelSelect::onHome() {
    TapSound();
    leave();
}

void LevelSelect::leave() {
    // Also marks that leaving has begun: onKeyReleased() checks it, so a second key press does not
    // load the screen again.
    menu->enabled = false;
    ScreenManager::LoadAddToScreen();
}

void LevelSelect::onKeyReleased() {
    if (menu->enabled) leave();
}

void LevelSelect::onTouchesBegan() {
    logLine("began: X= %f  and  Y=%f", touchPoint.x, touchPoint.y);
}

void LevelSelect::touchEnded(const Touch& touch) {
    // Taken before the base handler runs, which may change touchPoint, so that both points can be
    // logged.
    const Vec2 before = touchPoint;
    Screen::touchEnded(touch);
    logLine("Move: X= %f  and  Y=%f", touchPoint.x, touchPoint.y);
    logLine("Movetemppoint: X= %f  and  Y=%f", before.x, before.y);
}

}  // namespace game
