#pragma once

#include "dishes/icecream/setting_panel.h"
#include "screens/table_scene.h"

namespace game {

/// A step of the ice cream: a table with no menu of its own, under the overlay.
class IceCreamStep : public TableScene {
protected:
    IceCreamStep(Ads ads, float tableY)
        : TableScene({.tableLine = 400, .ads = ads, .tableY = tableY}) {}

    SettingPanel& setting = add<SettingPanel>({.z = 100});

private:
    /// No touch begins under a popup, but a drag that began before it opened goes on.
    void touchBegan(const Touch& touch) final {
        if (!setting.hasPopup()) TableScene::touchBegan(touch);
    }
};

}  // namespace game
