/*
 * Calls static Java methods through JNI and copies byte arrays into strings. Both call() and ask()
 * make a StaticCall, which looks the method up within a local reference frame; when it goes out of
 * scope it reports a thrown exception and drops the frame. If the lookup fails, `method` stays
 * null and the caller gives up.
 */
#include "engine/java/jni_java.h"

#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

/// One call of a static method. It releases every local reference made for the call, and leaves
/// no exception pending: the next JNI call would abort the process.
class StaticCall : Pinned {
public:
    StaticCall(JavaVM& machine, const char* className, const char* name, const char* signature)
        : name_(name) {
        constexpr jint kReferences = 16;
        // This fails on a thread that is not attached to the virtual machine; the null `env` is
        // then never used.
        if (machine.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
        hasFrame_ = env->PushLocalFrame(kReferences) == JNI_OK;
        if (hasFrame_) owner = env->FindClass(className);
        // Each lookup needs the one before it, and must not run while an exception from it is
        // pending.
        if (owner) method = env->GetStaticMethodID(owner, name, signature);
        if (!method) {
            // Cleared at once, or the destructor would report the failed lookup as an exception of
            // the method.
            env->ExceptionClear();
            logLine("No Java method %s.%s%s", className, name, signature);
        }
    }

    ~StaticCall() {
        if (!hasFrame_) return;
        if (env->ExceptionCheck()) {
            logLine("Java exception in %s", name_);
            env->ExceptionDescribe();
            env->ExceptionClear();
        }
        env->PopLocalFrame(nullptr);
    }

    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    jmethodID method = nullptr;

private:
    const char* name_;
    bool hasFrame_ = false;
};

}  // namespace

void JniJava::call(const char* className, const char* method,
                   std::span<const std::string_view> texts) {
    std::string signature = "(";
    // Two texts give "(Ljava/lang/String;Ljava/lang/String;)V".
    for (std::size_t i = 0; i < texts.size(); ++i) signature += "Ljava/lang/String;";
    signature += ")V";

    const StaticCall target(machine_, className, method, signature.c_str());
    if (!target.method) return;
    std::vector<jvalue> arguments;
    for (const std::string_view text : texts) {
        arguments.push_back({.l = target.env->NewStringUTF(toModifiedUtf8(text).c_str())});
        // Null means that Java ran out of memory; the destructor clears the error that this leaves
        // pending.
        if (!arguments.back().l) return;
    }
    target.env->CallStaticVoidMethodA(target.owner, target.method, arguments.data());
}

bool JniJava::ask(const char* className, const char* method) {
    const StaticCall target(machine_, className, method, "()Z");
    if (!target.method) return false;
    const jboolean answer = target.env->CallStaticBooleanMethod(target.owner, target.method);
    // After an exception the returned value means nothing, so it counts as false.
    return !target.env->ExceptionCheck() && answer == JNI_TRUE;
}

std::string bytesOf(JNIEnv& env, jbyteArray array) {
    const jsize length = env.GetArrayLength(array);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    // The region is copied, so no array elements have to be released afterwards.
    env.GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

}  // namespace engine
