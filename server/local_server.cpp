/*
 * Puts the game server behind HTTP on the loopback address: a GET fetches a file below the content
 * folder, and a POST carries a game request. LocalServer owns a Listener, which binds its port
 * while it is being constructed, accepts on its own thread and serves requests from a pool. Each
 * handler asks TakeFault whether an injected fault claims the request; if none does, a GET goes
 * through Resolve to a file and a POST goes as an Envelope to GameServer. The faults and the
 * recorded lists are shared by the pool and the callers under the Listener's mutex, while
 * GameServer does its own locking.
 */
#include "server/local_server.h"

#include <httplib.h>

#include <thread>

#include "base/errors.h"
#include "base/files.h"

namespace Orvane::Server {
namespace {

constexpr std::string_view LookupFolder = "/orvane_server/";
constexpr const char* Loopback = "127.0.0.1";
constexpr size_t ThreadCount = 8;
// 4 MiB, which is 4194304 bytes.
constexpr size_t MaxBodyBytes = 4 << 20;
constexpr const char* GarbageBody = "<<< \xff\xfe not what was asked for >>>";
constexpr const char* PlainText = "text/plain";
constexpr int NotFound = 404;
constexpr int InternalError = 500;

const char* ContentType(const std::filesystem::path& file) {
    static const std::map<std::string, const char*> types{
        {".html", "text/html; charset=utf-8"}, {".css", "text/css"}, {".png", "image/png"}, {".jpg", "image/jpeg"}};
    const auto found = types.find(file.extension());
    return found == types.end() ? "application/octet-stream" : found->second;
}

// The file that a name from outside means, unless that lies outside the folder, even by way of a link.
std::optional<std::filesystem::path> Resolve(const std::filesystem::path& folder, const std::string& name) {
    // File system calls end a name at a NUL, so the name checked would not be the name opened.
    if (name.find('\0') != std::string::npos || !IsSafeRelativePath(name)) return std::nullopt;
    std::error_code error;
    // Made canonical so that it can be compared with the canonical file below.
    const auto root = std::filesystem::canonical(folder, error);
    if (error) return std::nullopt;
    auto file = root / name;
    // A folder "help" becomes "help/index.html"; where no "news" exists, the name becomes
    // "news.html".
    if (std::filesystem::is_directory(file, error)) file /= "index.html";
    // Pages are linked to without their extension.
    if (!std::filesystem::exists(file, error)) file += ".html";
    // Follows links before the second check, since the name alone does not show where a link
    // leads. A missing file fails here too.
    file = std::filesystem::canonical(file, error);
    if (error || !IsSafeRelativePath(file.lexically_relative(root).string())) return std::nullopt;
    return file;
}

RequestHeaders ReadHeaders(const httplib::Request& request) {
    const auto number = [&](const char* name) { return TryParseInt(request.get_header_value(name)); };
    // A user ID that is missing or not a number becomes -1 and not 0, because 0 is the anonymous
    // user, whom the default key pair is enough for.
    return {.userId = number(HeaderNames::HEADER_USER_ID).value_or(-1),
            .counter = number(HeaderNames::HEADER_REQUEST_COUNTER).value_or(0),
            .autoRetryCount = number(HeaderNames::HEADER_AUTO_RETRY_COUNT).value_or(0),
            .userRetryCount = number(HeaderNames::HEADER_USER_RETRY_COUNT).value_or(0)};
}

// Copies the tree and masks strings under the listed names at any depth: {"auth": {"key": "abc"}}
// becomes {"auth": {"key": "***"}}, while {"pass": 70} stays as it is.
Json WithoutSecrets(const Json& json) {
    static const std::set<std::string_view> secrets{"key", "iv", "pass", "su_key", "signupKey"};
    if (json.IsArray()) {
        Json array = Json::Array();
        for (const Json& element : json.AsArray()) array.Append(WithoutSecrets(element));
        return array;
    }
    if (!json.IsObject()) return json;
    Json object = Json::Object();
    // A "pass" that is a number is a member's parameter.
    for (const auto& [key, value] : json.AsObject())
        object.Set(key, value.IsString() && secrets.contains(key) ? "***" : WithoutSecrets(value));
    return object;
}

// Spoils the transfer itself.
void Break(const Fault& fault, httplib::Response& response) {
    if (fault.kind == Fault::Kind::Garbage)
        response.set_content(GarbageBody, PlainText);
    else
        response.status = InternalError;
}

// The path without its leading "/" or, in the address of a lookup, without all that leads up to the endpoint.
std::string EndpointPath(const std::string& target) {
    const size_t folder = target.find(LookupFolder);
    // In "/x/orvane_server/user/get" the folder starts at 2 and is 15 long, so the result starts
    // at 17: "user/get". Without the folder, starts_with counts as 1 or 0 and drops just a leading
    // slash.
    return target.substr(folder != std::string::npos ? folder + LookupFolder.size() : target.starts_with('/'));
}

}  // namespace

Fault Fault::Parse(std::string path, std::string_view kind) {
    static const std::map<std::string_view, Kind> kinds{{"http500", Kind::Http500}, {"garbage", Kind::Garbage}};
    constexpr std::string_view CodePrefix = "code=";
    // "code=12" gives Kind::Code with 12. Kind::Reply has no text form, so "reply" ends in the
    // throw below.
    if (kind.starts_with(CodePrefix)) return {std::move(path), Kind::Code, ParseInt(kind.substr(CodePrefix.size()))};
    if (!kinds.contains(kind)) Throw("unknown fault \"{}\"", kind);
    return {std::move(path), kinds.at(kind)};
}

class LocalServer::Listener : httplib::Server {
public:
    // The order of the fields matters: the options are read before they are moved into _game, and
    // Bind runs before _game is made, as the base URL needs the real port when 0 was asked for.
    Listener(ServerOptions options, int port)
        : _contentFolder(options.contentFolder),
          _isRecording(options.isRecording),
          _baseUrl(fmt::format("http://{}:{}/", Loopback, Bind(port))),
          _game(std::move(options), _baseUrl) {
        new_task_queue = [] { return new httplib::ThreadPool(ThreadCount); };
        // An idle connection would hold a thread, and with it the server's stop.
        set_keep_alive_max_count(1);
        set_payload_max_length(MaxBodyBytes);
        Get(".*", [this](const httplib::Request& request, httplib::Response& response) { OnGet(request, response); });
        // Reading the body ourselves keeps the library from taking it for a form.
        Post(".*",
             [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
                 std::string body;
                 // The comma operator makes this return true, which tells the library to go on
                 // reading.
                 const auto append = [&](const char* data, size_t size) { return body.append(data, size), true; };
                 // A body that breaks off or is too long makes read return false, so the game
                 // server sees only whole bodies.
                 if (!request.is_multipart_form_data() && read(append)) OnPost(request, std::move(body), response);
             });

        // Started last, when the handlers and all the fields that they use are ready.
        _thread = std::thread([this] { listen_after_bind(); });
        // Until then the library would ignore a stop.
        while (!is_running()) std::this_thread::yield();
    }

