/*
 * Joins the step menu to the table: Next, once pressed, ends in Next_Wait, which locks the input
 * and fades to the scene that the successor makes.
 */
#include "screens/step_scene.h"

namespace game {

StepScene::StepScene(const TableSetup& setup, SceneMaker successor)
    : TableScene(setup), successor(successor) {
    menu = stepMenu = &add<StepMenu>({.z = kMenuZ}, *this, [this] { Next_Wait(); });
}

void StepScene::offerNext() {
    praise(stepMenu->showNext());
}

void StepScene::onKeyReleased() {
    if (canOpenKeyDialog()) openKeyDialog();
}

void StepScene::Next_Wait() {
    if (!successor) return;
    TouchStatus(false);
    director().replaceScene(successor(), kFade);
}

}  // namespace game
