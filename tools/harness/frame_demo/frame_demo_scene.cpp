/*
 * Builds a screen around the shared frame, with a row of buttons that open views on demand. Build
 * creates the views once and hands them to the button actions; Start then initializes the scene
 * and the frame and lifts the loading cover.
 */
#include "tools/harness/frame_demo/frame_demo_scene.h"

#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "kit/kit.h"
#include "ui/dialogs/cp_recovery_popup_window_view.h"
#include "ui/dialogs/strategy_param_pop_up_view.h"
#include "ui/frame/info_bands.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::Testing {
namespace {

using namespace View;

// The band is taken by value because the coroutine outlives the click that starts it. Its setup is
// awaited first, so the bar never shows before the member is set.
Routine Introduce(Ref<BandMemberJoinInfoBar> band, int charaId) {
    co_await band->Setup(charaId);
    band->ShowBandInfoBar();
}

}  // namespace

void FrameDemoScene::Build(Node& root) {
    Node& screen = Canvas::Create(root);
    kit::Wallpaper(screen);
    const Callback<> goBack(this, [] { Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom); });
    _frame = ScreenFrame::Create(screen, {.title = "共通フレーム", .onBack = goBack, .hasCP = true, .hasSStar = true});

    const auto recovery = MakeShared<CPRecoveryPopupWindowView>(*this);
    recovery->SetCallbackUserRecoveryCpAPI({this, RefreshHeaderGauges});
    const auto strategy = screen.Create<StrategyParamPopUpView>("Strategy");
    strategy->Init();
    const auto band = screen.Create<BandInfoBar>("Band");
    band->SetInfoText("監督総評の報酬がポストに届きました");
    const auto joinBand = screen.Create<BandMemberJoinInfoBar>("JoinBand");

    Node& row = kit::Row(screen, "Demos", 16, Anchor::Center).Fill();
    const auto add = [&](std::string name, std::string label, std::function<void()> action) {
        kit::SecondaryButton(row, std::move(name), std::move(label)).OnClick({this, std::move(action)});
    };
    // The actions run long after Build has returned, so they copy the view handles; capturing
    // these locals by reference would leave them dangling.
    add("DemoShortCP", "CP不足", [=] { recovery->Show(true); });
    add("DemoStrategy", "作戦", [=] { strategy->Open(true); });
    add("DemoBand", "帯", [=] { band->ShowBandInfoBar(); });
    add("DemoJoin", "入部", [=, this] { StartRoutine(Introduce(joinBand, 2)); });
}

// The cover is hidden last, so that the frame is initialized and its footer filled before the
// screen is seen.
Routine FrameDemoScene::Start() {
    co_await Initialize();
    _frame->Initialize();
    _frame->Footer()->SetInfoText("すべての画面に共通するヘッダー、メニュー、フッターです。");
    Core::Loading::Instance()->Hide(0.5f);
}

}  // namespace Orvane::Testing
