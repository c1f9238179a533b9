/*
 * Shows the members of one category in a pooled scroll list and hands the one picked to the object
 * list it serves. Initialize has to come first: it has the subclass fill the member lists and sets
 * the callback that binds a cell to its entry. Open then swaps the entries for those of the
 * category asked for, and a tap on a cell goes through Pick to the parent's SetFilter.
 */
#include "ui/lists/chara_filter_list.h"

#include "core/audio/sounds.h"
#include "domain/reward/reward_object.h"
#include "ui/lists/object_list_view.h"
#include "ui/objects/chara_filter_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View {
namespace {

constexpr int FilterPoolCells = 18, AllowanceLines = 2;

}  // namespace

void CharaFilterList::Initialize(Ref<ObjectListView> parent) {
    _parent = std::move(parent);
    ListMembers(*_parent);
    _scrollManager->Initialize(FilterPoolCells, AllowanceLines);
    _scrollManager->SetUpdateCallback<CharaFilterView, Domain::RewardObject>(
        {this, [this](CharaFilterView& view, const Domain::RewardObject& entry) {
             view.Initialize({this, &CharaFilterList::Pick});
             UpdateCharaFilter(entry.objectType, entry.objectId, view, false);
         }});
    _scrollManager->StartScroll();
    SetActive(false);
}

// The category must have a member list, or at() throws; GetFilterNum gives 0 for one that has
// none. If Item is left at 0.4 and Costume is opened, 0.4 is stored under Item, and Costume starts
// at its own stored place, or at 0 the first time.
void CharaFilterList::Open(ObjectType type) {
    PlaySE(DefineSE::CONFIRM);
    // Read before the list is cleared, which scrolls it back; set after it is filled again.
    if (_type != ObjectType::None) _scrollPosition[_type] = _scrollManager->GetScrollRate();
    _scrollManager->ClearObject();
    _type = type;
    for (const int charaId : _charaList.at(type))
        _scrollManager->AddObject(Domain::RewardObject(type, charaId, 0), false);
    _scrollManager->CallUpdateCallbackAllReverse();
    _scrollManager->SetScrollPos(_scrollPosition.contains(type) ? _scrollPosition.at(type) : 0);
    GetNode().SetAsLastSibling();
    SetActive(true);
}

void CharaFilterList::Pick(ObjectType objectType, int charaId) {
    if (_parent) _parent->SetFilter(objectType, charaId);
}

int CharaFilterList::GetFilterNum(ObjectType objectType) const {
    const auto found = _charaList.find(objectType);
    return found == _charaList.end() ? 0 : static_cast<int>(found->second.size());
}

void CharaFilterList::OnClickButtonClose() {
    PlaySE(DefineSE::CANCEL);
    Close();
}

// The last argument is ignored; the entry's category and id alone decide what the view shows.
void CharaFilterList::UpdateCharaFilter(ObjectType objectType, int charaId, CharaFilterView& view, bool) {
    view.ShowChara(objectType, charaId);
}

}  // namespace Orvane::View
