#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/handle.h"

namespace game::test {

/// An empty folder that is deleted with all that was put into it.
class TemporaryFolder : engine::Pinned {
public:
    TemporaryFolder() : path(make()) {}
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path path;

private:
    static std::string make() {
        std::string name = std::filesystem::temp_directory_path() / "fivedishes-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
        return name;
    }
};

}  // namespace game::test
