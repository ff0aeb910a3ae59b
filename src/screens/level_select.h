/*
 * Declares the screen where a dish is chosen from cards in a scroll view, with its own handling of
 * the input lock, the touches and the key.
 */
#pragma once

#include "engine/widget/scroll_view.h"
#include "screens/screen.h"

namespace game {

/// The dish chooser: five cards side by side, one screen apart.
class LevelSelect final : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<LevelSelect>(); }

    LevelSelect();

    void TouchStatus(bool on) override;

private:
    void addDishButtons();
    void addMenuItem();
    void demonstrate();
    void CallIntertial();

    void touchbtn1(Node& dishButton);
    // Static, so it can be handed over as a plain function and gets no screen to work on.
    static void Next_Wait();
    void onHome();
    void leave();
    void onKeyReleased() override;
    void onTouchesBegan() override;
    void touchEnded(const Touch& touch) override;

    ScrollView* scrollView = nullptr;
    Button* moreButton = nullptr;
    bool isDishChosen = false;
};

}  // namespace game
