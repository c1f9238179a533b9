// The in-game browser, on the local server's pages.
#include "ui/web/web_view.h"

#include "core/scene/orvane_scene_manager.h"
#include "domain/global_data.h"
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
    for (const std::string key : {"", "secret"}) {
        Domain::GlobalData::Instance()->SetSuperUserKey(key);
        game.ClearRequests();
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

TEST(WebView, OnlyASoundGachaMessageAwayFromTheTitleLeadsAnywhere) {
    struct Case {
        const char *scene, *message;
        bool leaves;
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
        game.Http().AnswerNext("offer", 200, fmt::format(R"(<a href="orvane:{}">くわしく</a>)", each.message));
        const auto view = WebView::Create(NewScreen());
        view->SetJumpUrl("offer");
        view->OpenWebView();
        game.Tap("くわしく");
        EXPECT_EQ(view->IsShown(), !each.leaves);
        game.WaitForScreen(each.leaves ? SceneName::Gacha : each.scene);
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
    game.Tap("データ");
    game.WaitForText("困ったときは");
    game.Look("help-end");
}

}  // namespace
}  // namespace Orvane::Testing
