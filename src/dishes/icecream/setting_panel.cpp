#include "dishes/icecream/setting_panel.h"

#include "app/state.h"
#include "dishes/icecream/ice_cream_part2.h"
#include "dishes/icecream/ice_cream_part3.h"
#include "dishes/icecream/ice_cream_part4.h"
#include "popups/popup.h"
#include "screens/eating_screen.h"

namespace game {
namespace {

constexpr std::array<SceneMaker, 4> kSuccessors = {
    ShaVediceCreamPart2::createScene,
    ShaVediceCreamPart3::createScene,
    ShaVediceCreamPart4::createScene,
    EatingScreen::createScene,
};

}  // namespace

SettingPanel::SettingPanel() : stepMenu(add<StepMenu>({.z = kMenuZ}, *this, Next_Wait)) {
    menu = &stepMenu;
    stepMenu.SoundChecking();
}

void SettingPanel::ViewDone() {
    burst(*this, "starSuccess.plist", {.at = stepMenu.showNext()});
}

bool SettingPanel::hasPopup() const {
    return childTagged(kOverlayPopupTag) != nullptr;
}

/// The closing signal is left for the step; the overlay sees for itself whether a popup is up.
/// Once Next is pressed the menu stays off, so that a double tap cannot skip a step.
void SettingPanel::update(Seconds) {
    TouchStatus(!hasPopup() && !stepMenu.isLeaving());
}

void SettingPanel::onKeyReleased() {
    if (canOpenKeyDialog()) openKeyDialog(kOverlayPopupTag);
}

void SettingPanel::Next_Wait() {
    const auto stepsDoneBefore = static_cast<std::size_t>(state.SubView++);
    if (state.ChoiseLevel != kIceCream || stepsDoneBefore >= kSuccessors.size()) return;
    director().replaceScene(kSuccessors[stepsDoneBefore](), kFade);
}

}  // namespace game
