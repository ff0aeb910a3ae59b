#pragma once

#include <cstdlib>
#include <string>

namespace engine {

/// An environment variable; `otherwise` if it is not set, or empty.
inline std::string fromEnvironment(const char* name, const char* otherwise = "") {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

}  // namespace engine
