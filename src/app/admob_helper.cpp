/*
 * Passes the game's requests to the Java host by method name. They return nothing here, except
 * isInternetConnected(), which asks and hands back the answer.
 */
#include "app/admob_helper.h"

#include "engine/core/log.h"
#include "engine/java/java.h"

namespace game {
namespace {

// Methods are named by strings, so the compiler does not notice when a name no longer matches the
// Java side.
void callHost(const char* method, std::span<const std::string_view> texts = {}) {
    engine::java().call(HostActivityClassName, method, texts);
}

}  // namespace

void AdmobHelper::hideAd() {
    callHost("hideAd");
}

void AdmobHelper::showAd() {
    callHost("showAd");
}

void AdmobHelper::isAvailAd() {
    callHost("isAvailAd");
}

void AdmobHelper::loadAdmob() {
    callHost("loadAdmob");
}

void AdmobHelper::loadChartBoost() {
    // The host's name has a small b, unlike the C++ one.
    callHost("loadChartboost");
}

void AdmobHelper::loadApp(std::span<const std::string_view, 6> identifiers) {
    callHost("loadApp", identifiers);
}

void AdmobHelper::setValueForCheckScreen(std::string_view value) {
    // Wraps the single text as a span of one. It points at the parameter, so it holds only during
    // this call.
    callHost("setValueForCheckScreen", {&value, 1});
}

void AdmobHelper::showMoreApps(std::string_view link) {
    callHost("showMoreApps", {&link, 1});
}

void AdmobHelper::ShareImageJNI() {
    engine::logLine("ComeToShar");
    callHost("ShareImageJNI");
}

bool AdmobHelper::isInternetConnected() {
    return engine::java().ask(InternetClassName, "isConnected");
}

}  // namespace game
