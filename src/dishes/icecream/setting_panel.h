#pragma once

#include "screens/step_menu.h"

namespace game {

/// The overlay of every ice cream step. It carries the menu, answers the keys, and leads from each
/// step to the next.
class SettingPanel final : public Screen {
public:
    SettingPanel();

    /// The step is done: shows Next, with stars but no praise.
    void ViewDone();
    bool hasPopup() const;

private:
    void update(Seconds time) override;
    void onKeyReleased() override;
    static void Next_Wait();

    StepMenu& stepMenu;
};

}  // namespace game
