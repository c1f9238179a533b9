/*
 * Builds the node trees of the present box: one row, the scrolling list with its empty notice, and
 * the screen with its frame, count bar and windows. Each Build stores references to the nodes that
 * the row, the list and the scene later fill, show or hide, so it must run before their other
 * methods. Nothing is loaded here; the texts and counts that depend on the player's posts are set
 * afterwards.
 */
#include "features/rewards/present/post_scene.h"
#include "kit/kit.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/objects/object_detail.h"
#include "ui/post/post_receive_log_list_view.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Post {

void PostDetailView::Build(Node& root) {
    Place(root).Size(ObjectDetail::CellSize.x, ObjectDetail::CellSize.y);
    _objectDetail = root.Create<View::ObjectDetail>("ObjectDetail").Fill();
    // SetReceive shows this cover when the post is over its cap. The cover is only the visible
    // sign: the tap is refused by making the detail's button not interactable.
    const auto mark = kit::Box(root, "NoReceive", kit::Navy.WithAlpha(0.7f), 14).Fill().PassThrough();
    const auto chip = kit::Box(mark, "Chip", kit::Coral, 18).Dock(Anchor::Center, {260, 40});
    kit::Label(chip, "Label", kit::Strong.Sized(17).In(kit::White), "上限のため受け取れません").Fill().Centered();
    _noReceiveObject = mark;
}

void PostListView::Build(Node& root) {
    Place(root).Fill();
    // The cell size is the same constant that PostDetailView::Build gives its root, so a row fills
    // its cell exactly. Change both together.
    _postScrollManager = ScrollManager::Create(root, "Posts",
                                               {.cellSize = ObjectDetail::CellSize,
                                                .padding = {0, 4, 0, 0},
                                                .spacingLeftTop = 4,
                                                .spacingRightBottom = 4,
                                                .maxRows = 2},
                                               ScrollManager::CellOf<PostDetailView>())
                             .Fill({0, 0, 0, 0});
    _postNoneObject = kit::Well(root, "None").Fill(8);
    kit::Icon(*_postNoneObject, "Icon", "mail", 64, kit::Steel).At(0, 32);
    kit::Label(*_postNoneObject, "Text", kit::Body.In(kit::Slate), "ポストは空です")
        .Size(560, 30)
        .At(0, -32)
        .Centered();
}

}  // namespace Orvane::View::Post

namespace Orvane::Scene {

void PostScene::Build(Node& root) {
    Node& canvas = Canvas::Create(root);
    _canvas = canvas;
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame = View::ScreenFrame::Create(canvas, {.title = "ポスト", .onBack = {this, &PostScene::OnClickBackButton}});

    // The top inset leaves room for the bar below: the bar starts at HeaderHeight + 10 and is 60
    // high, so it ends at HeaderHeight + 70, 6 above the panel.
    const auto panel = kit::Panel(canvas, "Panel").Fill({24, kit::HeaderHeight + 76, 24, kit::FooterHeight + 12});
    _postListView = panel.GetNode().Create<View::Post::PostListView>("PostList").Fill({6, 6, 2, 6});

    const auto bar = canvas.AddChild("Bar").FillTop(60, {24, kit::HeaderHeight + 10, 24, 0});
    const auto count = kit::Pill(bar, "Count", kit::Navy.WithAlpha(0.85f)).Dock(Anchor::Left, {220, 44});
    kit::Icon(count, "Icon", "mail", 24, kit::Sun).Dock(Anchor::Left, {24, 24}, {16, 0});
    _numText = kit::Label(count, "Num", kit::Strong.In(kit::White)).Fill({48, 0, 16, 0}).Centered();
    // The offset 228 is the count's width of 220 and a gap of 8. On the right, 220 is likewise the
    // receive-all button's 204 and a gap of 16.
    _numAddText = kit::Chip(bar, "Add", "", kit::Coral).Dock(Anchor::Left, {64, 28}, {228, 0});
    kit::SecondaryButton(bar, "ButtonReceiveLog", "受け取り履歴")
        .Dock(Anchor::Right, {184, 52}, {220, 0})
        .OnClick({this, &PostScene::OnClickReceiveLogButton});
    // No handler is attached here. PostScene::Start adds it once the posts have been loaded.
    _receiveAllButton = kit::PrimaryButton(bar, "ButtonReceiveAll", "一括受け取り").Dock(Anchor::Right, {204, 52});

    _postReceiveLogListView = canvas.Create<View::Post::PostReceiveLogListView>("PostReceiveLog");
    _confirmPopUpWindow = canvas.Create<View::PopUpWindow>("ConfirmPopUp");
    _noReceivePopUpWindow = canvas.Create<View::PopUpWindow>("NoReceivePopUp");
    _resultGetObjectPopUpWindow = canvas.Create<View::ResultGetObjectPopUpWindowView>("ResultGetObject").Hidden();
}

}  // namespace Orvane::Scene
