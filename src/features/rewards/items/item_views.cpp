/*
 * Fills the item grid from the Store and shows the chosen object in a detail panel, whose buttons
 * lead to other scenes. ItemListView keeps one list of ids per category and turns the current one
 * into grid entries, where a negative id stands for a member heading. ItemView draws such an entry
 * and passes clicks on real objects to ItemDetailView::Open. The panel remembers that object's
 * type and id, and its button handlers work from them, so they rely on Open having run.
 */
#include "features/rewards/items/item_views.h"

#include "config/define.h"
#include "config/text_replacer.h"
#include "core/audio/sounds.h"
#include "core/objects/object_pictures.h"
#include "core/objects/object_sprite.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "features/rewards/items/item_scene.h"
#include "kit/theme.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/skill_tables.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/objects/common_object_view.h"
#include "ui/widgets/scroll_manager.h"
#include "util/string_utility.h"

namespace Orvane::View::Item {
namespace {

using Core::OrvaneSceneManager;
using Domain::Store;
using Domain::Tables;

// These numbers leave this code as scene arguments, so they must match what the receiving scenes
// expect.
constexpr int OrvaneMapCostumeState = 2;
constexpr int FieldSkillType = 1, BenchSkillType = 2;

// A costume or skill can be held without its member. The detail buttons ask this before they lead
// to a member's screen.
bool IsInClub(int charaId) { return static_cast<bool>(Store().CharaList()->GetChara(charaId)); }

std::string MemberName(int charaId) { return Tables().MasterCharaProfile()->GetCharaName(charaId); }

// Skills by member, rarity, kind and id. A copy: the user's list keeps its own order.
Domain::SharedList<Domain::Skill> SortedSkills() {
    auto skills = Store().SkillList()->GetSkills();
    std::ranges::sort(skills, {}, [](const Shared<Domain::Skill>& skill) {
        const auto& master = *skill->MasterSkill();
        // Tuples compare from the left, so the member decides first. This keeps each member's
        // skills together, which SetCategory needs to give a member a single heading.
        return std::tuple(master.CharaId, master.Rarity, master.Type, master.SkillId);
    });
    return skills;
}

template <class List>
std::vector<int> HeldIds(const List& list) {
    std::vector<int> ids;
    for (const auto& item : list.GetItems())
        if (item->ItemNum() > 0) ids.push_back(item->ItemId());
    return ids;
}

}  // namespace

// The filter.

void ItemCharaFilterListView::ListMembers(const ObjectListView& parent) {
    // Each list starts again with the All entry, so a repeated call does not pile up members.
    for (const ObjectType type : {ObjectType::Costume, ObjectType::Skill})
        _charaList[type] = {ItemCharaFilterView::All};
    // Keeps the order of first appearance: owners 5, 5, 3 give All, 5, 3.
    const auto addOnce = [&](ObjectType type, int charaId) {
        auto& members = _charaList.at(type);
        if (!std::ranges::count(members, charaId)) members.push_back(charaId);
    };
    // Reads the parent's id lists, which must have been filled before. A member thus appears only
    // where the player holds something of theirs.
    for (const int id : parent.CategoryList(ObjectType::Costume))
        addOnce(ObjectType::Costume, Store().CostumeList()->GetCostume(id)->CharaId());
    for (const int id : parent.CategoryList(ObjectType::Skill))
        addOnce(ObjectType::Skill, Store().SkillList()->GetSkill(id)->MasterSkill()->CharaId);
}

// The grid.

void ItemView::Initialize(Ref<ItemDetailView> itemDetailView) { _itemDetailView = std::move(itemDetailView); }

void ItemView::OnClick() {
    // Headings have negative ids and blanks have 0, and neither has anything to open.
    if (_itemDetailView && _objectId > 0) _itemDetailView->Open(_objectType, _objectId);
}

void ItemView::SetObject(ObjectType objectType, int objectId) {
    _objectType = objectType;
    _objectId = objectId;
    // The id carries three meanings: from 1 up an object, below 0 a member heading, and 0 a blank.
    // An id of -12 shows the name of member 12.
    const bool isObject = objectId >= 1;
    _onObject->SetActive(isObject);
    _offObject->SetActive(!isObject);
    _button->SetInteractable(isObject);
    if (isObject) {
        _commonObjectView->SetObject(objectType, objectId, 0, true);
        // Grid cells are recycled and the new pictures come later through callbacks. Without
        // clearing both, the previous object's picture would stay beside the new data until then.
        _commonObjectView->UpdateImage(nullptr);
        _commonObjectView->UpdateBackImage(nullptr);
        // One request for either picture; the member pointer says which setter receives the
        // sprite.
        const auto deliver = [&](Core::ObjectSprite::Format format, void (CommonObjectView::*apply)(Shared<Sprite>)) {
            Core::ObjectSprite::Request(objectType, objectId, format,
                                        {this, [this, objectType, objectId, apply](Shared<Sprite> sprite) {
                                             // The cell may have been recycled for another object
                                             // meanwhile.
                                             if (_objectType == objectType && _objectId == objectId)
                                                 ((*_commonObjectView).*apply)(std::move(sprite));
                                         }});
        };
        deliver(Core::ObjectSprite::Format::Default, &CommonObjectView::UpdateImage);
        // Only costumes request a back picture. For the other types it stays cleared.
        if (objectType == ObjectType::Costume)
            deliver(Core::ObjectSprite::Format::CostumeBack, &CommonObjectView::UpdateBackImage);
        return;
    }
    ShowOff(objectId, objectId < 0 ? MemberName(-objectId) : "", kit::Cloud);
}

void ItemListView::Initialize(ObjectType category, Ref<ItemDetailView> itemDetailView) {
    // Every category gets an entry, even one that stays empty such as KeyItem, since SetCategory
    // reads both maps with at(), which throws on a missing key.
    for (const ObjectType type :
         {ObjectType::Item, ObjectType::Costume, ObjectType::Skill, ObjectType::RecoveryItem, ObjectType::KeyItem}) {
        _categoryList[type] = {};
        _selectFilter[type] = ItemCharaFilterView::All;
    }
    _categoryList[ObjectType::Item] = HeldIds(*Store().ItemList());
    // Costumes keep the order of the Store's list, whereas skills are sorted. The headings follow
    // changes of owner, so the grouping of costumes rests on that order.
    for (const auto& costume : Store().CostumeList()->GetCostumes())
        _categoryList[ObjectType::Costume].push_back(costume->CostumeId());
    for (const auto& skill : SortedSkills()) _categoryList[ObjectType::Skill].push_back(skill->SkillId());
    _categoryList[ObjectType::RecoveryItem] = HeldIds(*Store().RecoveryItemList());

    // The id lists are complete by this point. The first category and the filter below both draw
    // on them.
    StartGrid<ItemView>(std::move(itemDetailView));

    SetCategory(category);
    StartFilter();
}

bool ItemListView::HasFilter(ObjectType category) const {
    // These are the categories whose objects belong to a member, so headings appear for them
    // alone.
    return category == ObjectType::Costume || category == ObjectType::Skill;
}

int ItemListView::OwnerOf(ObjectType type, int id) {
    if (type == ObjectType::Costume) return Tables().MasterCostume()->Find(id)->charaId;
    // Whatever is not a costume is looked up as a skill, so this is called only for the two
    // categories with a filter.
    return Tables().MasterSkill()->Find(id)->CharaId;
}

void ItemListView::SetCategory(ObjectType category) {
    const bool hasFilter = ClearGrid(category);
    const std::vector<int>& ids = _categoryList.at(category);
    const int filter = _selectFilter.at(category);
    // With All chosen and skills 10, 11 and 20 owned by members 3, 3 and 7, the grid gets -3, 10,
    // 11, -7, 20. With member 7 chosen it gets just 20, without a heading. lastOwner starts at 0,
    // so the first owner also differs from it and receives a heading.
    for (int lastOwner = 0; const int id : ids) {
        if (hasFilter) {
            const int owner = OwnerOf(category, id);
            if (filter != ItemCharaFilterView::All && owner != filter) continue;
            if (filter == ItemCharaFilterView::All && owner != lastOwner) AddObject(category, -owner);
            lastOwner = owner;
        }
        AddObject(category, id);
    }
    // Gets the category's full list of ids, not only those the filter let through.
    EndGrid(category, ids);
}

// The detail panel.

void ItemDetailView::Initialize(Ref<Scene::ItemScene>) { SetActive(false); }

void ItemDetailView::Open(ObjectType objectType, int objectId) {
    PlaySE(DefineSE::CONFIRM);
    // The windows share one dialog and the last object may have been of another type. Everything
    // is hidden first, and each branch turns on only what belongs to its type.
    _panels.Hide();
    for (const auto& button : {_itemButtonPractice, _costumeButtonOrvaneMap, _costumeButtonCostume, _skillButtonSkill})
        button->SetActive(false);
    _objectType = objectType;
    _objectId = objectId;

    if (objectType == ObjectType::Skill) {
        const auto skill = Store().SkillList()->GetSkill(objectId);
        const auto& master = *skill->MasterSkill();
        const std::string member = MemberName(master.CharaId);
        _panels.skillImage->UpdateView(objectType, objectId, 0, true);
        _panels.skill.name->SetText(skill->SkillName());
        // Only the added sentence is wrapped here; the skill's own description goes in with the
        // breaks it has.
        _panels.skill.description->SetText(
            skill->SkillDescription() + "\n" +
            Halvery::StringUtility::LineBreakString(fmt::format("{}専用の{}です。", member, master.SkillTypeName()),
                                                    DetailPanel::WrapLength));
        _panels.skill.window->SetActive(true);
        _skillButtonSkill->SetActive(true);
    } else if (objectType == ObjectType::Costume) {
        const auto costume = Store().CostumeList()->GetCostume(objectId);
        _panels.costumeImage->UpdateView(objectType, objectId, 0, true);
        _panels.costume.name->SetText(costume->Name());
        std::string text = costume->Description() + "\n\n";
        // An id below 1 means that the costume has no waza, so the master table is not searched
        // for it.
        if (costume->WazaId() < 1) {
            text += "技なし";
        } else {
            const auto waza = Tables().MasterWaza()->Find(costume->WazaId());
            text += waza->Name + "\n" + TextReplacer::WazaDescriotion(waza->Description, costume->WazaPercent()) + "\n";
        }
        _panels.costume.description->SetText(text);
        _costumeOrvaneText->SetText(fmt::format("監督とのオルヴァネ値\n({})", costume->BaseName()));
        _costumeOrvaneValueText->SetText(Halvery::StringUtility::getValueCommaStr(costume->Orvane()));
        _panels.costume.window->SetActive(true);
        _costumeButtonOrvaneMap->SetActive(true);
        _costumeButtonCostume->SetActive(true);
    } else {
        // Items, recovery items and whatever else is neither skill nor costume share this window.
        // Their texts are looked up by type and id, without a record from the Store.
        _panels.itemImage->UpdateView(objectType, objectId, 0, true);
        _panels.item.name->SetText(Domain::RewardObject::getObjectName(objectType, objectId));
        _panels.item.description->SetText(DetailPanel::Wrap(Domain::RewardObject::getObjectText(objectType, objectId)));
        _panels.item.window->SetActive(true);
        // Only items lead to practice; a recovery item shows the same window without the button.
        _itemButtonPractice->SetActive(objectType == ObjectType::Item);
    }
    ShowPicture();
}

int ItemDetailView::ClubMemberOf() const {
    // Only a costume or a skill may be current here, as any other type would be looked up in the
    // skill table. Both lookups use the master tables, so the owner is found even when the member
    // is not in the club. 0 then tells the handlers to show a notice instead of changing scene.
    const int charaId = _objectType == ObjectType::Costume ? Tables().MasterCostume()->Find(_objectId)->charaId
                                                           : Tables().MasterSkill()->Find(_objectId)->CharaId;
    return IsInClub(charaId) ? charaId : 0;
}

void ItemDetailView::OnClickButtonPractice() {
    PlaySE(DefineSE::CONFIRM);
    const auto scenes = OrvaneSceneManager::Instance();
    // Arguments are added before LoadScene so that they are in place for the new scene. This one
    // names the screen to come back to.
    scenes->AddSceneArg(SceneArg::Practice_BackScene, std::string(SceneName::Item));
    scenes->LoadScene(SceneName::Practice);
}

void ItemDetailView::OnClickButtonOrvaneMap() {
    PlaySE(DefineSE::CONFIRM);
    const int charaId = ClubMemberOf();
    // The notice ends the handler before any scene argument is added, so nothing is left over for
    // a later scene.
    if (charaId == 0) return ShowNotice("所属していない部員の衣装です");
    const auto scenes = OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::OrvaneMap_SceneState, OrvaneMapCostumeState);
    scenes->AddSceneArg(SceneArg::OrvaneMap_CostumeCharaId, charaId);
    scenes->AddSceneArg(SceneArg::OrvaneMap_CostumeCostumeId, _objectId);
    scenes->LoadScene(SceneName::OrvaneMap);
}

