/*
 * Fetches web pages with libcurl on one background thread and posts each result to a mailbox as a
 * call of the caller's function. `get` turns away unfit addresses and starts the thread with the
 * first fit one. Requests reach the thread through a mailbox of its own, so the list of transfers
 * needs no lock. The thread's loop takes in new requests, moves the transfers along, reports those
 * that ended, and sleeps until the network or a wake-up call has something for it.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <list>
#include <thread>

#include "engine/core/environment.h"
#include "engine/core/handle.h"
#include "engine/core/mailbox.h"

namespace engine {
namespace {

constexpr long kSecondsToConnect = 5;
constexpr long kSecondsInAll = 10;
constexpr long kMostRedirects = 8;
constexpr std::size_t kLargestBody = 16 << 20;
constexpr int kLongestSleepMs = 60'000;  // Every request, and the end, wakes the thread.

std::string lowered(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // `tolower` is undefined for negative values, which a plain char beyond ASCII may have,
        // hence the cast.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return lower;
}

/// Names under .invalid are set aside never to exist, so no name server is troubled with them.
bool leadsNowhere(const std::string& address) {
    const Handle<CURLU, curl_url_cleanup> url(curl_url());
    char* part = nullptr;
    curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0);
    curl_url_get(url.get(), CURLUPART_HOST, &part, 0);
    const Handle<char, curl_free> host(part);
    // An address that does not parse leaves the host null and so counts as leading nowhere, which
    // is why the calls above go unchecked.
    return !host || lowered(host.get()).ends_with(".invalid");
}

void answer(Mailbox& frameThread, HttpClient::Callback onAnswer, Response response) {
    // The lambda is mutable so that the response, with up to 16 MiB of body, can be moved on
    // instead of copied.
    frameThread.post([onAnswer = std::move(onAnswer), response = std::move(response)]() mutable {
        onAnswer(std::move(response));
    });
}

/// One request, which is under way for as long as it exists.
class Transfer : Pinned {
public:
    // libcurl copies the strings among its options but keeps the pointers to `error_` and `body_`,
    // so a transfer must stay where it was built.
    Transfer(CURLM* multi, const std::string& address, HttpClient::Callback onAnswer)
        : multi_(multi), onAnswer_(std::move(onAnswer)) {
        set(CURLOPT_URL, address.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_CONNECTTIMEOUT, kSecondsToConnect);
        set(CURLOPT_TIMEOUT, kSecondsInAll);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a slow name server.
        set(CURLOPT_ERRORBUFFER, error_.data());
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, &body_);
        // Clearing the directory as well leaves the named file as the one source of certificates.
        // Otherwise those in a default directory would count too.
        if (const std::string trusted = fromEnvironment("SSL_CERT_FILE"); !trusted.empty()) {
            set(CURLOPT_CAINFO, trusted.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        // Comes last, when all options are set.
        curl_multi_add_handle(multi_, handle());
    }

    // libcurl wants a handle taken out of its multi handle before it is cleaned up. This body runs
    // before `easy_` is destroyed.
    ~Transfer() { curl_multi_remove_handle(multi_, handle()); }

    CURL* handle() const { return easy_.get(); }

    // Moves the callback and the body out, so it may be called once, just before the transfer is
    // erased.
    void finish(CURLcode result, Mailbox& frameThread) {
        Response response;
        curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &response.code);
        if (result != CURLE_OK) {
            // The buffer holds the more exact message, but stays empty for some failures.
            response.error = error_.front() ? error_.data() : curl_easy_strerror(result);
        } else if (response.code / 100 != 2) {
            response.error = "The server answered " + std::to_string(response.code);
        } else {
            response.succeeded = true;
            response.body = std::move(body_);
        }
        answer(frameThread, std::move(onAnswer_), std::move(response));
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // The body never exceeds the limit, so the subtraction cannot wrap. With 16,000,000 bytes
        // held, 777,216 more may come; a larger piece ends the transfer with an error.
        if (count > kLargestBody - body.size()) return CURL_WRITEFUNC_ERROR;
        body.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    HttpClient::Callback onAnswer_;
    std::string body_;
    std::array<char, CURL_ERROR_SIZE> error_{};
    // Declared last, so that it is destroyed first, while the buffers it points to still exist.
    Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

struct CurlLibrary : Pinned {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
};

}  // namespace

/// The network's thread, and all that only it touches.
class HttpClient::Transfers {
public:
    void add(const std::string& address, Callback onAnswer) {
        // The transfer is built inside the task, on the network's thread, because a multi handle
        // must not be used by two threads at once. Waking it is the exception.
        requests_.post([this, address, onAnswer = std::move(onAnswer)]() mutable {
            underWay_.emplace_back(multi_.get(), address, std::move(onAnswer));
        });
        wake();
    }

private:
    void wake() { curl_multi_wakeup(multi_.get()); }

    void run(const std::stop_token& stop) {
        // Without this, a stop would go unnoticed until the poll ran out, up to a minute later.
        const std::stop_callback onStop(stop, [this] { wake(); });
        while (!stop.stop_requested()) {
            requests_.deliver();
            advance();
            // A wake-up that comes after `deliver` but before this call is not lost: it makes the
            // poll return at once.
            curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    void advance() {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
            const auto ended = std::ranges::find(underWay_, done->easy_handle, &Transfer::handle);
            // The message belongs to libcurl and is void once its handle is removed, so the result
            // is read before the transfer is erased.
            ended->finish(done->data.result, frameThread_);
            underWay_.erase(ended);
        }
    }

    CurlLibrary library_;
    Handle<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    Mailbox& frameThread_ = mailbox();
    Mailbox requests_;
    std::list<Transfer> underWay_;
    // Declared last, so that the thread starts when all it uses is ready, and is stopped and
    // joined before any of that is destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

bool isWebAddress(std::string_view address) {
    const std::string start = lowered(address.substr(0, 8));
    return (start.starts_with("http://") || start == "https://") &&
           address.size() <= kLongestAddress &&
           std::ranges::none_of(address, [](unsigned char byte) { return byte < ' '; });
}

// Defined here, where `Transfers` is a complete type, as the unique_ptr needs.
HttpClient::HttpClient() = default;

HttpClient::~HttpClient() = default;

void HttpClient::get(const std::string& address, Callback onAnswer) {
    if (!isWebAddress(address) || leadsNowhere(address)) {
        return answer(mailbox(), std::move(onAnswer), {.error = "The address leads nowhere"});
    }
    if (!transfers_) transfers_ = std::make_unique<Transfers>();
    transfers_->add(address, std::move(onAnswer));
}

void HttpClient::stop() {
    // Waits for the thread to finish its round. A later `get` starts a new one.
    transfers_.reset();
}

}  // namespace engine
