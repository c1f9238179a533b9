/*
 * Runs an httplib server on its own thread, and lets the test set replies and read back requests
 * while it serves. GET and POST requests go through State::Answer, which records the request and
 * then looks up the reply by path; the mutex guards both collections against Serve and Requests.
 * The constructor returns only when the server is running, and the destructor stops it before
 * joining the thread.
 */
#include "tests/support/loopback/loopback_server.h"

#include <httplib.h>

#include "base/errors.h"

namespace Orvane::Testing {
namespace {

constexpr auto Host = "127.0.0.1";
constexpr std::chrono::milliseconds PollInterval(1);

// The certificate is current and names the host, so its only flaw is that nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host), -1, -1, 0);
    // With issuer and subject alike and its own key signing it, the certificate is self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour before now to an hour after.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed last, since the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
    std::unique_ptr<httplib::Server> server;
    std::string base;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Platform::HttpRequest> requests;
    std::atomic<bool> hasHungUp = false;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        // Recorded before the lookup, so requests that get 404 are listed too.
        requests.push_back({request.target,
                            request.method == "POST" ? std::optional(request.body) : std::nullopt,
                            {request.headers.begin(), request.headers.end()}});
        // `path` lacks the query that `target` has; without its leading slash it matches the keys
        // given to Serve.
        const auto found = replies.find(request.path.substr(1));
        const Reply reply = found != replies.end() ? found->second : Reply{.status = 404};
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        if (!reply.stallsHalfway) return response.set_content(reply.body, "application/octet-stream");

        // The full size is announced but only half is sent: for 10 bytes, 5 at offset 0. Called
        // again at offset 5, the provider writes nothing and sleeps, until the sink is no longer
        // writable and `false` ends the reply.
        response.set_content_provider(
            reply.body.size(), "application/octet-stream",
            [body = reply.body](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset == 0) return sink.write(body.data(), body.size() / 2);
                std::this_thread::sleep_for(PollInterval);
                return sink.is_writable();
            },
            [this](bool) { hasHungUp = true; });
    }
};

LoopbackServer::LoopbackServer(Security security) : _state(std::make_unique<State>()) {
    const bool isPlain = security == Security::Plain;
    _state->server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *_state->server;
    const auto answer = std::bind_front(&State::Answer, _state.get());
    server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
    // Stopping would wait for kept-alive connections.
    server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
    // Bound before the thread starts, so that the port is known for the base address.
    const int port = server.bind_to_any_port(Host);
    if (port < 0) Throw("no free loopback port");
    _state->base = fmt::format("{}://{}:{}/", isPlain ? "http" : "https", Host, port);
    _state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(PollInterval);
}

LoopbackServer::~LoopbackServer() {
    _state->server->stop();
    _state->thread.join();
}

std::string LoopbackServer::Url(std::string_view path) const { return _state->base + std::string(path); }

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_state->mutex);
    _state->replies[path] = std::move(reply);
}

std::vector<Platform::HttpRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_state->mutex);
    return _state->requests;
}

// The flag is never cleared, so after one hang-up later calls return at once.
void LoopbackServer::AwaitHangUp() const {
    while (!_state->hasHungUp) std::this_thread::sleep_for(PollInterval);
}

}  // namespace Orvane::Testing
