// HTTP for a frame loop: transfers run in the background and are polled. The client is a service of the Runtime.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/http/http_headers.h"

namespace Orvane::Platform {

struct HttpRequest {
    std::string url;
    // With a body, even an empty one, the request is a POST; without one a GET.
    std::optional<std::string> body;
    HttpHeaders headers;
};

struct HttpResponse {
    // The address that was asked for, whatever redirects followed.
    std::string url;
    // 0 when no server answered.
    int status = 0;
    std::string body;
    // Empty on success, which is a whole reply with a status of 200 to 299.
    std::string error;

    // What a server's whole reply amounts to.
    static HttpResponse Answer(std::string url, int status, std::string body);
    static HttpResponse Failure(std::string url, std::string error);
};

// One exchange. Destroying it cancels it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual bool IsDone() const = 0;
    // The share of the reply that has arrived, from 0 to 1.
    virtual float Progress() const = 0;
    // Blocks until the transfer has ended, so the frame loop asks IsDone first.
    virtual const HttpResponse& Response() const = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Never throws for a bad address: the transfer fails. A transfer may outlive its client, which ends it.
    virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
    // Whether the device has a network that could lead to the address. Nothing is sent to find out.
    virtual bool IsReachable(const std::string& url) const = 0;
};

// The real client. It speaks http and https only, and verifies certificates against the system's authorities.
std::shared_ptr<HttpClient> MakeHttpClient();

}  // namespace Orvane::Platform
