#pragma once

#include "screens/screen.h"

namespace game {

inline constexpr int kMenuZ = 12;

/// The five buttons over a cooking step. Home and Sound wait under Menu until it slides them out;
/// Next waits for the step to be done.
class StepMenu final : public Menu {
public:
    /// `Next_Wait` leaves for the next scene, once the Next button has had its pulse.
    StepMenu(Screen& host, std::function<void()> Next_Wait);

    /// Makes the music and the Sound button agree with the stored setting.
    void SoundChecking();
    /// Shows and enables Next, and returns where it stands.
    Vec2 showNext();
    /// Leaves only More working, for good.
    void disableAllButMore();
    /// Whether Home or Next has been pressed.
    bool isLeaving() const { return hasLeft; }

private:
    void onMenu();
    void enableMenu(bool on);
    void onSound();
    void onHome();
    void onNextLevel();
    void showSoundSetting();

    Screen& host;
    const DesignFrame& frame;
    std::function<void()> Next_Wait;
    Button& soundButton;
    Button& homeButton;
    Button& moreButton;
    Button& menuButton;
    Button& nextButton;
    bool isMenuOpen = false;
    bool hasLeft = false;
};

}  // namespace game