    ~Listener() override {
        stop();
        // Joined while the fields still exist, since requests in progress use the game and the
        // lists.
        _thread.join();
    }

private:
    friend LocalServer;

    int Bind(int port) {
        set_tcp_nodelay(true);
        set_socket_options([](socket_t socket) {
            // Unlike the library's default, this does not let two servers share the port.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            // A connection takes a thread only once its request arrives.
            const int seconds = 30;
            setsockopt(socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &seconds, sizeof seconds);
        });
        // Port 0 yields the number that the system picked, a fixed port yields itself, and a
        // failure yields a negative number either way.
        const int bound = port == 0 ? bind_to_any_port(Loopback) : bind_to_port(Loopback, port) ? port : -1;
        if (bound < 0) Throw("cannot listen on port {}; is another server running?", port);
        // The library's backlog of five is too short for downloads side by side.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    void OnGet(const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.path.substr(request.path.starts_with('/') ? 1 : 0);
        // Recorded before the outcome is known, so files that are missing or hit by a fault are
        // listed too.
        if (_isRecording) {
            const std::scoped_lock lock(_mutex);
            _downloads.push_back(name);
        }
        if (const auto fault = TakeFault(request.path)) {
            // The type comes from the name asked for, as no file is looked up.
            if (fault->kind == Fault::Kind::Reply) return response.set_content(fault->text, ContentType(name));
            return Break(*fault, response);
        }
        const auto file = Resolve(_contentFolder, name);
        // A name outside the folder, a missing file and an unreadable one all end in the same 404.
        if (const auto bytes = file ? TryReadFile(*file) : std::nullopt)
            response.set_content(*bytes, ContentType(*file));
        else
            response.status = NotFound;
    }

