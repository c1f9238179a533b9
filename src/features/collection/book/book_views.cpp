/*
 * Fills the collection book from the master tables and shows one object in detail. The list
 * collects the released ids of each category once, and SetCategory turns them into cells, with a
 * negative id for a member's heading. The cell decides from the id's sign and from ownership what
 * to show, and an owned one opens the detail when tapped. The filter's members are derived from
 * the same id lists, so these must be filled first.
 */
#include "features/collection/book/book_views.h"

#include "assets/pictures.h"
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

const Master::MasterTables& Tables() { return *MasterDataManager::Instance(); }

// An unknown member gives an empty name, not an error.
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
        // Plain items and key items belong to nobody, and an id without a record also counts as 0.
        default: return 0;
    }
}

}  // namespace

// The filter.

void BookCharaFilterListView::AddCharaId(ObjectType objectType, int charaId) {
    // Keeps members in the order first met, without duplicates. The type's entry must exist
    // already, as at() throws otherwise; ListMembers creates it.
    auto& members = _charaList.at(objectType);
    if (std::ranges::count(members, charaId) == 0) members.push_back(charaId);
}

// Starts each list afresh with All, then adds the owners found in the category. Room items get
// General up front, so their owner 0 is skipped in the loop: owners 0, 3, 3, 5 give All, General,
// 3, 5.
void BookCharaFilterListView::ListMembers(const ObjectListView& parent) {
    for (const ObjectType type : {ObjectType::Costume, ObjectType::Skill, ObjectType::RoomItem})
        _charaList[type] = {BookCharaFilterView::All};
    _charaList.at(ObjectType::RoomItem).push_back(BookCharaFilterView::General);
    for (const ObjectType type : {ObjectType::Costume, ObjectType::Skill, ObjectType::RoomItem})
        for (const int id : parent.CategoryList(type))
            if (const int owner = OwnerOf(type, id); owner != 0 || type != ObjectType::RoomItem)
                AddCharaId(type, owner);
}

// The grid.

bool BookView::IsOwnedLook() const { return _onObject->IsActiveSelf(); }

void BookView::OnClick() {
    // Headings, fillers and objects not owned do nothing when tapped.
    if (_itemDetailView && _objectId > 0 && IsOwnedLook()) _itemDetailView->Open(_objectType, _objectId);
}

// Sets all the looks on every call, so a cell can be reused for anything. Id 12 shows its picture
// if owned and a question mark if not, -3 shows the name of member 3, and 0 is a filler with no
// text.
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
        // Cleared before the request, since the sprite comes through a callback and the previous
        // object's picture would stay until then. After the request, this could wipe out a sprite
        // already delivered.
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
    // All and General are in the room items' list from the start, so only a count above 2 means
    // that there is a member to choose.
    return category == ObjectType::RoomItem && _itemCharaFilterListView->GetFilterNum(ObjectType::RoomItem) > 2;
}

// The order matters: the id lists are filled before the filter draws its members from them, and
// SetCategory comes last because it needs the lists, the grid and the filter choices.
void BookListView::Initialize(ObjectType category, Ref<BookDetailView> detailView) {
    Core::ObjectSprite::CreateInstance()->Initialize(Ref<Component>(this));
    for (const ObjectType type :
         {ObjectType::Item, ObjectType::Costume, ObjectType::Skill, ObjectType::RoomItem, ObjectType::KeyItem}) {
        _categoryList[type] = {};
        _selectFilter[type] = BookCharaFilterView::All;
    }
    // One time for all the tables, so every category is judged released or not at the same moment.
    const int64_t now = Halvery::TimeUtil::GetNowUnixTime();
    for (const auto& item : Tables().MasterItem()->FindBook(true, now))
        _categoryList[ObjectType::Item].push_back(item->item_id);
    for (const auto& costume : Tables().MasterCostume()->FindBook(true, now))
        _categoryList[ObjectType::Costume].push_back(costume->costumeId);
    // Id 0 is left out, as SetObject would take it for a filler.
    for (const auto& skill : Tables().MasterSkill()->FindBook(true, now))
        if (skill->SkillId != 0) _categoryList[ObjectType::Skill].push_back(skill->SkillId);
    for (const auto& item : Tables().MasterRoomItem()->FindBook(true, now))
        _categoryList[ObjectType::RoomItem].push_back(item->RoomItemId);

    StartGrid<BookView>(std::move(detailView));

    StartFilter();
    SetCategory(category);
}

