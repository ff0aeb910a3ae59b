/*
 * Formats each line in a fixed buffer and hands it, under one mutex, to the installed sink or else
 * to stderr.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {
namespace {

std::mutex mutex;
std::function<void(std::string_view)> redirected;

}  // namespace

void logLine(const char* format, ...) {
    std::array<char, 2048> line{};
    va_list arguments;
    va_start(arguments, format);
    // A longer text is cut at 2047 characters and still ends with a zero.
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);

    const std::scoped_lock lock(mutex);
    if (redirected) {
        // The sink runs with the mutex held, so it must not log or redirect the log itself.
        redirected(line.data());
    } else {
        // A line may quote a server, which must not get to steer the terminal.
        std::string shown(line.data());
        if (shown.ends_with('\n')) shown.pop_back();
        // Taken as unsigned, the bytes of UTF-8 text from 0x80 up are not mistaken for control
        // characters.
        std::ranges::replace_if(
            shown, [](unsigned char byte) { return byte < ' '; }, '?');
        std::fprintf(stderr, "%s\n", shown.c_str());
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
