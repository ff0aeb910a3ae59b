/*
 * Declares the title screen, which keeps pointers to its sprites so that each touch can be tested
 * against them.
 */
#pragma once

#include "screens/new_game_icon.h"
#include "screens/screen.h"

namespace game {

/// The title screen: Play, and the buttons for the grown-ups.
class MainScreen final : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneOf<MainScreen>(); }

    MainScreen();

    void TouchStatus(bool on) override;

private:
    void addSprites();
    void addTitle();
    Sprite& slideIn(std::string_view picture, Vec2 at, Side from);
    void addMenuItem();
    void ForMoreAlert();
    void openPoster();

    void onTouchesBegan() override;
    void onTouchesEnded() override;
    void onKeyReleased() override;
    void onPlay();
    void onRate();
    void onMore();
    void onSound();
    void onTitle();
    void onSocial();
    void onNewGame();
    // Replaces the base's flag with a look at the stored list. offerMoreGames calls it.
    bool hasGamesToShow() const override;

    Sprite* titleSprite = nullptr;
    Sprite* playSprite = nullptr;
    Sprite* rateSprite = nullptr;
    Sprite* moreSprite = nullptr;
    Sprite* soundSprite = nullptr;
    // Unlike the sprites above it sits in the menu, so it goes dead with menu->enabled.
    Button* infoButton = nullptr;
    NewGameIcon* webFrame = nullptr;
    // Set half a second in, with the welcome sound. Until then onNewGame ignores presses.
    bool isWelcomePlayed = false;
};

}  // namespace game
