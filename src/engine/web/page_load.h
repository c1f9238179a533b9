// Fetches a page with its style sheets and pictures, and lays it out as they arrive.
#pragma once

#include "engine/web/page_layout.h"
#include "platform/http/http_client.h"

namespace Orvane {

// Destroying it cancels what is under way.
class PageLoad {
public:
    PageLoad(std::string url, std::string userAgent);

    // Call it once a frame. True when Layout() is new: the text does not wait for the pictures.
    bool Advance(Vec2 viewport);
    const PageLayout& Layout() const { return _layout; }
    // The page itself could not be had. A style sheet or picture that fails is only left out.
    bool HasFailed() const { return _hasFailed; }

private:
    enum class Kind { Page, StyleSheet, Picture };
    struct Fetch {
        Kind kind;
        std::string url;
        int64_t deadline;
        std::unique_ptr<Platform::HttpTransfer> transfer;
    };

    void Request(Kind kind, const std::string& url);
    // Whether the fetch is over.
    bool Collect(const Fetch& fetch);
    void Keep(const Fetch& fetch, const std::string& body);
    bool IsFetching(Kind kind) const;

    std::string _url, _userAgent;
    std::optional<std::string> _html;
    PageFiles _files;
    std::set<std::string> _requested;
    std::vector<Fetch> _fetches;
    PageLayout _layout;
    Vec2 _viewport{0};
    bool _isOutdated = false, _hasFailed = false;
};

}  // namespace Orvane