// Rebuilds the grid for a category under its current filter and recounts. Headings go through
// AddObject too but are not counted, so the numbers cover only the objects that pass the filter.
void BookListView::SetCategory(ObjectType category) {
    const bool hasFilter = ClearGrid(category);
    // Static, so that the reference below stays valid for a category without a list.
    static const std::vector<int> None;
    const std::vector<int>& ids = _categoryList.contains(category) ? _categoryList.at(category) : None;
    const int filter = hasFilter ? _selectFilter.at(category) : BookCharaFilterView::All;
    const bool isGrouped =
        category == ObjectType::Costume || category == ObjectType::Skill || category == ObjectType::RoomItem;
    _nowNum = _maxNum = 0;
    // A heading is added whenever the owner changes, so the ids must come grouped by owner or a
    // member is headed twice. With All chosen, owners 0, 0, 3, 3, 5 give two objects, heading -3,
    // two objects, heading -5, one object: seven cells, counted as 5.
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
    EndGrid(category, ids);
    _nowNumText->SetText(fmt::format("{0}", _nowNum));
    _maxNumText->SetText(fmt::format("/{0}", _maxNum));
}

// The detail.

void BookDetailView::Open(ObjectType objectType, int objectId) {
    PlaySE(DefineSE::CONFIRM);
    // Only the window that matches the type is turned on below, so the one from the last opening
    // must be hidden first.
    _panels.Hide();
    _objectType = objectType;
    _objectId = objectId;

    if (objectType == ObjectType::Skill) {
        const auto skill = Tables().MasterSkill()->TryFind(objectId);
        if (!skill) return;
        std::string line = fmt::format("{}です。", skill->SkillTypeName());
        // Puts the owner in front of the finished type sentence; a skill of nobody's keeps the
        // type alone.
        if (skill->CharaId != 0) line = fmt::format("{}専用の{}", MemberName(skill->CharaId), line);
        _panels.skill.description->SetText(
            TextReplacer::SkillDescription(skill->Description, static_cast<float>(skill->Value)) + "\n" +
            Halvery::StringUtility::LineBreakString(line, DetailPanel::WrapLength));
        _panels.skill.name->SetText(skill->Name);
        _panels.skill.window->SetActive(true);
    } else if (objectType == ObjectType::Costume) {
        const auto costume = Tables().MasterCostume()->TryFind(objectId);
        if (!costume) return;
        // The result is used without a test, so each costume's wazaId needs a record; one with an
        // empty name stands for no waza.
        const auto waza = Tables().MasterWaza()->Find(costume->wazaId);
        std::string text = costume->description + "\n\n";
        text += waza->Name.empty()
                    ? std::string("技なし\n")
                    : waza->Name + "\n" + TextReplacer::WazaDescriotion(waza->Description, waza->Rate) + "\n";
        _panels.costume.description->SetText(text);
        _panels.costume.name->SetText(costume->name);
        _panels.costume.window->SetActive(true);
    } else {
        // Every other type, room items and key items included, shares this window and takes its
        // texts from RewardObject.
        _panels.item.name->SetText(Domain::RewardObject::getObjectName(objectType, objectId));
        _panels.item.description->SetText(DetailPanel::Wrap(Domain::RewardObject::getObjectText(objectType, objectId)));
        _panels.item.window->SetActive(true);
    }
    const Ref<DetailImage> detail = _panels.Image(objectType);
    detail->UpdateView(objectType, objectId, 0, false);
    detail->SetStateActive(false);
    ShowPicture();
}

}  // namespace Orvane::View::Book
