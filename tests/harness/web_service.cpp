/*
 * Runs an HTTPS server on its own thread and answers from tables that a test may change meanwhile.
 * One mutex guards those tables, for the test's calls and the server's handlers alike. A held path
 * blocks its request on a condition variable until it is released. The address and the certificate
 * reach the game through environment variables, which the whole process shares.
 */
#include "harness/web_service.h"

#include <httplib.h>

namespace game::test {

struct WebService::Server {
    Server(const std::string& certificate, const std::string& key)
        : https(certificate.c_str(), key.c_str()) {}

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Counted before the wait, so timesAsked already includes a request that is being held.
        ++asked[request.path];
        // Waiting gives up the mutex, so other paths are answered and release can get in. A
        // release wakes all waiters, and each checks its own path again.
        released.wait(lock, [&] { return !held.contains(request.path); });

        // Looked up after the wait, so a reply served during a hold counts. An unknown path yields
        // a null pointer, hence the 404. The shared pointer keeps the body alive if serve replaces
        // it while it is being sent.
        const auto reply = replies[request.path];
        response.status = reply ? reply->status : 404;
        if (!reply) return;
        if (!reply->location.empty()) response.set_header("Location", reply->location);

        // A body that is not whole is announced as far longer than it is.
        const std::size_t length =
            reply->manner == Reply::Manner::whole ? reply->body.size() : 1UL << 40;
        if (length == 0) return;
        // Called again until the announced length is sent. A whole body needs one call, cutOff
        // fails after its first, and endless repeats its body until a write fails.
        response.set_content_provider(length, "application/octet-stream",
                                      [reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          return sink.write(reply->body.data(),
                                                            reply->body.size()) &&
                                                 reply->manner != Reply::Manner::cutOff;
                                      });
    }

    httplib::SSLServer https;
    std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, std::shared_ptr<const Reply>> replies;
    std::map<std::string, int> asked;
    std::set<std::string> held;
    // Declared last and so destroyed first: it is joined while the members that its handlers use
    // still exist.
    std::jthread thread;
};

WebService::WebService() {
    const std::string certificate = folder() / "certificate.pem";
    const std::string key = folder() / "key.pem";
    const std::string certify =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj "
        "/CN=test -addext subjectAltName=IP:127.0.0.1 -out '" +
        certificate + "' -keyout '" + key + "' 2>/dev/null";
    if (std::system(certify.c_str()) != 0) throw std::runtime_error("no certificate");

    server_ = std::make_unique<Server>(certificate, key);
    server_->https.set_tcp_nodelay(true);
    server_->https.Get(".*", std::bind_front(&Server::answer, server_.get()));
    // Binding comes before listening, so the port is known in time for the variables below.
    const int port = server_->https.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("no port");
    host_ = "127.0.0.1:" + std::to_string(port);

    setenv("FIVEDISHES_WEB_HOST", host_.c_str(), 1);
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    setenv("no_proxy", "*", 1);
    // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
    server_->thread = std::jthread([this] { server_->https.listen_after_bind(); });
    while (!server_->https.is_running()) std::this_thread::yield();

    // The library sets up its tables at the first request. ThreadSanitizer cannot see that it does
    // so safely, so that request is made alone.
    serve("/", {"ready"});
    httplib::SSLClient first("127.0.0.1", port);
    first.set_ca_cert_path(certificate.c_str());
    if (!first.Get("/")) throw std::runtime_error("no answer");
}

WebService::~WebService() {
    {
        // Held requests are let go before the stop, or their handlers would never finish. The lock
        // ends with the block, because they need the mutex to wake up.
        const std::scoped_lock lock(server_->mutex);
        server_->held.clear();
        server_->released.notify_all();
    }
    server_->https.stop();
    server_.reset();
    unsetenv("FIVEDISHES_WEB_HOST");
    unsetenv("SSL_CERT_FILE");
}

std::string WebService::serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(server_->mutex);
    server_->replies[path] = std::make_shared<Reply>(std::move(reply));
    return "https://" + host_ + path;
}

void WebService::hold(const std::string& path) {
    const std::scoped_lock lock(server_->mutex);
    server_->held.insert(path);
}

void WebService::release(const std::string& path) {
    const std::scoped_lock lock(server_->mutex);
    server_->held.erase(path);
    server_->released.notify_all();
}

int WebService::timesAsked(const std::string& path) const {
    const std::scoped_lock lock(server_->mutex);
    // A path that was never asked for gives 0. The constructor's own request already counts for
    // "/".
    return server_->asked[path];
}

}  // namespace game::test
