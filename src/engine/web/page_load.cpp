/*
 * Loads one web page and lays it out anew as its parts come in. Advance drives it from the frame
 * loop: it settles the fetches that are over, whose bodies Keep stores, then lays out once there
 * is HTML, something has changed and no style sheet is pending. The layout names the files that
 * the page needs, and those are requested in turn.
 */
#include "engine/web/page_load.h"

#include "base/log.h"
#include "engine/core/time.h"
#include "engine/runtime/runtime.h"

namespace Orvane {
namespace {

constexpr int Patience = 30 * Time::FramesPerSecond;
constexpr size_t MaxFiles = 100;

}  // namespace

PageLoad::PageLoad(std::string url, std::string userAgent) : _url(std::move(url)), _userAgent(std::move(userAgent)) {
    Request(Kind::Page, _url);
}

bool PageLoad::Advance(Vec2 viewport) {
    // Collect stores the body as a side effect, and dropping the entry releases its transfer,
    // which cancels one that ran out of time.
    std::erase_if(_fetches, [this](const Fetch& fetch) { return Collect(fetch); });
    if (std::exchange(_viewport, viewport) != viewport) _isOutdated = true;
    if (!_html || !_isOutdated || IsFetching(Kind::StyleSheet)) return false;

    _layout = LayOutPage(*_html, _url, viewport, _files);
    for (const std::string& url : _layout.styleSheetUrls) Request(Kind::StyleSheet, url);
    for (const std::string& url : _layout.pictureUrls) Request(Kind::Picture, url);
    // The page is not shown before its styles are there.
    _isOutdated = IsFetching(Kind::StyleSheet);
    // While sheets are pending the mark stays set, so the page is laid out again once the last of
    // them is over, even if it failed.
    return !_isOutdated;
}

void PageLoad::Request(Kind kind, const std::string& url) {
    // An address is asked for once, even if it failed, so a new layout does not fetch it again.
    // The page itself counts towards the limit.
    if (_requested.size() >= MaxFiles || !_requested.insert(url).second) return;
    Platform::HttpRequest request{.url = url};
    if (!_userAgent.empty()) request.headers["User-Agent"] = _userAgent;
    _fetches.push_back({kind, url, Time::Frame() + Patience, Runtime::Service<Platform::HttpClient>().Send(request)});
}

bool PageLoad::Collect(const Fetch& fetch) {
    const bool isDone = fetch.transfer->IsDone();
    if (!isDone && Time::Frame() < fetch.deadline) return false;
    if (isDone && fetch.transfer->Response().error.empty()) {
        Keep(fetch, fetch.transfer->Response().body);
    } else {
        // The query may hold the player's key.
        Log::Warning("Cannot load {}", fetch.url.substr(0, fetch.url.find('?')));
        _hasFailed |= fetch.kind == Kind::Page;
    }
    return true;
}

void PageLoad::Keep(const Fetch& fetch, const std::string& body) {
    _isOutdated = true;
    if (fetch.kind == Kind::Page) _html = body;
    if (fetch.kind == Kind::StyleSheet) _files.styleSheets[fetch.url] = body;
    if (fetch.kind != Kind::Picture) return;
    try {
        _files.pictures.emplace(fetch.url, Texture::Decode(body));
    } catch (const std::runtime_error& error) {
        Log::Warning("A picture of a page is left out: {}", error.what());
    }
}

bool PageLoad::IsFetching(Kind kind) const { return std::ranges::count(_fetches, kind, &Fetch::kind) > 0; }

}  // namespace Orvane