void ItemDetailView::OnClickButtonCostume() {
    PlaySE(DefineSE::CONFIRM);
    const int charaId = ClubMemberOf();
    if (charaId == 0) return ShowNotice("所属していない部員の衣装です");
    const auto scenes = OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::Costume_CharaId, charaId);
    scenes->AddSceneArg(SceneArg::Costume_BackScene, std::string(SceneName::Item));
    scenes->LoadScene(SceneName::Costume);
}

void ItemDetailView::OnClickButtonSkill() {
    PlaySE(DefineSE::CONFIRM);
    const int charaId = ClubMemberOf();
    if (charaId == 0) return ShowNotice("所属していない部員のスキルです");
    const auto scenes = OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::Skill_CharaId, charaId);
    if (Tables().MasterSkill()->Find(_objectId)->IsFieldSkill()) {
        const auto chara = Store().CharaList()->GetChara(charaId);
        // A slot counts as empty in two forms: no skill object at all, or one with the id 0.
        const bool firstEmpty = !chara->FieldSkill_1() || chara->FieldSkill_1()->SkillId() == 0;
        const bool secondEmpty = !chara->FieldSkill_2() || chara->FieldSkill_2()->SkillId() == 0;
        scenes->AddSceneArg(SceneArg::Skill_ChangeSkillType, FieldSkillType);
        // Slot 2 is chosen only when slot 1 is taken and slot 2 is free. With both free, both
        // taken, or only slot 1 free, it is slot 1.
        scenes->AddSceneArg(SceneArg::Skill_FieldSkillNum, !firstEmpty && secondEmpty ? 2 : 1);
    } else {
        // A bench skill passes its kind alone, without a slot number.
        scenes->AddSceneArg(SceneArg::Skill_ChangeSkillType, BenchSkillType);
    }
    scenes->AddSceneArg(SceneArg::Skill_BackScene, std::string(SceneName::Item));
    scenes->LoadScene(SceneName::Skill);
}

void ItemDetailView::ShowNotice(std::string message) {
    // Created at the first notice, under the panel's parent, and reused afterwards. The message is
    // therefore set anew on each call.
    if (!_popUpWindow) _popUpWindow = View::PopUpWindow::Create(*GetNode().Parent());
    _popUpWindow->SetButtonOne(true);
    _popUpWindow->SetWindowText(std::move(message));
    _popUpWindow->SetCloseButtonText("閉じる");
    // Closing only hides the window, which keeps it ready for the next notice.
    _popUpWindow->SetCloseOnClickCallback({this, [this] { _popUpWindow->UpdatePopUp(false); }});
    _popUpWindow->UpdatePopUp(true);
}

}  // namespace Orvane::View::Item
