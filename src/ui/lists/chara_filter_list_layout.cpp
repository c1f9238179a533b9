/*
 * Wraps the member list in a titled dialog; BuildDialog sets _scrollManager, which Initialize and
 * Open rely on, so it has to run before them.
 */
#include "kit/kit.h"
#include "ui/lists/chara_filter_list.h"
#include "ui/objects/chara_filter_view.h"

namespace Orvane::View {

void CharaFilterList::BuildDialog(Node& root, bool isFullName) {
    const auto dialog = kit::Dialog(root, {760, 470}, "部員で絞り込む");
    _scrollManager = CharaFilterView::BuildList(dialog.content, dialog.buttons,
                                                {this, &CharaFilterList::OnClickButtonClose}, isFullName);
}

}  // namespace Orvane::View
