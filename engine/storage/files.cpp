/*
 * Reads files into strings and replaces them by way of a draft. writeFile() puts the new bytes
 * beside the target and renames the draft over it once they are all written, so a failed write
 * leaves the old file as it was.
 */
#include "engine/storage/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/environment.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"

namespace engine {
namespace {

void closeFile(std::FILE* file) {
    std::fclose(file);
}
using File = Handle<std::FILE, closeFile>;

bool writeWhole(const std::string& path, std::string_view bytes, Outlast outlast) {
    const File file(std::fopen(path.c_str(), "wbe"));
    // The order matters: fflush() hands the buffered bytes to the system, and only then can
    // fdatasync() send them to the disk. Empty content skips fwrite(), which would report 0 items.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 &&
           (outlast == Outlast::kill || fdatasync(fileno(file.get())) == 0);
}

}  // namespace

std::string readFile(const std::string& path, std::size_t limit) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    const File file(std::fopen(path.c_str(), "rbe"));
    if (error || !file) return {};

    std::string bytes(std::min(size, limit), '\0');
    // Cuts the string to what was really read, in case the file shrank after its size was taken or
    // the read failed.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes, Outlast outlast) {
    std::error_code ignored;  // Opening the draft fails too, and tells why.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    const std::string draft = path + ".draft";
    // writeWhole() has closed the draft by the time it is renamed.
    if (writeWhole(draft, bytes, outlast) && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    // Logged before unlink(), which may overwrite errno.
    logLine("Cannot write %s: %s", path.c_str(), std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

std::string userDataFolder(std::string_view application) {
    std::string base = fromEnvironment("XDG_DATA_HOME");
    // A value that is empty or relative gives way to the usual folder under HOME.
    if (!base.starts_with('/')) base = fromEnvironment("HOME") + "/.local/share";
    return base + '/' + std::string(application) + '/';
}

}  // namespace engine
