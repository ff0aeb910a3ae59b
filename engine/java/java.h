#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/handle.h"

namespace engine {

/// The static methods of the Java host. A method is looked up anew for every call; one that is
/// missing or throws is logged, does nothing and answers false.
class Java : Pinned {
public:
    virtual ~Java() = default;

    /// Calls `static void method(String...)`, with one parameter for each text.
    virtual void call(const char* className, const char* method,
                      std::span<const std::string_view> texts) = 0;
    /// Calls `static boolean method()`.
    virtual bool ask(const char* className, const char* method) = 0;
};

Java& java();

/// Any bytes as the modified UTF-8 that Java insists on; what is not UTF-8 becomes U+FFFD.
std::string toModifiedUtf8(std::string_view bytes);

}  // namespace engine
