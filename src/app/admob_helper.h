#pragma once

#include <span>
#include <string_view>

namespace game {

inline constexpr const char* HostActivityClassName = "com/fivedishes/HostActivity";
inline constexpr const char* InternetClassName = HostActivityClassName;

/// What the game asks of its Java host: ads, links, sharing, and whether it is online.
class AdmobHelper {
public:
    AdmobHelper() = delete;

    static void hideAd();
    static void showAd();
    /// The answer comes later, through `AvailAd` or `NotAvailAd`.
    static void isAvailAd();
    static void loadAdmob();
    static void loadChartBoost();
    static void loadApp(std::span<const std::string_view, 6> identifiers);
    static void setValueForCheckScreen(std::string_view value);
    static void showMoreApps(std::string_view link);
    /// Shares the photo that has just been saved.
    static void ShareImageJNI();
    static bool isInternetConnected();
};

}  // namespace game
