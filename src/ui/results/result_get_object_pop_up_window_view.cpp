/*
 * Gathers what the player is given and lists it with the change it made. Add has to run before the
 * store takes the rewards in, because it notes the number held and copies the costume or skill as
 * they are then. SetData and SetPostData come after the store's update, since FillRows reads the
 * store again to compare it with those notes. ClearnUp drops notes and rows together and so starts
 * a new round.
 */
#include "ui/results/result_get_object_pop_up_window_view.h"

#include "api/records/shared.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/reward/reward_object.h"
#include "ui/objects/holdings.h"
#include "ui/results/result_get_object_view.h"

namespace Orvane::View {
namespace {

using Domain::Store;

// Sets the order of the rows and also which kinds are listed at all, since Add drops the others.
constexpr ObjectType RowOrder[] = {
    ObjectType::SStar, ObjectType::MP,           ObjectType::EMP,     ObjectType::Costume,       ObjectType::Skill,
    ObjectType::Item,  ObjectType::RecoveryItem, ObjectType::KeyItem, ObjectType::ExchangePoint, ObjectType::RoomItem,
};

bool IsCurrency(ObjectType type) {
    using enum ObjectType;
    return type == SStar || type == MP || type == EMP || type == ExchangePoint;
}

// Gives a separate object, so that later changes to the store's model do not alter the earlier
// state. Null stays null.
template <class Model>
Shared<Model> CopyOf(const Shared<Model>& model) {
    return model ? MakeShared<Model>(*model) : nullptr;
}

}  // namespace

void ResultGetObjectPopUpWindowView::Init() {
    SetButtonOne(true);
    SetCloseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    ClearnUp();
    SetActive(false);
}

void ResultGetObjectPopUpWindowView::ClearnUp() {
    _obtained.clear();
    // Each row cleans up after itself while it still exists; DestroyRows comes last.
    for (const auto& row : _resultGetObjects) row->Cleanup();
    _resultGetObjects.clear();
    DestroyRows();
}

void ResultGetObjectPopUpWindowView::Add(ObjectType objectType, int objectId, int objectNum) {
    if (std::ranges::count(RowOrder, objectType) == 0) return;
    // Currencies are kept under id 0 whatever id comes in, so gains of 100 and 50 MP make one
    // entry of 150.
    const int id = IsCurrency(objectType) ? 0 : objectId;
    for (Obtained& known : _obtained) {
        if (known.type != objectType || known.id != id) continue;
        // Only the gain grows; the earlier count stays that of the first call. With 5 held, gains
        // of 2 and 3 leave beforeNum at 5 and getNum at 5.
        known.getNum += objectNum;
        return;
    }
    Obtained object{.type = objectType, .id = id, .getNum = objectNum, .beforeNum = HeldNum(objectType, id)};
    if (objectType == ObjectType::Costume) object.beforeCostume = CopyOf(Store().CostumeList()->GetCostume(id));
    if (objectType == ObjectType::Skill) object.beforeSkill = CopyOf(Store().SkillList()->GetSkill(id));
    _obtained.push_back(std::move(object));
}

void ResultGetObjectPopUpWindowView::Adds(const std::vector<WebAPI::RewardObjectResponse>& rewardObjectResponses) {
    for (const auto& reward : rewardObjectResponses)
        Add(ObjectType{reward.objectType}, reward.objectId, reward.objectNum);
}

// AnyId sums the whole kind. A currency is found only with AnyId or 0, because Add stores it under
// 0.
int ResultGetObjectPopUpWindowView::GetNum(ObjectType objectType, int objectId) const {
    int total = 0;
    for (const Obtained& object : _obtained)
        if (object.type == objectType && (objectId == AnyId || object.id == objectId)) total += object.getNum;
    return total;
}

void ResultGetObjectPopUpWindowView::SetData(Component& owner, std::string text) {
    FillRows(owner, std::move(text), [](ObjectType) { return false; });
}

void ResultGetObjectPopUpWindowView::SetPostData(Component& owner, std::string text, bool allPost) {
    // Unless everything was posted, recovery items are the one kind still shown as received, with
    // the counts before and after.
    FillRows(owner, std::move(text), [=](ObjectType type) { return allPost || type != ObjectType::RecoveryItem; });
}

void ResultGetObjectPopUpWindowView::FillRows(Component& owner, std::string text,
                                              const std::function<bool(ObjectType)>& isPosted) {
    SetWindowText(std::move(text));
    // Going by kind first gives the rows RowOrder's order; within a kind they keep the order in
    // which they were added.
    for (const ObjectType type : RowOrder) {
        for (const Obtained& object : _obtained) {
            if (object.type != type) continue;
            const auto row = _contents->Create<ResultGetObjectView>("Row");
            _resultGetObjects.push_back(row);
            row->Initialize(owner);
            isPosted(type) ? row->SetPostData(type, object.id, object.getNum) : FillReceived(*row, object);
        }
    }
    FitWindowToRows();
}

void ResultGetObjectPopUpWindowView::FillReceived(ResultGetObjectView& row, const Obtained& object) {
    const auto& [type, id, getNum, beforeNum, beforeCostume, beforeSkill] = object;
    const bool isUnique = type == ObjectType::Costume || type == ObjectType::Skill;
    // One that did not arrive has nothing to be compared with.
    if (isUnique && !Domain::RewardObject::isBookOn(type, id)) return row.SetPostData(type, id, getNum);
    switch (type) {
        case ObjectType::Costume:
            return row.SetCostumeData(beforeCostume, *Store().CostumeList()->GetCostume(id), getNum);
        case ObjectType::Skill: return row.SetSkillData(beforeSkill, *Store().SkillList()->GetSkill(id), getNum);
        default:
            if (IsCurrency(type)) return row.SetCurrencyData(type, beforeNum, HeldNum(type, id), getNum);
            return row.SetItemData(type, id, beforeNum, HeldNum(type, id), getNum);
    }
}

}  // namespace Orvane::View
