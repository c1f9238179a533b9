/*
 * Checks how references are resolved against a page's address, and how the kit's web view loads,
 * lays out and scrolls pages and follows their links. The fixture serves pages from a loopback
 * server, and its Step moves the HTTP client before the sandbox. An orvane: link reaches the
 * message callback without its prefix, a mailto: link goes to the recording opener, and a link to
 * another page loads it. A page has to be served before it is loaded, or the view offers a reload.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/web/page_layout.h"
#include "kit/kit.h"
#include "kit/web/web_view_object.h"
#include "platform/opener/address_opener.h"
#include "tests/support/loopback/loopback_server.h"
#include "tools/harness/lockstep/lockstep_http.h"
#include "tools/harness/player/player.h"

namespace Orvane::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ResolveUrl, FollowsThePagesAddress) {
    // The base has a slash inside its query, which must not count as a folder: "next" becomes
    // news/next. Nor does the colon in at=a:b make a scheme. "?page=2" replaces the query, while
    // "#end" keeps it and replaces only the fragment.
    const std::pair<const char*, const char*> cases[]{
        {"next", "http://host/news/next"},          {"/help?at=a:b", "http://host/help?at=a:b"},
        {"?page=2", "http://host/news/top?page=2"}, {"#end", "http://host/news/top?key=a/b#end"},
        {"//other/page", "http://other/page"},      {"orvane:Gacha,15", "orvane:Gacha,15"},
    };
    for (const auto& [reference, url] : cases)
        EXPECT_EQ(ResolveUrl("http://host/news/top?key=a/b#top", reference), url);
    EXPECT_EQ(ResolveUrl("http://host", "page"), "http://host/page");
}

struct WebPage : testing::Test, Sandbox {
    WebPage() {
        // Both services are installed before Init. The fixture keeps them too, so that tests can
        // stall a request or read the opened addresses.
        Runtime::Install<Platform::HttpClient>(http);
        Runtime::Install<Platform::AddressOpener>(opener);
        view->Init({view, [this](const std::string& message) { messages.push_back(message); }}, false, "Agent/1");
        view->SetMargins(40, 60, 40, 100);
        view->SetVisibility(true);
    }
    void TearDown() override { EXPECT_TRUE(Faults::Logged().empty()); }
    void Step() override {
        http->Step();
        Sandbox::Step();
    }
    void Open(std::string html) {
        server.Serve("news/top", {std::move(html)});
        view->LoadURL(server.Url("news/top?uid=1"));
    }

    LoopbackServer server;
    std::shared_ptr<LockstepHttp> http = std::make_shared<LockstepHttp>(1);
    std::shared_ptr<Platform::RecordingOpener> opener = std::make_shared<Platform::RecordingOpener>();
    Ref<kit::WebViewObject> view = Screen().Create<kit::WebViewObject>("Page");
    std::vector<std::string> messages;
};

TEST_F(WebPage, ShowsTextAndFollowsEachKindOfLink) {
    server.Serve("help", {"<p>ヘルプです。</p>"});
    Open(R"(<title>題</title><script>x()</script><h1>お知らせ</h1><p>Kick off &lt;b&gt;<br>次の行</p>
            <p>新しい<a href="orvane:Gacha,15">ガチャへ</a></p>
            <table><tr><td>連絡<td><a href="mailto:a@example.com">メール</a></table>
            <a href="file:///etc/passwd">ファイル</a><a href="../help" style="display:block;padding:8px">ヘルプへ</a>)");
    WaitForText("お知らせ");
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("お知らせ", "Kick off <b>", "次の行", "新しい", "ガチャへ",
                                                       "連絡", "メール", "ファイル", "ヘルプへ"));
    EXPECT_THAT(Buttons(), ElementsAre("@Link ガチャへ", "@Link メール", "@Link ファイル", "@Link ヘルプへ"));
    EXPECT_THAT(Blemishes(), IsEmpty());
    // The help link comes last because it replaces the page that holds the others. The file link
    // adds nothing to either list below.
    for (const char* link : {"ガチャへ", "メール", "ファイル", "ヘルプへ"}) Tap(link);
    WaitForText("ヘルプです。");
    EXPECT_THAT(Texts(), ElementsAre("ヘルプです。"));
    EXPECT_THAT(messages, ElementsAre("Gacha,15"));
    EXPECT_THAT(opener->Opened(), ElementsAre("mailto:a@example.com"));
    // Request 0 is news/top and 1 is the help page, so this covers a followed link.
    EXPECT_EQ(server.Requests().at(1).headers.at("User-Agent"), "Agent/1");
}

TEST_F(WebPage, WrapsByJapaneseRules) {
    Open("<p style='width:100px;font-size:20px'>あいうえお。<a href='orvane:x'>かきくけこ</a></p>");
    WaitForText("あ");
    // At 20px, five characters fill a line of 100px. The 。 may not begin a line, so お goes down
    // with it, and the two leave room for かきく. That cuts the link in two, and its second part must
    // still work.
    EXPECT_THAT(Texts(), ElementsAre("あいうえ", "お。", "かきく", "けこ"));
    Tap("けこ");
    EXPECT_THAT(messages, ElementsAre("x"));
}

TEST_F(WebPage, LoadsStylesAndPicturesAndDoesWithoutBrokenOnes) {
    // The sheet imports itself, which must neither loop nor keep its own rule from hiding the
    // text.
    server.Serve("news/style.css", {"@import url(style.css); .secret { display: none }"});
    server.Serve("news/banner.png", {EncodePng({40, 10, std::vector<uint8_t>(1600, 255)})});
    server.Serve("news/broken.png", {"no picture"});
    Open(R"(<link rel="stylesheet" href="style.css"><link rel="stylesheet" href="absent.css"><p class="secret">秘密</p>
            <p>本文</p><img src="broken.png"><a href="orvane:banner"><img src="banner.png" width="200"></a>)");
    WaitForText("本文");
    EXPECT_FALSE(Shows("秘密"));
    WaitUntil("the picture", [] { return Scenes::FindNode("Picture"); });
    // The picture is 40 by 10, so a width of 200 scales its height by 5, to 50.
    EXPECT_EQ(Scenes::FindNode("Picture")->Size(), Vec2(200, 50));
    RunFrames(40);
    Tap("@Link");
    EXPECT_THAT(messages, ElementsAre("banner"));
}

TEST_F(WebPage, ScrollsByWheelDragAndFragment) {
    Open("<a href='#end'>最後へ</a><div style='height:600px'></div><p id='end'>終わり</p>");
    Tap("最後へ");
    EXPECT_THAT(Texts(), ElementsAre("終わり"));
    Wheel(20);
    EXPECT_THAT(Texts(), ElementsAre("最後へ"));
    Drag({0, -150}, {0, 200});
    EXPECT_THAT(Texts(), ElementsAre("終わり"));
    // A fragment link scrolls within the page already loaded, so the first request stays the only
    // one.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(WebPage, OffersToReloadAPageThatFailsOrStalls) {
    view->LoadURL(server.Url("late"));
    WaitForText("ページを読み込めませんでした。");
    server.Serve("late", {"届いた"});
    // Just the next request stalls. No text shows meanwhile, so the second tap needs the button to
    // have come back, and the request it makes is answered.
    http->StallNext("late");
    Tap("再読み込み");
    EXPECT_THAT(Texts(), IsEmpty());
    Tap("再読み込み");
    WaitForText("届いた");
}

}  // namespace
}  // namespace Orvane::Testing
