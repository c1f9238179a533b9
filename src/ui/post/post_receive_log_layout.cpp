/*
 * Lays out the history window and one row of its list. The window's Build makes the scroll list
 * and the notice for an empty history inside one contents node, so both can be hidden together
 * while the history is fetched. The scroll manager is given the row type here, and the rows' own
 * Build sets the parts that are filled with data later.
 */
#include "kit/kit.h"
#include "ui/post/post_receive_log_list_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Post {
namespace {

constexpr Vec2 WindowSize{840, 520}, RowSize{800, 72};

}  // namespace

void PostReceiveLogListView::Build(Node& root) {
    const auto dialog = kit::Dialog(root, WindowSize, "受け取り履歴");
    _contentsObject = kit::Group(dialog.content, "Contents");
    _postReceiveScrollManager = ScrollManager::Create(*_contentsObject, "History", {.cellSize = RowSize},
                                                      ScrollManager::CellOf<PostReceiveLogView>())
                                    .Fill({0, 0, -12, 4});
    _postNoneObject = kit::Well(*_contentsObject, "None").Fill({0, 0, 0, 4});
    kit::Icon(*_postNoneObject, "Icon", "redeem", 64, kit::Steel).At(0, 32);
    kit::Label(*_postNoneObject, "Text", kit::Body.In(kit::Slate), "受け取り履歴はありません")
        .Size(640, 30)
        .At(0, -32)
        .Centered();
    kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる")
        .Size(184, 52)
        .OnClick({this, &PostReceiveLogListView::OnClickClose});
}

void PostReceiveLogView::Build(Node& root) {
    kit::MakeCard(root);
    _icon = kit::Thumbnail(root, "Icon", 8).Dock(Anchor::Left, {56, 56}, {8, 0});
    // The left inset of 76 clears the icon, which ends at 64; the right inset of 168 clears the
    // time, which takes 16 + 148 = 164.
    _nameText = kit::Label(root, "Name", kit::Strong).FillTop(30, {76, 6, 168, 0});
    _receiveTimeText = kit::Label(root, "Time", kit::Caption).Dock(Anchor::TopRight, {148, 30}, {16, 6}).RightAligned();
    _messageText = kit::Label(root, "Message", kit::Small.In(kit::Slate)).Fill({76, 34, 16, 2});
}

}  // namespace Orvane::View::Post
