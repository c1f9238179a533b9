/*
 * Reads and merges the counts of three item types, and stores the status points that gifts gave to
 * each member. Batches go record by record through UpdateItem, so one filter covers both ways in.
 * A status change, whether it comes as a record or as an object, ends by telling the member list,
 * which has to come last so that the new points are already stored.
 */
#include "domain/reward/item.h"

#include "domain/chara/chara.h"
#include "domain/common/sources.h"

namespace Orvane::Domain {

template <class T>
int CountedItemList<T>::GetNum(int itemId) const {
    const auto item = GetItem(itemId);
    return item ? item->ItemNum() : 0;
}

template <class T>
int CountedItemList<T>::GetNumTotal() const {
    int total = 0;
    for (const auto& item : GetItems()) total += item->ItemNum();
    return total;
}

template <class T>
void CountedItemList<T>::UpdateItem(const WebAPI::Nullable<typename T::Record>& response) {
    if (!response || (std::is_same_v<T, KeyItem> && response->itemId == 0)) return;
    this->Merge(*response);
}

template <class T>
void CountedItemList<T>::UpdateItems(const std::vector<typename T::Record>& responses) {
    for (const auto& response : responses) UpdateItem(response);
}

// The template bodies are in this source file, so a list of another item type needs its own line
// here to link.
template class CountedItemList<Item>;
template class CountedItemList<RecoveryItem>;
template class CountedItemList<KeyItem>;

void ItemCharaStatus::UpdateItemCharaStatus(Record response) {
    response.charaId = CharaId();
    UpdateResponse(response);
}

void ItemCharaStatusList::Apply(const Record& response) { UpdateCharaStatus(MakeShared<ItemCharaStatus>(response)); }

void ItemCharaStatusList::UpdateCharaStatus(const Shared<ItemCharaStatus>& status) {
    if (const auto known = GetItemCharaStatus(status->CharaId()))
        known->UpdateItemCharaStatus(*status);
    else
        _models.push_back(status);
    Store().CharaList()->UpdateItemStatus(status->CharaId());
}

}  // namespace Orvane::Domain
