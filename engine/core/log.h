#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// Writes one line to the log. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void logLine(const char* format, ...);

/// A debug line of the platform's own log, which on a desktop is the same stream.
void logDebug(const char* tag, const char* text);

/// The line by which a missing or broken asset is known.
void logBadAsset(std::string_view name);

/// Sends the lines somewhere else than stderr; an empty function sends them back there.
void redirectLog(std::function<void(std::string_view line)> sink);

}  // namespace engine
