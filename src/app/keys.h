/*
 * Gives the keys under which values are stored, fixed ones as constants and numbered ones made by
 * appending the number: reward(1) is "V4VC_PlayVideo1". A changed string no longer finds what
 * earlier runs saved.
 */
#pragma once

#include <string>

/// The names of the stored values.
namespace game::keys {

// Holds true once the game has been launched, whatever its text suggests.
inline constexpr const char* kHasLaunched = "isFirstTime";
inline constexpr const char* kMusicIsOn = "isSound";
inline constexpr const char* kPosterTurn = "getPosterTurnIndex";
inline constexpr const char* kLastPoster = "lastPosterWas";
inline constexpr const char* kChooserDemonstrations = "isScrollTime_Level";

inline std::string posterIsStored(int turn) {
    return "isWebPosterLoadedInCache" + std::to_string(turn);
}

inline std::string posterLink(int turn) {
    return "webPosterGameLink" + std::to_string(turn);
}

inline std::string reward(int index) {
    return "V4VC_PlayVideo" + std::to_string(index);
}

}  // namespace game::keys
