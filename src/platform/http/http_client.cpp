/*
 * Runs HTTP transfers with libcurl on one background thread per client. Send wraps the request in
 * an Exchange, queues it and wakes the thread, which turns it into a Job, drives it and fulfils
 * the promise that the caller's CurlTransfer polls. Cancelling goes the other way, through a flag
 * that the thread reads on its rounds. Only the queue needs the mutex; the jobs belong to the
 * thread alone.
 */
#include "platform/http/http_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <future>
#include <thread>

#include "base/errors.h"

namespace Orvane::Platform {
namespace {

// Further transfers to a host queue behind these, as in a browser.
constexpr long MaxConnectionsPerHost = 6;
constexpr long MaxRedirects = 5;
// Lists and bundles have no time-out of their own, and a dead connection must not hold them for ever.
constexpr long SilenceLimitSeconds = 60;
constexpr int IdleWaitMilliseconds = 1000;

// Owns an object of a C library and releases it with that library's own function. A null handle is
// never passed to Free.
template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;
using UrlHandle = Handle<CURLU, curl_url_cleanup>;

// Empty when the text is not an address. File names may hold spaces and Japanese, which are escaped here.
UrlHandle ParseUrl(const std::string& text) {
    UrlHandle url(curl_url());
    // c_str() would silently cut the address at a null byte, so such a text is refused.
    if (text.find('\0') != std::string::npos ||
        curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_URLENCODE | CURLU_ALLOW_SPACE) != CURLUE_OK)
        url.reset();
    return url;
}

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // libcurl allocated the text and wants it back through curl_free, which happens after the
    // returned string has been copied from it.
    const Handle<char, curl_free> owned(text);
    return text ? text : "";
}

