// All that the library exports. The host may call any of these from any thread.

#include <jni.h>

#include <atomic>
#include <cstdlib>

#include "app/admob_helper.h"
#include "app/game_application.h"
#include "app/keys.h"
#include "app/settings.h"
#include "app/state.h"
#include "engine/engine.h"
#include "engine/java/jni_java.h"

using namespace game;

namespace {

std::atomic<bool> isPlaying = false;

/// An ordinary exit would run the static destructors under the running frame.
void abandonIfPlaying() {
    if (!isPlaying) return;
    store().save();
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    nativeAppInit();
    Engine::current().java = std::make_unique<JniJava>(*machine);
    return JNI_VERSION_1_6;
}

/// Plays the game on the calling thread and returns the exit status. A width of 0 fits the display.
JNIEXPORT jint JNICALL Java_com_fivedishes_HostActivity_runGame(JNIEnv* env, jclass,
                                                                jbyteArray assetFolder, jint width,
                                                                jint height) {
    LaunchOptions options{bytesOf(*env, assetFolder)};
    if (width > 0) options.windowSize = Vec2{width, height};

    Engine& engine = Engine::current();
    int status = EXIT_SUCCESS;
    isPlaying = true;
    try {
        engine.launch(options);
        std::atexit(abandonIfPlaying);  // Xlib exits in mid-frame when the display goes away.
        engine.run();
    } catch (const std::exception& error) {
        logLine("fivedishes: %s", error.what());
        status = EXIT_FAILURE;
    }
    engine.shutDown();
    isPlaying = false;
    return status;
}

/// For a game that will not end, such as one behind a message box.
JNIEXPORT void JNICALL Java_com_fivedishes_HostActivity_abandonGame(JNIEnv*, jclass) {
    abandonIfPlaying();
}

/// The host has granted a reward.
JNIEXPORT void JNICALL Java_com_fivedishes_HostActivity_myCppFunction(JNIEnv*, jclass) {
    constexpr int requestVideoItemIndex = 1;
    store().set(keys::reward(requestVideoItemIndex), true);
}

JNIEXPORT void JNICALL Java_com_fivedishes_HostActivity_myInternetMessage(JNIEnv*, jclass) {
    showMessageBox("No Ad to show", "");
}

JNIEXPORT void JNICALL Java_com_fivedishes_HostActivity_NotAvailAd(JNIEnv*, jclass) {
    isAvail = false;
}

JNIEXPORT void JNICALL Java_com_fivedishes_HostActivity_AvailAd(JNIEnv*, jclass) {
    isAvail = true;
}

JNIEXPORT void JNICALL Java_com_fivedishes_HostActivity_initGameViaNative(JNIEnv*, jclass) {
    AdmobHelper::loadApp(settings::kAdIdentifiers);
}

JNIEXPORT void JNICALL Java_com_fivedishes_Feedback_endGame(JNIEnv*, jclass) {
    director().end();
}

}  // extern "C"
