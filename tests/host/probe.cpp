// Linked into a copy of the game's library, so that Probe.java can work the bridge's native end.

#include <jni.h>

#include "app/admob_helper.h"
#include "app/state.h"
#include "engine/java/jni_java.h"

using namespace game;

namespace {

constexpr const char* kProbe = "com/fivedishes/Probe";

}  // namespace

extern "C" {

// The JVM finds these functions by name, built from package, class and method, so a rename must be
// made on the Java side as well.
JNIEXPORT void JNICALL Java_com_fivedishes_Probe_askForAds(JNIEnv*, jclass) {
    AdmobHelper::hideAd();
    AdmobHelper::showAd();
    AdmobHelper::loadAdmob();
    AdmobHelper::loadChartBoost();
    AdmobHelper::setValueForCheckScreen("closeApp");
}

JNIEXPORT void JNICALL Java_com_fivedishes_Probe_isAvailAd(JNIEnv*, jclass) {
    AdmobHelper::isAvailAd();
}

// The link comes as bytes, not as a jstring, whose UTF functions use Java's modified UTF-8.
JNIEXPORT void JNICALL Java_com_fivedishes_Probe_showMoreApps(JNIEnv* env, jclass,
                                                              jbyteArray link) {
    AdmobHelper::showMoreApps(bytesOf(*env, link));
}

JNIEXPORT void JNICALL Java_com_fivedishes_Probe_share(JNIEnv*, jclass) {
    AdmobHelper::ShareImageJNI();
}

JNIEXPORT jboolean JNICALL Java_com_fivedishes_Probe_isInternetConnected(JNIEnv*, jclass) {
    return AdmobHelper::isInternetConnected() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_fivedishes_Probe_isAvail(JNIEnv*, jclass) {
    return isAvail ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_fivedishes_Probe_send(JNIEnv* env, jclass, jbyteArray bytes,
                                                      jint times) {
    // The view below points into this string, which therefore has to last through the loop.
    const std::string text = bytesOf(*env, bytes);
    const std::string_view argument = text;
    // All the calls share one native call, and JNI frees local references only when that returns,
    // so any left behind would pile up. Zero or negative times send nothing.
    for (jint i = 0; i < times; ++i) java().call(kProbe, "receive", {&argument, 1});
}

/// All within one native call, so that whatever one leaves behind meets the next.
JNIEXPORT void JNICALL Java_com_fivedishes_Probe_callAwkwardMethods(JNIEnv*, jclass) {
    // A failed lookup leaves a Java exception pending, and most JNI functions must not be called
    // before it is cleared.
    java().call("com/fivedishes/Nobody", "absent", {});
    java().call(kProbe, "absent", {});
    java().call(kProbe, "explode", {});
    for (const char* question : {"absent", "explodeWhenAsked", "no", "yes"}) {
        // Each answer becomes a log line, such as "yes: true" if ask returns true.
        logLine("%s: %s", question, java().ask(kProbe, question) ? "true" : "false");
    }
}

}  // extern "C"