bool IsLoopback(CURLU* url) {
    const std::string host = UrlPart(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    // When the system will not tell, let the request itself find out.
    if (getifaddrs(&first) != 0) return true;
    const Handle<ifaddrs, freeifaddrs> owned(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if ((family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
            !(entry->ifa_flags & IFF_LOOPBACK))
            return true;
    }
    return false;
}

// What a transfer and the client's thread share.
struct Exchange {
    // Filled in before the exchange is queued and only read after that, so it needs no lock.
    HttpRequest request;
    std::atomic<float> progress = 0;
    std::atomic<bool> isCancelled = false;
    // To be fulfilled exactly once: a second set_value throws, and a promise dropped unfulfilled
    // makes Response throw.
    std::promise<HttpResponse> outcome;
};

class CurlTransfer final : public HttpTransfer {
public:
    explicit CurlTransfer(std::shared_ptr<Exchange> exchange)
        : _exchange(std::move(exchange)), _outcome(_exchange->outcome.get_future()) {}
    // Only leaves a note, so it never blocks. The client's thread drops the job on a later round.
    ~CurlTransfer() override { _exchange->isCancelled = true; }

    bool IsDone() const override { return _outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // A finished transfer counts as 1 even if it failed or its length was never known.
    float Progress() const override { return IsDone() ? 1 : _exchange->progress.load(); }
    // The reference is good for as long as this transfer lives.
    const HttpResponse& Response() const override { return _outcome.get(); }

private:
    std::shared_ptr<Exchange> _exchange;
    std::shared_future<HttpResponse> _outcome;
};

// An exchange on the wire. Only the client's thread sees it.
class Job {
public:
    explicit Job(std::shared_ptr<Exchange> exchange) : _exchange(std::move(exchange)) {}

    // False for a request that cannot be put on the wire.
    bool Prepare() {
        const HttpRequest& request = _exchange->request;
        _url = ParseUrl(request.url);
        // The handle is checked before SetHeaders, which already sets an option on it.
        if (!_url || !_easy || !SetHeaders(request.headers)) return false;

        // libcurl borrows the parsed address, the header list and the body without copying them,
        // so the job holds on to them until the transfer is over.
        Set(CURLOPT_CURLU, _url.get());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, SilenceLimitSeconds);
        // Together with the next line: under one byte per second for 60 seconds ends the transfer.
        // A slow one that keeps moving may take as long as it needs.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, SilenceLimitSeconds);
        if (IsLoopback(_url.get())) Set(CURLOPT_PROXY, "");
        if (request.body) {
            // Without a size libcurl would measure the body up to its first null byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            Set(CURLOPT_POSTFIELDS, request.body->data());
        } else {
            // Only a GET follows redirects. A POST gets the 3xx reply itself, which Answer reports
            // as an error.
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, MaxRedirects);
            // A request that began on https must not be led on to plain http.
            Set(CURLOPT_REDIR_PROTOCOLS_STR, UrlPart(_url.get(), CURLUPART_SCHEME) == "https" ? "https" : "http,https");
        }
        Set(CURLOPT_WRITEFUNCTION, &Job::Receive);
        // libcurl keeps this pointer, so a job must stay at its address; _jobs holds it by
        // unique_ptr.
        Set(CURLOPT_WRITEDATA, this);
        return true;
    }

    CURL* Easy() const { return _easy.get(); }
    bool IsCancelled() const { return _exchange->isCancelled; }

    void Finish(CURLcode result) {
        // A 404 is CURLE_OK here, since the exchange itself worked. Answer judges the status.
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
        _exchange->outcome.set_value(
            HttpResponse::Answer(_exchange->request.url, static_cast<int>(status), std::move(_received)));
    }
    void Fail(std::string error) {
        _exchange->outcome.set_value(HttpResponse::Failure(_exchange->request.url, std::move(error)));
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(Easy(), option, value);
    }

    bool SetHeaders(HttpHeaders headers) {
        // Changes the local copy of the headers, and only when the caller named no type.
        if (_exchange->request.body) headers.try_emplace("Content-Type", "application/octet-stream");
        for (const auto& [name, value] : headers) {
            // "Name;" is how libcurl is told to send an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            // A line break inside a name or value would begin another header line.
            if (line.find_first_of("\r\n") != std::string::npos) return false;
            // The list is released first because append may return the same head, which reset
            // would otherwise free.
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
        return true;
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Job& job = *static_cast<Job*>(self);
        job._received.append(bytes, count);
        curl_off_t total = 0;
        curl_easy_getinfo(job.Easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The total is negative when the server gave no length, and progress then stays 0. With
        // 250 of 1000 bytes it is 0.25.
        if (total > 0) job._exchange->progress = static_cast<float>(job._received.size()) / static_cast<float>(total);
        // Any other number would make libcurl abort the transfer.
        return count;
    }

    std::shared_ptr<Exchange> _exchange;
    UrlHandle _url;
    Handle<curl_slist, curl_slist_free_all> _headers;
    // Declared after what it points to, so it is cleaned up before the header list, the address
    // and the exchange with the body.
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    std::string _received;
};

// One thread drives every transfer, so handshakes and large files do not advance at the pace of frames.
class CurlClient final : public HttpClient {
public:
    CurlClient() {
        // Runs once per process; later clients reuse the result.
        static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (initialized == CURLE_OK) _multi.reset(curl_multi_init());
        if (!_multi) Throw("cannot start the HTTP client");
        curl_multi_setopt(_multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, MaxConnectionsPerHost);
        // Started last, because Run uses _multi at once.
        _thread = std::thread([this] { Run(); });
    }
    ~CurlClient() override {
        // Set before the wake-up, or the thread could look too early and go back to waiting. The
        // join lets it settle the remaining transfers while the members still exist.
        _isClosing = true;
        curl_multi_wakeup(_multi.get());
        _thread.join();
    }

    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
        auto exchange = std::make_shared<Exchange>();
        exchange->request = std::move(request);
        auto transfer = std::make_unique<CurlTransfer>(exchange);
        const std::scoped_lock lock(_mutex);
        _queued.push_back(std::move(exchange));
        // Ends the wait in Run, which could otherwise hold the request back for up to a second.
        // This call is one that libcurl allows from another thread.
        curl_multi_wakeup(_multi.get());
        return transfer;
    }

    bool IsReachable(const std::string& url) const override {
        const UrlHandle parsed = ParseUrl(url);
        return (parsed && IsLoopback(parsed.get())) || HasNetworkInterface();
    }

private:
    void Run() {
        while (!_isClosing) {
            StartQueued();
            Cancel([](const Job& job) { return job.IsCancelled(); });
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            FinishEnded();
            curl_multi_poll(_multi.get(), nullptr, 0, IdleWaitMilliseconds, nullptr);
        }
        // Requests queued since the last round become jobs too, so that a transfer which outlives
        // the client still ends, as "Cancelled".
        StartQueued();
        Cancel([](const Job&) { return true; });
    }

    void StartQueued() {
        std::vector<std::shared_ptr<Exchange>> queued;
        {
            const std::scoped_lock lock(_mutex);
            // The lock covers just the swap, so Send does not wait while jobs are prepared.
            queued.swap(_queued);
        }
        for (auto& exchange : queued) {
            auto job = std::make_unique<Job>(std::move(exchange));
            CURL* easy = job->Easy();
            // A job that fails here never enters _jobs, so nothing fulfils its promise again.
            if (job->Prepare() && curl_multi_add_handle(_multi.get(), easy) == CURLM_OK)
                _jobs.emplace(easy, std::move(job));
            else
                job->Fail("Malformed request");
        }
    }

    void FinishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
            // The job leaves the map but lives to the end of this pass. Its result is read before
            // the handle is removed, since removal invalidates the message, and the handle is
            // removed before the job cleans it up.
            const auto ended = _jobs.extract(message->easy_handle);
            ended.mapped()->Finish(message->data.result);
            curl_multi_remove_handle(_multi.get(), ended.key());
        }
    }

    void Cancel(bool (*isMeant)(const Job&)) {
        std::erase_if(_jobs, [&](const auto& entry) {
            if (!isMeant(*entry.second)) return false;
            curl_multi_remove_handle(_multi.get(), entry.first);
            entry.second->Fail("Cancelled");
            return true;
        });
    }

    Handle<CURLM, curl_multi_cleanup> _multi;
    // Keyed by the easy handle, by which libcurl names an ended transfer.
    std::map<CURL*, std::unique_ptr<Job>> _jobs;
    std::mutex _mutex;
    std::vector<std::shared_ptr<Exchange>> _queued;
    std::atomic<bool> _isClosing = false;
    std::thread _thread;
};

}  // namespace

HttpResponse HttpResponse::Answer(std::string url, int status, std::string body) {
    // 204 / 100 is 2, so there is no error; 404 gives "HTTP status 404" and keeps the body.
    return {std::move(url), status, std::move(body), status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
}

HttpResponse HttpResponse::Failure(std::string url, std::string error) {
    // Status stays 0 and the body empty, even if part of a reply had arrived.
    return {.url = std::move(url), .error = std::move(error)};
}

std::shared_ptr<HttpClient> MakeHttpClient() { return std::make_shared<CurlClient>(); }

}  // namespace Orvane::Platform
