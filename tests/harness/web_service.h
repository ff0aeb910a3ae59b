#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "harness/temporary_folder.h"

namespace game::test {

/// What the service does when it is asked for a path.
struct Reply {
    enum class Manner { whole, cutOff, endless };

    std::string body{};
    int status = 200;
    Manner manner = Manner::whole;
    std::string location{};
};

/// A real HTTPS server on loopback, with a certificate made for it. While it exists, the
/// environment names it as the game's web host and has the game trust it.
class WebService {
public:
    WebService();
    ~WebService();

    /// A path that is not served gets a 404. Returns the full address.
    std::string serve(const std::string& path, Reply reply);
    /// Keeps whoever asks for the path waiting, until it is released.
    void hold(const std::string& path);
    void release(const std::string& path);

    int timesAsked(const std::string& path) const;
    /// A folder that lasts as long as the service.
    const std::filesystem::path& folder() const { return folder_.path; }

private:
    struct Server;

    TemporaryFolder folder_;
    std::unique_ptr<Server> server_;
    std::string host_;
};

}  // namespace game::test