    void OnPost(const httplib::Request& request, std::string body, httplib::Response& response) {
        const Envelope envelope{EndpointPath(request.path), ReadHeaders(request), std::move(body)};
        // Matched against the whole path of the address, not the shortened endpoint path.
        const auto fault = TakeFault(request.path);
        const bool isAnswered = !fault || fault->kind == Fault::Kind::Code || fault->kind == Fault::Kind::Reply;

        Answer answer;
        // Http500 and Garbage also end in the last branch: AnswerWith deciphers the request for
        // the recording without running its rule, and its body is then dropped in favour of what
        // Break sends.
        if (!fault)
            answer = _game.Handle(envelope);
        else if (fault->kind == Fault::Kind::Code)
            answer = _game.Refuse(envelope, Refusal(fault->text, ErrorCode{fault->code}));
        else
            answer = _game.AnswerWith(envelope, fault->text);

        if (_isRecording) {
            // Locked only after the game has answered, so requests that run side by side may be
            // recorded in another order than their rules ran in.
            const std::scoped_lock lock(_mutex);
            _traffic.push_back({envelope.path, request.path, envelope.headers, WithoutSecrets(answer.request),
                                WithoutSecrets(answer.reply)});
        }
        if (isAnswered)
            response.set_content(answer.body, PlainText);
        else
            Break(*fault, response);
    }

    std::optional<Fault> TakeFault(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        for (Fault& fault : _faults) {
            // The order of the tests matters: skip is counted down only for a fault that is not
            // used up and whose path matches. With skip 2 and times 1, two matching requests pass,
            // the third is hit, and later ones go by. A request that one fault lets pass can still
            // be hit by the next in the list.
            if (fault.times <= 0 || !path.ends_with(fault.path) || fault.skip-- > 0) continue;
            --fault.times;
            // Returned as a copy, because the list may change once the lock is released.
            return fault;
        }
        return std::nullopt;
    }

    const std::filesystem::path _contentFolder;
    const bool _isRecording;
    const std::string _baseUrl;
    GameServer _game;
    std::thread _thread;

    // Guards the three lists.
    std::mutex _mutex;
    std::vector<Fault> _faults;
    std::vector<Exchange> _traffic;
    std::vector<std::string> _downloads;
};

LocalServer::LocalServer(ServerOptions options, int port)
    : _listener(std::make_unique<Listener>(std::move(options), port)) {}
// Defined here because unique_ptr needs the complete Listener to delete it.
LocalServer::~LocalServer() = default;

const std::string& LocalServer::BaseUrl() const { return _listener->_baseUrl; }
GameServer& LocalServer::Game() { return _listener->_game; }

void LocalServer::Inject(Fault fault) {
    const std::scoped_lock lock(_listener->_mutex);
    _listener->_faults.push_back(std::move(fault));
}

void LocalServer::ClearFaults() {
    const std::scoped_lock lock(_listener->_mutex);
    _listener->_faults.clear();
}

std::vector<Exchange> LocalServer::Traffic() const {
    const std::scoped_lock lock(_listener->_mutex);
    // Copied under the lock, so the caller's list does not change as more requests arrive.
    return _listener->_traffic;
}

std::vector<std::string> LocalServer::Downloads() const {
    const std::scoped_lock lock(_listener->_mutex);
    return _listener->_downloads;
}

void LocalServer::ClearTraffic() {
    const std::scoped_lock lock(_listener->_mutex);
    _listener->_traffic.clear();
    _listener->_downloads.clear();
}

void LocalServer::KeepNewestTraffic(size_t kept) {
    const std::scoped_lock lock(_listener->_mutex);
    const auto keep = [kept](auto& list) {
        // With 5 entries and 2 to keep, the first 3 go. The size check keeps end() minus kept from
        // falling before begin() when the list is shorter.
        if (list.size() > kept) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kept));
    };
    keep(_listener->_traffic);
    keep(_listener->_downloads);
}

}  // namespace Orvane::Server
