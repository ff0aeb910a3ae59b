#pragma once

namespace game {

/// Every way into a menu screen or into a dish. Within a dish the steps lead on by themselves.
class ScreenManager {
public:
    ScreenManager() = delete;

    static void LoadAddToScreen();  ///< The loading screen.
    static void OnMainScreen();
    static void onLevelSelect();  ///< The dish chooser.

    static void onZUV_level1();  ///< Gazpacho.
    static void onZUV_level2();  ///< Bruschetta.
    static void onZUV_level3();  ///< Shaved ice cream.
    static void onZUV_level4();  ///< Peach cobbler.
    static void onZUV_level5();  ///< Salmon.
};

}  // namespace game
