// The gifts, recovery items and keys that the user holds, and the status points that gifts have given to members.
// The server owns every count: a record carries the new total.
#pragma once

#include "api/records/shared.h"
#include "config/object_type.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

template <class ItemRecord>
class CountedItem : public Model<ItemRecord> {
public:
    static constexpr int MAX_NUM = Limits::Item;

    using Model<ItemRecord>::Model;
    int ItemId() const { return this->_response.itemId; }
    int ItemNum() const { return this->_response.itemNum; }
};

class Item : public CountedItem<WebAPI::ItemResponse> {
public:
    using CountedItem::CountedItem;
};

class RecoveryItem : public CountedItem<WebAPI::RecoveryItemResponse> {
public:
    using CountedItem::CountedItem;
};

class KeyItem : public CountedItem<WebAPI::KeyItemResponse> {
public:
    using CountedItem::CountedItem;
};

// An item whose count falls to 0 stays listed, which is how the collection book knows that it was once owned.
template <class T>
class CountedItemList : public SortedModelList<T, &T::Record::itemId> {
public:
    using SortedModelList<T, &T::Record::itemId>::SortedModelList;

    Shared<T> GetItem(int itemId) const { return this->Find(itemId); }
    const SharedList<T>& GetItems() const { return this->_models; }
    bool IsItem(int itemId) const { return static_cast<bool>(GetItem(itemId)); }
    int GetNum(int itemId) const;
    int GetNumTotal() const;

    // An absent record changes nothing; nor does a key with id 0, which is how a reply says that it grants none.
    void UpdateItem(const WebAPI::Nullable<typename T::Record>& response);
    void UpdateItems(const std::vector<typename T::Record>& responses);
};

class ItemList : public CountedItemList<Item> {
public:
    using CountedItemList::CountedItemList;
};

class RecoveryItemList : public CountedItemList<RecoveryItem> {
public:
    using CountedItemList::CountedItemList;
};

class KeyItemList : public CountedItemList<KeyItem> {
public:
    using CountedItemList::CountedItemList;
};

class ItemCharaStatus : public Model<WebAPI::ItemCharaStatusResponse> {
public:
    using Model::Model;

    int CharaId() const { return _response.charaId; }
    int Shoot() const { return _response.shoot; }
    int Dribble() const { return _response.dribble; }
    int Pass() const { return _response.pass; }
    int Defense() const { return _response.defense; }

    // Takes the four values and keeps its member.
    void UpdateItemCharaStatus(Record response);
    void UpdateItemCharaStatus(const ItemCharaStatus& status) { UpdateItemCharaStatus(status._response); }
};

class ItemCharaStatusList : public ModelList<ItemCharaStatus, &ItemCharaStatus::Record::charaId> {
public:
    using ModelList::ModelList;

    Shared<ItemCharaStatus> GetItemCharaStatus(int charaId) const { return Find(charaId); }
    // After either, the member's statuses include the new points.
    void Apply(const Record& response);
    void UpdateCharaStatus(const Shared<ItemCharaStatus>& status);
};

}  // namespace Orvane::Domain
