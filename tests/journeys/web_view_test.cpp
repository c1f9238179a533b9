// The in-game browser, on the local server's pages.
#include "ui/web/web_view.h"

#include "core/scene/orvane_scene_manager.h"
#include "domain/global_data.h"
#include "engine/graphics/canvas_space.h"
#include "foundation/time_util.h"
#include "kit/kit.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"
#include "ui/web/page_buttons.h"

namespace Orvane::Testing {
namespace {

using Core::OrvaneSceneManager;
using View::WebView;

Node& NewScreen() { return Canvas::Create(Scenes::ActiveRoot()); }

TEST(WebView, EveryOpeningTellsTheServerWhoAsksAndWhen) {
    Journey game({.scene = ""});
    const auto view = WebView::Create(NewScreen());
    view->SetJumpUrl("help/help_top?from=menu");
    // A key that is empty leaves su_key out altogether. With "secret" the address ends in
    // &su_key=secret&platform=2&cache= and the time.
    for (const std::string key : {"", "secret"}) {
        Domain::GlobalData::Instance()->SetSuperUserKey(key);
        // Dropping the earlier requests makes at(0) below the page request of this round.
        game.ClearRequests();
        // The time is read just before the opening, since the cache value in the address has to
        // equal it.
        const int64_t now = Halvery::TimeUtil::GetNowUnixTime();
        view->OpenWebView();
        game.WaitForText("ストーリーとCP");
        EXPECT_EQ(game.Http().Traffic().at(0).request.url,
                  fmt::format("{}pages/help/help_top?from=menu&uid={}{}&platform=2&cache={}",
                              game.LocalServer().BaseUrl(), game.UserId(), key.empty() ? "" : "&su_key=" + key, now));
        game.Tap("閉じる");
        EXPECT_FALSE(view->IsShown());
        game.RunFrames(60);
    }
}

// The page's margins are the window's pixels at any scale: left and right 40, top 60 and half the band above the
// canvas, and the bottom 7 % of the window's height more than the top. A margin that would reach into the band at a
// side is the band.
TEST(WebView, TheMarginsAreTheWindowsPixels) {
    Journey game({.scene = ""});
    const auto view = WebView::Create(NewScreen());
    view->SetJumpUrl("help/help_top");
    // At 1280 by 800 the top is 60 + 40, and the bottom adds 7 % of 800 to that: 100 + 56 = 156.
    // At 1600 by 720 the side band of 160 is wider than 40 and takes its place, and the bottom is
    // 60 + 50 = 110.
    const struct {
        Vec2 window;
        float left, top, bottom;
    } cases[] = {{{1024, 576}, 40, 60, 100},
                 {{1280, 800}, 40, 100, 156},
                 {{1920, 1080}, 40, 60, 135},
                 {{1600, 720}, 160, 60, 110}};
    for (const auto& [window, left, top, bottom] : cases) {
        SCOPED_TRACE(window.x);
        // The size changes while the view is closed, so each round measures an opening in the new
        // window, not the resizing of an open page.
        Runtime::State<ScreenPixels>().size = window;
        view->OpenWebView();
        game.RunFrames(2);
        // The view covers the canvas; from it, the page's corners in canvas units, and then in the window's pixels.
        const Rect whole = view->GetNode().WorldBounds(), shown = view->GetNode().FindDescendant("Page")->WorldBounds();
        // World units for one canvas unit: at a unit of 2, a corner 100 from the centre lies 50
        // canvas units from it.
        const float unit = whole.Width() / CanvasSize.x;
        const Vec2 centre = (whole.min + whole.max) / 2.0f;
        const Rect page = Letterbox(window).ToPixels(Rect{(shown.min - centre) / unit, (shown.max - centre) / unit});
        EXPECT_NEAR(page.min.x, left, 0.5f);
        EXPECT_NEAR(window.x - page.max.x, left, 0.5f);
        EXPECT_NEAR(page.min.y, top, 0.5f);
        EXPECT_NEAR(window.y - page.max.y, bottom, 0.5f);
        game.Tap("閉じる");
    }
}

TEST(WebView, OnlyASoundGachaMessageAwayFromTheTitleLeadsAnywhere) {
    struct Case {
        const char *scene, *message;
        bool leaves;
        // The -1 is also the fallback passed to GetSceneArgAndDelete below, so it stands for no
        // gacha handed on: "Gacha" alone leaves the page without naming one.
        int gachaId = -1;
    };
    Journey game({.scene = ""});
    UseBareScenes();
    const auto scenes = OrvaneSceneManager::Instance();
    for (const Case& each :
         {Case{"Post", "Gacha,15", true, 15}, Case{"Post", "Gacha", true}, Case{"Post", "Gacha,x", false},
          Case{"Post", "Shop,1", false}, Case{"Title", "Gacha,15", false}}) {
        SCOPED_TRACE(each.message);
        game.Goto(each.scene);
        // The answer has to be set up before the opening, because it goes to the next request for
        // "offer".
        game.Http().AnswerNext("offer", 200, fmt::format(R"(<a href="orvane:{}">くわしく</a>)", each.message));
        // Made after Goto, so that its canvas hangs under the root of the scene just entered.
        const auto view = WebView::Create(NewScreen());
        view->SetJumpUrl("offer");
        view->OpenWebView();
        game.Tap("くわしく");
        EXPECT_EQ(view->IsShown(), !each.leaves);
        game.WaitForScreen(each.leaves ? SceneName::Gacha : each.scene);
        // Reading the argument also deletes it, so the 15 of one round can't pass for the result
        // of the next.
        EXPECT_EQ(scenes->GetSceneArgAndDelete(SceneArg::Gacha_InitGhacaId, -1), each.gachaId);
    }
}

TEST(WebView, NewsAndHelpButtonsOpenTheirPages) {
    Journey game({.scene = ""});
    Node& screen = NewScreen();
    kit::Wallpaper(screen);
    const auto news = screen.Create<View::NewsView>("News").At(-100, 0);
    screen.Create<View::HelpView>("Help").At(100, 0);
    game.Look("page-buttons");

    game.Tap("@ButtonNews");
    game.WaitForText("ようこそ");
    EXPECT_TRUE(news->IsActive());
    game.Tap("閉じる");
    EXPECT_FALSE(news->IsActive());

    game.Tap("@ButtonHelp");
    game.WaitForText("ストーリーとCP");
    game.Look("help");
    // The help page is still open, so this tap goes to a text of the page itself.
    game.Tap("データ");
    game.WaitForText("困ったときは");
    game.Look("help-end");
}

}  // namespace
}  // namespace Orvane::Testing
