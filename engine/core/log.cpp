#include "engine/core/log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex mutex;
std::function<void(std::string_view)> redirected;

}  // namespace

void logLine(const char* format, ...) {
    std::array<char, 2048> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);

    const std::scoped_lock lock(mutex);
    if (redirected) {
        redirected(line.data());
    } else {
        std::fprintf(stderr, "%s\n", line.data());
    }
}

void logDebug(const char* tag, const char* text) {
    logLine("D/%s: %s", tag, text);
}

void logBadAsset(std::string_view name) {
    logLine("Missing or broken asset: %.*s", static_cast<int>(name.size()), name.data());
}

void redirectLog(std::function<void(std::string_view)> sink) {
    const std::scoped_lock lock(mutex);
    redirected = std::move(sink);
}

}  // namespace engine
