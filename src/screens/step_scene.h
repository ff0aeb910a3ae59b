#pragma once

#include "screens/step_menu.h"
#include "screens/table_scene.h"

namespace game {

/// One step of a dish: the table, the menu, the key dialog, and Next to the step that follows.
class StepScene : public TableScene {
public:
    /// The step is done: shows Next, with stars and praise.
    void offerNext();

protected:
    /// A scene that never offers Next has no successor.
    StepScene(const TableSetup& setup, SceneMaker successor);

    void SoundChecking() { stepMenu->SoundChecking(); }

    StepMenu* stepMenu = nullptr;

private:
    void onKeyReleased() override;
    void Next_Wait();

    SceneMaker successor;
};

}  // namespace game
