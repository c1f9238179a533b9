/*
 * Refills the object grid when the category or its filter changes. A refill runs in a fixed order:
 * ClearGrid saves the old category's place and makes the new one current, AddObject appends the
 * entries, and EndGrid pads the lines and scrolls back.
 */
#include "ui/lists/object_list_view.h"

#include "engine/widgets/text.h"
#include "ui/lists/chara_filter_list.h"
#include "ui/objects/chara_filter_view.h"

namespace Orvane::View {

void ObjectListView::StartFilter() {
    _itemCharaFilterListView->Initialize(this);
    _itemCharaFilter->Initialize({this, [this](ObjectType, int) { OnClickCharaFilter(); }});
}

bool ObjectListView::ClearGrid(ObjectType category) {
    // Read before the grid is cleared, which scrolls it back; set after it is filled again.
    if (_selectCategory != ObjectType::None) _scrollPosition[_selectCategory] = _scrollManager->GetScrollRate();
    _scrollManager->ClearObject();
    _objectIndex.clear();
    _selectCategory = category;

    const bool hasFilter = HasFilter(category);
    _itemCharaFilter->SetActive(hasFilter);
    // A category with a filter needs its entry in _selectFilter beforehand, since at() throws when
    // there is none.
    if (hasFilter)
        _itemCharaFilterListView->UpdateCharaFilter(category, _selectFilter.at(category), *_itemCharaFilter, true);
    return hasFilter;
}

void ObjectListView::AddObject(ObjectType objectType, int objectId) {
    const Domain::RewardObject entry(objectType, objectId, 0);
    // The key is the size before the insertion, so entries are numbered 0, 1, 2 and the map
    // iterates in display order.
    _objectIndex[static_cast<int>(_objectIndex.size())] = entry;
    _scrollManager->AddObject(entry, false);
}

void ObjectListView::EndGrid(ObjectType category, const std::vector<int>& ids) {
    // With 8 cells to a line this is 56: 50 entries get 6 fillers, and 60 get none. An empty
    // category gets none either.
    const int filled = _scrollManager->MaxRows() * FilledLines;
    if (!_objectIndex.empty())
        while (static_cast<int>(_objectIndex.size()) < filled) AddObject(category, 0);
    _scrollManager->CallUpdateCallbackAllReverse();
    _scrollManager->SetScrollPos(_scrollPosition.contains(category) ? _scrollPosition.at(category) : 0);

    _noneObject->SetActive(ids.empty());
    _noneObjectText->SetText(fmt::format("{}を持っていません", Domain::RewardObject::getObjectTypeName(category)));
}

std::vector<int> ObjectListView::Entries() const {
    std::vector<int> ids;
    for (const auto& [index, entry] : _objectIndex) ids.push_back(entry.objectId);
    return ids;
}

void ObjectListView::SetFilter(ObjectType objectType, int filter) {
    // Stored first, because the refill that SetCategory starts hands this choice to the filter
    // view.
    _selectFilter[objectType] = filter;
    SetCategory(objectType);
    _itemCharaFilterListView->Close();
}

void ObjectListView::OnClickCharaFilter() {
    if (HasFilter(_selectCategory)) _itemCharaFilterListView->Open(_selectCategory);
}

}  // namespace Orvane::View
