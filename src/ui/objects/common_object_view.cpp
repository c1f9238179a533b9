/*
 * Presents a game object by its type, with the fitting picture size, background, marks and state
 * text. SetObject stores the object, switches off what the former one may have left, and has
 * ChangeView switch on what the new type needs. The object's picture is not chosen here but handed
 * in through UpdateImage. The detail images further down follow similar rules, each for its own
 * kind of object.
 */
#include "ui/objects/common_object_view.h"

#include "domain/common/sources.h"
#include "domain/reward/reward_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "master/tables/costume_tables.h"
#include "master/tables/skill_tables.h"
#include "ui/objects/holdings.h"
#include "ui/objects/object_marks.h"
#include "ui/specials/special_views.h"

namespace Orvane::View {

using Domain::RewardObject;
using Domain::Tables;

void CommonObjectView::SetObject(ObjectType objectType, int objectId, int objectNum, bool isUserHold) {
    _objectType = objectType;
    _objectId = objectId;
    _objectNum = objectNum;
    _isUserHold = isUserHold;
    // ChangeView only switches parts on for the types that use them. Without this reset a
    // costume's marks would remain when the view is next given an item.
    SetStateActive(false);
    SetCostumeObject(nullptr);
    SetSkillObject(nullptr);
    ChangeView();
}

// A type that is not listed gets no layout, and its state text, costume and skill parts stay off
// as SetObject left them.
void CommonObjectView::ChangeView() {
    switch (_objectType) {
        case ObjectType::Costume:
            LayOut(CostumeImageSize, DefaultCostumeBackground());
            ShowWhetherEquipped();
            return SetCostumeObject(Tables().MasterCostume()->Find(_objectId));
        case ObjectType::Skill:
            // No background is given; SetSkillObject sets the skill's frame instead.
            LayOut(SkillImageSize, nullptr);
            ShowWhetherEquipped();
            return SetSkillObject(Tables().MasterSkill()->Find(_objectId));
        case ObjectType::Item:
        case ObjectType::RoomItem:
        case ObjectType::RecoveryItem:
        case ObjectType::KeyItem:
            LayOut(ItemImageSize, DefaultObjectBackground());
            // With isUserHold set and a stock of 12, an objectNum of 3 is ignored and 12 is shown;
            // without it the 3 is.
            return ShowCount(_isUserHold ? HeldNum(_objectType, _objectId) : _objectNum);
        case ObjectType::SStar:
        case ObjectType::MP:
        case ObjectType::EMP:
        // The given amount is shown here even when isUserHold is set.
        case ObjectType::ExchangePoint: LayOut(ItemImageSize, DefaultObjectBackground()); return ShowCount(_objectNum);
        default: return;
    }
}

void CommonObjectView::LayOut(Vec2 pictureSize, Shared<Sprite> background) {
    _itemImage->SetActive(true);
    _itemImage->GetNode().SetSize(pictureSize);
    UpdateBackImage(std::move(background));
}

void CommonObjectView::ShowCount(int count) {
    _stateText->SetText(RewardObject::getObjectNum(_objectType, _objectId, count));
    // Set each time, because ShowWhetherEquipped uses the same text and leaves it in another
    // colour.
    _stateText->SetColor(kit::White);
    SetStateActive(true);
}

void CommonObjectView::ShowWhetherEquipped() {
    _stateText->SetText(EquippedText);
    _stateText->SetColor(kit::Sun);
    // The text is always set above, but it appears only for an object that the user holds and has
    // equipped. The same costume shown as not held carries no mark.
    SetStateActive(_isUserHold && IsEquipped(_objectType, _objectId));
}

// Null hides the whole costume part, which is how SetObject resets it.
void CommonObjectView::SetCostumeObject(const Shared<const Master::MasterCostumeRecord>& masterCostume) {
    _costumeObject->SetActive(static_cast<bool>(masterCostume));
    if (!masterCostume) return;
    _costumeCGIcon->SetActive(masterCostume->IsCGRarity());
    _costumeSpecialView->SetDisplayCostumeSpecial(masterCostume->costumeId);
}

// Works like SetCostumeObject: null hides the part, and a record fills the frame and the special
// view.
void CommonObjectView::SetSkillObject(const Shared<const Master::MasterSkillRecord>& masterSkill) {
    _skillObject->SetActive(static_cast<bool>(masterSkill));
    if (!masterSkill) return;
    _skillFrame->SetSkill(*masterSkill);
    _skillSpecialView->SetDisplaySkillSpecial(masterSkill->SkillId);
}

void CommonObjectView::UpdateImage(Shared<Sprite> sprite) { ShowSprite(*_itemImage, std::move(sprite)); }
void CommonObjectView::UpdateBackImage(Shared<Sprite> sprite) { ShowSprite(*_backImage, std::move(sprite)); }

void DetailImage::UpdateImage(Shared<Sprite> sprite) { ShowSprite(*_image, std::move(sprite)); }

void CostumeDetailImage::UpdateView(ObjectType, int objectId, int, bool isUserHold) {
    // Only the visibility of the state mark is decided here; its text is not touched.
    SetStateActive(isUserHold && IsEquipped(ObjectType::Costume, objectId));
    _costumeSpecialView->SetDisplayCostumeSpecial(objectId);
}

void ItemDetailImage::UpdateView(ObjectType objectType, int objectId, int objectNum, bool isUserHold) {
    // A held object shows the user's stock, any other the number passed in.
    const int count = isUserHold ? GetUserHoldNum(objectType, objectId) : objectNum;
    _itemStateText->SetText(RewardObject::getObjectNum(objectType, objectId, count));
    SetStateActive(true);
}

int ItemDetailImage::GetUserHoldNum(ObjectType objectType, int objectId) {
    using enum ObjectType;
    // Types outside these three give 0 without a look-up.
    const bool isCounted = objectType == Item || objectType == RecoveryItem || objectType == KeyItem;
    return isCounted ? HeldNum(objectType, objectId) : 0;
}

void SkillDetailImage::UpdateView(ObjectType, int objectId, int, bool isUserHold) {
    SetStateActive(isUserHold && IsEquipped(ObjectType::Skill, objectId));
    // The record is dereferenced directly, so objectId must name a skill in the master table.
    _skillFrame->SetSkill(*Tables().MasterSkill()->Find(objectId));
    _skillSpecialView->SetDisplaySkillSpecial(objectId);
}

}  // namespace Orvane::View
