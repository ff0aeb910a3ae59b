#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Reads a file, or its first `limit` bytes. A missing file reads as empty.
std::string readFile(const std::string& path, std::size_t limit = std::string::npos);

/// What a written file must outlast. Waiting for the disk can cost several frames.
enum class Outlast { kill, powerCut };

/// Replaces a file as a whole or not at all. A failure is logged.
bool writeFile(const std::string& path, std::string_view bytes, Outlast outlast = Outlast::kill);

/// The two folders of a game. Both paths end with a separator.
struct Folders {
    std::string assets;
    std::string writable;
};

const Folders& folders();

inline std::string assetPath(std::string_view name) {
    return folders().assets + std::string(name);
}

inline std::string writablePath(std::string_view name) {
    return folders().writable + std::string(name);
}

/// The place of an application's own files among the user's data.
std::string userDataFolder(std::string_view application);

}  // namespace engine
