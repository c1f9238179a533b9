#include "features/collection/book/book_views.h"

#include "assets/pictures.h"
#include "base/strings.h"
#include "config/define.h"
#include "config/text_replacer.h"
#include "core/audio/sounds.h"
#include "core/objects/object_sprite.h"
#include "domain/common/sources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/time_util.h"
#include "kit/theme.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/item_tables.h"
#include "master/tables/skill_tables.h"
#include "ui/objects/common_object_view.h"
#include "ui/widgets/scroll_manager.h"
#include "util/string_utility.h"

namespace Orvane::View::Book {
namespace {

using Master::MasterDataManager;

constexpr int AllowanceLines = 2, WrapLength = 18;

const Master::MasterTables& Tables() { return *MasterDataManager::Instance(); }

std::string MemberName(int charaId) {
    const auto chara = Tables().MasterChara()->TryFind(charaId);
    return chara ? chara->Name : "";
}

// The member whose object it is; 0 for one of nobody's, as the general room items are.
int OwnerOf(ObjectType type, int id) {
    switch (type) {
        case ObjectType::Costume: {
            const auto costume = Tables().MasterCostume()->TryFind(id);
            return costume ? costume->charaId : 0;
        }
        case ObjectType::Skill: {
            const auto skill = Tables().MasterSkill()->TryFind(id);
            return skill ? skill->CharaId : 0;
        }
        case ObjectType::RoomItem: {
            const auto item = Tables().MasterRoomItem()->TryFind(id);
            return item ? item->CharaId : 0;
        }
        default: return 0;
    }
}

std::string Wrap(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : Split(text, '\n'))
        lines.push_back(line.empty() ? line : Halvery::StringUtility::LineBreakString(line, WrapLength));
    return fmt::to_string(fmt::join(lines, "\n"));
}

}  // namespace

// The filter.

void BookCharaFilterListView::AddCharaId(ObjectType objectType, int charaId) {
    auto& members = _charaList.at(objectType);
    if (std::ranges::count(members, charaId) == 0) members.push_back(charaId);
}

void BookCharaFilterListView::Initialize(Ref<BookListView> parent) {
    _parent = std::move(parent);
    for (const ObjectType type : {ObjectType::Costume, ObjectType::Skill, ObjectType::RoomItem})
        _charaList[type] = {BookCharaFilterView::All};
    _charaList.at(ObjectType::RoomItem).push_back(BookCharaFilterView::General);
    for (const ObjectType type : {ObjectType::Costume, ObjectType::Skill, ObjectType::RoomItem})
        for (const int id : *_parent->GetCategoryList(type))
            if (const int owner = OwnerOf(type, id); owner != 0 || type != ObjectType::RoomItem)
                AddCharaId(type, owner);

    StartList();
}

int BookCharaFilterListView::GetFilterNum(ObjectType objectType) const {
    const auto found = _charaList.find(objectType);
    return found == _charaList.end() ? 0 : static_cast<int>(found->second.size());
}

void BookCharaFilterListView::Pick(ObjectType objectType, int charaId) {
    if (_parent) _parent->SetFilter(objectType, charaId);
}

// The grid.

bool BookView::IsOwnedLook() const { return _onObject->IsActiveSelf(); }

void BookView::OnClick() {
    if (_itemDetailView && _objectId > 0 && IsOwnedLook()) _itemDetailView->Open(_objectType, _objectId);
}

void BookView::SetObject(ObjectType objectType, int objectId) {
    _objectType = objectType;
    _objectId = objectId;
    const bool isObject = objectId >= 1;
    const bool isOwned = isObject && Domain::RewardObject::isBookOn(objectType, objectId);
    _onObject->SetActive(isOwned);
    _hatenaObject->SetActive(isObject && !isOwned);
    _offObject->SetActive(!isObject);
    _button->SetInteractable(isOwned);
    if (isOwned) {
        _commonObjectView->SetObject(objectType, objectId, 0, false);
        _commonObjectView->SetStateActive(false);
        _commonObjectView->UpdateImage(nullptr);
        Core::ObjectSprite::Request(objectType, objectId, ImageSize::Format::S,
                                    {this, [this, objectType, objectId](Shared<Sprite> sprite) {
                                         // The cell may show another object by now.
                                         if (_objectType == objectType && _objectId == objectId)
                                             _commonObjectView->UpdateImage(std::move(sprite));
                                     }});
        return;
    }
    if (isObject) return;
    ShowOff(objectId, objectId < 0 ? MemberName(-objectId) : "", Colors::Gray);
}

