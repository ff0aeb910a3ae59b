#pragma once

#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "app/vocabulary.h"

namespace game {

inline constexpr int kLandscape = 1;
inline constexpr int kPortrait = 2;
inline constexpr int kOnMainScreen = 0;
inline constexpr int kInGame = 1;

/// The dishes, as the chooser numbers them.
enum Dish : int { kGazpacho = 1, kBruschetta, kIceCream, kCobbler, kSalmon };

/// What the scenes share for the length of a run. Frame thread only.
struct GameState {
    // The screen
    int deviceOrientation = 0;
    float GolbalscaleX = 0;
    float GolbalscaleY = 0;
    float GolbalScal = 0;

    // Where the player is
    int indexScene = kOnMainScreen;  ///< Decides whether the key dialog quits or leaves the dish.
    int loadingScreenTag = 0;        ///< The dish button tapped last.
    int LevelNumber = kGazpacho;     ///< The dish chosen.
    int ChoiseLevel = kCobbler;      ///< The dish started.
    int SubView = 0;                 ///< The ice cream steps done.
    int minutes = 0;
    int seconds = 0;
    bool isDebug = false;  ///< Shows Next from the start of every step.

    std::vector<SoundId> loops;  ///< Those started since the last `stopLoops`.

    // Popups; see popups/popup.h
    int RingIndex = 0;
    int AlertIndex = 0;
    int AlertIndexEx = 0;
    int AlertIndex_MoreGame = 0;

    // Ads
    bool isAdActive = false;
    bool ShowAddWork = true;        ///< The next interstitial is Chartboost's, not AdMob's.
    bool isLoadChartBoost = false;  ///< The main screen has been up.

    // The maker's other games
    static constexpr std::size_t kMostGames = 100;
    int isPlayGoogleAccountIndex = 1;
    int CallCount = 16;            ///< The games that the grid shows.
    bool isSplash = true;          ///< Pictures from the web are used until Play is pressed.
    bool isLoadMoreGames = false;  ///< Every screen may open the grid.
    int isLoadedAllImageFromServer = 0;
    std::array<std::string, kMostGames> webStrIconURL;
    std::array<std::string, kMostGames> webStrMoregameURL;
    std::array<std::string, kMostGames> webStrName;
    std::array<TextureRef, kMostGames> webTexture;
    std::string webPosterURL;
    std::string webPosterGameLink;
    bool isNewGameTextureLoaded = false;
    TextureRef webNewGameTexture;
    std::string webStrIconURL1;  ///< The address of the new-game icon.
    std::string webIconLink_Stable;
};

inline GameState state;

/// The host's last word on whether it has an ad to show. It may come from any thread.
inline std::atomic<bool> isAvail = false;

}  // namespace game
