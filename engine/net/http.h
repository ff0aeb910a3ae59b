#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct Response {
    bool succeeded = false;  ///< The whole body has come, with a status of 2xx.
    long code = 0;           ///< The status; 0 if there was none.
    std::string error{};
    std::string body{};
};

inline constexpr std::size_t kLongestAddress = 4096;

/// Whether it is an http or https address in one piece, and so fit to be fetched or opened.
bool isWebAddress(std::string_view address);

/// Fetches from the web, several addresses at a time, on a thread that starts with the first.
///
/// A transfer has 5 s to connect, 10 s in all, and 16 MiB. Certificates are verified, against the
/// file that SSL_CERT_FILE names if it is set.
class HttpClient {
public:
    using Callback = std::function<void(Response)>;

    HttpClient();
    ~HttpClient();

    /// The answer comes through the mailbox, never from within this call.
    void get(const std::string& address, Callback onAnswer);
    /// Abandons what is under way, at once and without answers.
    void stop();

private:
    class Transfers;

    std::unique_ptr<Transfers> transfers_;
};

HttpClient& http();

}  // namespace engine