bool BookListView::HasFilter(ObjectType category) const {
    if (category == ObjectType::Costume || category == ObjectType::Skill) return true;
    return category == ObjectType::RoomItem && _itemCharaFilterListView->GetFilterNum(ObjectType::RoomItem) > 2;
}

const std::vector<int>* BookListView::GetCategoryList(ObjectType category) const {
    const auto found = _categoryList.find(category);
    return found == _categoryList.end() ? nullptr : &found->second;
}

void BookListView::Initialize(ObjectType category, Ref<BookDetailView> detailView) {
    Core::ObjectSprite::CreateInstance()->Initialize(Ref<Component>(this));
    for (const ObjectType type :
         {ObjectType::Item, ObjectType::Costume, ObjectType::Skill, ObjectType::RoomItem, ObjectType::KeyItem}) {
        _categoryList[type] = {};
        _selectFilter[type] = BookCharaFilterView::All;
    }
    const int64_t now = Halvery::TimeUtil::GetNowUnixTime();
    for (const auto& item : Tables().MasterItem()->FindBook(true, now))
        _categoryList[ObjectType::Item].push_back(item->item_id);
    for (const auto& costume : Tables().MasterCostume()->FindBook(true, now))
        _categoryList[ObjectType::Costume].push_back(costume->costumeId);
    for (const auto& skill : Tables().MasterSkill()->FindBook(true, now))
        if (skill->SkillId != 0) _categoryList[ObjectType::Skill].push_back(skill->SkillId);
    for (const auto& item : Tables().MasterRoomItem()->FindBook(true, now))
        _categoryList[ObjectType::RoomItem].push_back(item->RoomItemId);

    const int perLine = ObjectGrid::FitRows(*_scrollManager, GetNode().Size().y);
    _scrollManager->Initialize(perLine * PoolLines, AllowanceLines,
                               {this, [detailView](Node& cell) { cell.Get<BookView>().Initialize(detailView); }});
    _scrollManager->SetUpdateCallback<BookView, Domain::RewardObject>(
        {this,
         [](BookView& cell, const Domain::RewardObject& entry) { cell.SetObject(entry.objectType, entry.objectId); }});
    _scrollManager->StartScroll();

    _itemCharaFilterListView->Initialize(this);
    _itemCharaFilter->Initialize({this, [this](ObjectType, int) { OnClickCharaFilter(); }});
    SetCategory(category);
}

void BookListView::SetCategory(ObjectType category) {
    // Read before the grid is cleared, which scrolls it back; set after it is filled again.
    if (_selectCategory != ObjectType::None) _scrollPosition[_selectCategory] = _scrollManager->GetScrollRate();
    _scrollManager->ClearObject();
    _objectIndex.clear();
    _selectCategory = category;

    const bool hasFilter = HasFilter(category);
    _itemCharaFilter->SetActive(hasFilter);
    if (hasFilter)
        _itemCharaFilterListView->UpdateCharaFilter(category, _selectFilter.at(category), *_itemCharaFilter, true);

    static const std::vector<int> None;
    const std::vector<int>& ids = _categoryList.contains(category) ? _categoryList.at(category) : None;
    const int filter = hasFilter ? _selectFilter.at(category) : BookCharaFilterView::All;
    const bool isGrouped =
        category == ObjectType::Costume || category == ObjectType::Skill || category == ObjectType::RoomItem;
    _nowNum = _maxNum = 0;
    for (int lastOwner = -1; const int id : ids) {
        if (isGrouped) {
            const int owner = OwnerOf(category, id);
            if (filter != BookCharaFilterView::All && owner != filter) continue;
            // Members' own objects are headed by the member; the general room items, which come first, are not.
            if (filter == BookCharaFilterView::All && owner != lastOwner && owner != 0) AddObject(category, -owner);
            lastOwner = owner;
        }
        AddObject(category, id);
        ++_maxNum;
        if (Domain::RewardObject::isBookOn(category, id)) ++_nowNum;
    }
    const int filled = _scrollManager->MaxRows() * FilledLines;
    if (!_objectIndex.empty())
        while (static_cast<int>(_objectIndex.size()) < filled) AddObject(category, 0);
    _scrollManager->CallUpdateCallbackAllReverse();
    _scrollManager->SetScrollPos(_scrollPosition.contains(category) ? _scrollPosition.at(category) : 0);

    _noneObject->SetActive(ids.empty());
    _noneObjectText->SetText(fmt::format("{}を持っていません", Domain::RewardObject::getObjectTypeName(category)));
    _nowNumText->SetText(fmt::format("{0}", _nowNum));
    _maxNumText->SetText(fmt::format("/{0}", _maxNum));
}

