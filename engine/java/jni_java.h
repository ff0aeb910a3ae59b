#pragma once

#include <jni.h>

#include "engine/java/java.h"

namespace engine {

/// The Java side of the virtual machine that loaded the library.
class JniJava final : public Java {
public:
    explicit JniJava(JavaVM& machine) : machine_(machine) {}

    void call(const char* className, const char* method,
              std::span<const std::string_view> texts) override;
    bool ask(const char* className, const char* method) override;

private:
    JavaVM& machine_;
};

/// The bytes of a Java `byte[]`. Paths cross that way, as they need not be text.
std::string bytesOf(JNIEnv& env, jbyteArray array);

}  // namespace engine
