/*
 * Builds the node tree of the gacha screen: the pages with their tabs and paging buttons, and
 * around them the scene's layers for contents, choices, opening animation, results and pop-ups.
 * Arguments after a node's name in Create are handed to that view's Build, which is how the list
 * and the result view get the scene. Contents, choices, animation and results start hidden.
 * GachaListView later clones its pages and tabs from the hidden templates made here.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "features/gacha/gacha_contents_view.h"
#include "features/gacha/gacha_list_view.h"
#include "features/gacha/gacha_result_views.h"
#include "features/gacha/gacha_scene.h"
#include "features/gacha/gacha_view.h"
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/result_get_object_pop_up_window_view.h"

namespace Orvane::View::Gacha {
namespace {

constexpr float TabWidth = 132, TabHeight = 56;
// The left inset of 172 clears the tab column, which runs from 12 to 152, and the right one of 44
// equals the width of the next button.
constexpr Insets PageArea{TabWidth + 40, kit::HeaderHeight + 12, 44, kit::FooterHeight + 12};

}  // namespace

void GachaShortCutView::Build(Node& root) {
    SwitchButton::Build(root);
    Place(root).Size(TabWidth, TabHeight);
}

void GachaListView::Build(Node& root, Ref<Scene::GachaScene> gachaScene) {
    _gachaScene = std::move(gachaScene);
    Place(root).Fill();
    const auto tabs =
        kit::ScrollList(root, "Tabs", Vertical, 6)
            .Box(12, kit::HeaderHeight + 12, TabWidth + 8, 576 - kit::HeaderHeight - kit::FooterHeight - 24);
    _gachaShortCutContents = tabs->Content();
    // Its holder is hidden, so the template itself does not show; InitializeGachaList clones it
    // into the tab list for a gacha that has no tab yet.
    _gachaShortCutViewTemplate = kit::Group(root, "TabTemplate").Hidden().GetNode().Create<GachaShortCutView>("Tab");

    // The two page templates are siblings of this node and not its children, because the first
    // InitializeGachaList destroys whatever is in it. Clones go in here, and all three nodes use
    // PageArea, so a page gets the same room as its template.
    _gachaContents = kit::Group(root, "Pages").Fill(PageArea);
    // The pages are copies of these, in place of the pages.
    _gachaTemplate =
        kit::Group(root, "GachaTemplate").Fill(PageArea).Hidden().GetNode().Create<GachaView>("Gacha", false);
    _boxGachaTemplate =
        kit::Group(root, "BoxTemplate").Fill(PageArea).Hidden().GetNode().Create<GachaView>("Gacha", true);

    _prevButton = kit::IconButton(root, "ButtonPrev", "chevron_left")
                      .Dock(Anchor::Left, {44, 64}, {TabWidth + 14, 0})
                      .OnClick({this, &GachaListView::OnGachaPrev});
    _nextButton = kit::IconButton(root, "ButtonNext", "chevron_right")
                      .Dock(Anchor::Right, {44, 64}, {0, 0})
                      .OnClick({this, &GachaListView::OnGachaNext});

    _emptyObject = kit::Well(root, "None").Fill(PageArea).Hidden();
    kit::Icon(*_emptyObject, "Icon", "redeem", 64, kit::Steel).At(0, 40);
    kit::Label(*_emptyObject, "Text", kit::Body.In(kit::Slate), "いま引けるガチャはありません")
        .Size(560, 30)
        .At(0, -24)
        .Centered();
}

}  // namespace Orvane::View::Gacha

namespace Orvane::Scene {

void GachaScene::Build(Node& root) {
    Node& canvas = Canvas::Create(root, "Canvas");
    _canvas = canvas;
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame = View::ScreenFrame::Create(
        canvas, {.title = "ガチャ", .onBack = {this, &GachaScene::OnClickButtonBack}, .hasSStar = true});

    const auto top = kit::Group(canvas, "Top").Fill();
    _gachaListView = top->Create<View::Gacha::GachaListView>("GachaList", Ref<GachaScene>(this));

    // These cover the screen's frame, and lie beneath the dialogs.
    const auto contents = Place(Canvas::Create(canvas, "Contents", kit::Order::Menu + 5).GetNode()).Fill().Hidden();
    // GachaContentsView::Initialize climbs two parents from this view to put its web page on the
    // main canvas, so keep it directly under Contents.
    _gachaContentsView = contents->Create<View::Gacha::GachaContentsView>("GachaContents");
    _gachaSelectListView = canvas.Create<View::Gacha::GachaSelectListView>("GachaSelect").Hidden();

    const auto promote = Place(Canvas::Create(canvas, "Promote", kit::Order::Menu + 10).GetNode()).Fill().Hidden();
    kit::Shade(kit::Box(promote, "Dim", kit::Night.WithAlpha(0.92f))).Fill();
    // One view per draw size, with 1 and 10 boxes. Each hides itself in Build, so activating the
    // Promote canvas is not enough to show its boxes.
    _promoteAnimationView = promote->Create<View::Gacha::GachaAnimationView>("Promote1", 1);
    _promote10AnimattionView = promote->Create<View::Gacha::GachaAnimationView>("Promote10", 10);
    kit::SecondaryButton(promote, "ButtonClose", "スキップ").Dock(Anchor::BottomRight, {160, 52}, {24, 24});

    const auto result = Place(Canvas::Create(canvas, "Result", kit::Order::Menu + 10).GetNode()).Fill().Hidden();
    _gachaResultView = result->Create<View::Gacha::GachaResultView>("GachaResult", Ref<GachaScene>(this));

    _popUpWindowGacha = canvas.Create<View::Gacha::GachaPopUpWindowView>("GachaPopUp");
    _popUpWindowReset = canvas.Create<View::PopUpWindow>("ResetPopUp");
    _costumeTips = canvas.Create<View::PopUpWindow>("CostumeTips");
    // The text is the same for any costume, so it is set once here.
    _costumeTips->SetWindowText(
        "手に入れた衣装は、部員の衣装変更で着がえられます。\n衣装ごとにステータスとスキルが変わるので、"
        "試合に合わせて選びましょう！");
    _costumeTips->SetCloseButtonText("閉じる");
    _resultGetObjectPopUpWindow = canvas.Create<View::ResultGetObjectPopUpWindowView>("ResultGetObject").Hidden();
}

}  // namespace Orvane::Scene