void BookListView::AddObject(ObjectType objectType, int objectId) {
    const Domain::RewardObject entry(objectType, objectId, 0);
    _objectIndex[static_cast<int>(_objectIndex.size())] = entry;
    _scrollManager->AddObject(entry, false);
}

std::vector<int> BookListView::Entries() const {
    std::vector<int> ids;
    for (const auto& [index, entry] : _objectIndex) ids.push_back(entry.objectId);
    return ids;
}

void BookListView::SetFilter(ObjectType objectType, int filter) {
    _selectFilter[objectType] = filter;
    SetCategory(objectType);
    _itemCharaFilterListView->Close();
}

void BookListView::OnClickCharaFilter() {
    if (HasFilter(_selectCategory)) _itemCharaFilterListView->Open(_selectCategory);
}

// The detail.

void BookDetailView::Open(ObjectType objectType, int objectId) {
    PlaySE(DefineSE::CONFIRM);
    for (const Window* window : {&_itemWindow, &_costumeWindow, &_skillWindow}) window->window->SetActive(false);
    _objectType = objectType;
    _objectId = objectId;

    Ref<DetailImage> detail;
    if (objectType == ObjectType::Skill) {
        const auto skill = Tables().MasterSkill()->TryFind(objectId);
        if (!skill) return;
        std::string line = fmt::format("{}です。", skill->SkillTypeName());
        if (skill->CharaId != 0) line = fmt::format("{}専用の{}", MemberName(skill->CharaId), line);
        _skillWindow.description->SetText(
            TextReplacer::SkillDescription(skill->Description, static_cast<float>(skill->Value)) + "\n" +
            Halvery::StringUtility::LineBreakString(line, WrapLength));
        _skillWindow.name->SetText(skill->Name);
        _skillWindow.window->SetActive(true);
        detail = Ref<DetailImage>(_skillDetailImage);
    } else if (objectType == ObjectType::Costume) {
        const auto costume = Tables().MasterCostume()->TryFind(objectId);
        if (!costume) return;
        const auto waza = Tables().MasterWaza()->Find(costume->wazaId);
        std::string text = costume->description + "\n\n";
        text += waza->Name.empty()
                    ? std::string("技なし\n")
                    : waza->Name + "\n" + TextReplacer::WazaDescriotion(waza->Description, waza->Rate) + "\n";
        _costumeWindow.description->SetText(text);
        _costumeWindow.name->SetText(costume->name);
        _costumeWindow.window->SetActive(true);
        detail = Ref<DetailImage>(_costumeDetailImage);
    } else {
        _itemWindow.name->SetText(Domain::RewardObject::getObjectName(objectType, objectId));
        _itemWindow.description->SetText(Wrap(Domain::RewardObject::getObjectText(objectType, objectId)));
        _itemWindow.window->SetActive(true);
        detail = Ref<DetailImage>(_itemDetailImage);
    }
    detail->UpdateView(objectType, objectId, 0, false);
    detail->SetStateActive(false);
    detail->UpdateImage(nullptr);
    Core::ObjectSprite::Request(objectType, objectId, ImageSize::Format::Normal,
                                {this, [this, detail, objectType, objectId](Shared<Sprite> sprite) {
                                     // The panel may show another object by now.
                                     if (detail && _objectType == objectType && _objectId == objectId)
                                         detail->UpdateImage(std::move(sprite));
                                 }});
    GetNode().SetAsLastSibling();
    SetActive(true);
}

void BookDetailView::OnClickButtonClose() {
    PlaySE(DefineSE::CANCEL);
    Close();
}

}  // namespace Orvane::View::Book
