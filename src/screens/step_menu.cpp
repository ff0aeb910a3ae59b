/*
 * Puts five buttons over a cooking step and carries out their presses. Menu slides Home and Sound
 * out of the corner and back, Home goes straight to the level select, and Next calls the host's
 * Next_Wait after a pulse. The host places the buttons, but they are children of this menu, so
 * switching it off stops them together.
 */
#include "screens/step_menu.h"

#include "app/music.h"
#include "app/screen_manager.h"
#include "app/state.h"

namespace game {
namespace {

constexpr Vec2 kCorner{68, 950};
/// What a pressed Next is marked with.
constexpr int kPressedNextTag = 3;

}  // namespace

// The buttons are made in the order of their declarations. A callback may name moreButton before
// it is bound, because it runs only on a press.
StepMenu::StepMenu(Screen& host, std::function<void()> Next_Wait)
    : host(host),
      frame(host.frame),
      Next_Wait(std::move(Next_Wait)),
      soundButton(host.addButton(*this, "BT_Sound.png", kCorner, [this] { onSound(); })),
      homeButton(host.addButton(*this, "BT_Home.png", kCorner, [this] { onHome(); })),
      moreButton(host.addButton(*this, "MS_BT_More_Game.png", {710, 950},
                                [this] { this->host.onMoreGame(moreButton); })),
      menuButton(host.addButton(*this, "BT_Menu.png", kCorner, [this] { onMenu(); })),
      nextButton(
          host.addButton(*this, "BT_Level_Next.png", {710, 850}, [this] { onNextLevel(); })) {
    soundButton.visible = homeButton.visible = false;
    nextButton.visible = nextButton.enabled = state.isDebug;
    nextButton.run(forever(
        sequence(scaleTo(0.5s, 0.95f * frame.scaleMin), scaleTo(0.5s, 1.05f * frame.scaleMin))));
}

void StepMenu::SoundChecking() {
    // Without the qualifier this method would call itself.
    game::SoundChecking();
    showSoundSetting();
}

Vec2 StepMenu::showNext() {
    nextButton.visible = nextButton.enabled = true;
    return nextButton.position;
}

void StepMenu::disableAllButMore() {
    menuButton.stopActions();  // Its pulse would end by enabling them again.
    enableMenu(false);
}

void StepMenu::onMenu() {
    TapSound();
    isMenuOpen = !isMenuOpen;
    const auto slide = [this](Button& button, Vec2 out) {
        button.run(isMenuOpen ? sequence(show(), moveTo(0.2s, frame.stretched(out)))
                              : sequence(moveTo(0.2s, frame.stretched(kCorner)), hide()));
    };
    // With Menu at 68, the open buttons stand 110 apart: 68, 178 and 288.
    slide(homeButton, {178, 950});
    slide(soundButton, {288, 950});

    // Keeps a second press out until the pulse is over.
    enableMenu(false);
    menuButton.run(
        sequence(pulse(frame.scaleMin, 1.05f, 0.1s), call([this] { enableMenu(true); })));
}

void StepMenu::enableMenu(bool on) {
    homeButton.enabled = soundButton.enabled = menuButton.enabled = on;
}

void StepMenu::onSound() {
    soundButton.run(pulse(frame.scaleMin, 0.9f, 0.2s));
    TapSound();
    toggleMusic();
    // Must follow toggleMusic, or the button would show the old setting.
    showSoundSetting();
}

void StepMenu::showSoundSetting() {
    soundButton.setPicture(isMusicOn() ? "BT_Sound.png" : "BT_Mute.png");
}

void StepMenu::onHome() {
    audio().stopAllEffects();
    TapSound();
    enabled = false;
    hasLeft = true;
    ScreenManager::onLevelSelect();
}

void StepMenu::onNextLevel() {
    audio().stopAllEffects();
    TapSound();
    nextButton.tag = kPressedNextTag;
    // Switches this menu off too, so Home cannot be pressed during the pulse, whose end changes
    // the scene.
    host.TouchStatus(false);
    hasLeft = true;
    nextButton.run(sequence(pulse(frame.scaleMin, 0.95f, 0.2s), call(Next_Wait)));
}

}  // namespace game
