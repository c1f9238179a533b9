/*
 * Drives the large cell: it records which object is shown, switches the panels for its type, and
 * brings in its picture and background. The three Set operations all go through ChangeObject,
 * which raises two reload flags when the object differs. The pictures then come through LoadAsset
 * or through the ObjectSprite overloads. Both ways end in the one-argument SetSprite and
 * SetSpriteBack, which take a picture only while their flag is up and lower it once served. So set
 * the object first, then ask for its pictures.
 */
#include "ui/objects/object_detail.h"

#include "assets/pictures.h"
#include "base/strings.h"
#include "core/audio/sounds.h"
#include "core/objects/object_pictures.h"
#include "core/objects/object_sprite.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "master/tables/costume_tables.h"
#include "ui/objects/object_detail_params.h"
#include "ui/objects/object_marks.h"
#include "util/string_utility.h"

namespace Orvane::View {
namespace {

constexpr int DescriptionLineLimit = 15;

// Line by line, or a break that falls on one of the text's own would leave a blank line.
std::string BreakLines(std::string_view description) {
    std::string broken;
    for (const std::string& line : Split(description, '\n')) {
        // "A" and "B" join with one break between them; if the wrapped "A" already ends in a
        // break, none is added.
        if (!broken.empty() && !broken.ends_with('\n')) broken += '\n';
        broken += Halvery::StringUtility::LineBreakString(line, DescriptionLineLimit);
    }
    return broken;
}

}  // namespace

void ObjectDetail::SetObject(ObjectType objectType, int objectId, int objectNum, bool isRetentionLimit) {
    if (std::exchange(_isRetentionLimit, isRetentionLimit) != isRetentionLimit)
        _windowBackImage->SetColor(Colors::White);
    // ChangeObject comes first: the two tests after it read the object that it stores.
    ChangeObject({objectType, objectId, objectNum}, false);
    if (_rewardObject.IsCostume()) _costumeParam->SetMasterCostume(objectId);
    if (_rewardObject.IsSkill()) _skillParam->SetMasterSkill(objectId);
}

// The costume must be in the user's list. Its own name then replaces the one that ChangeObject
// wrote.
void ObjectDetail::SetCostume(int costumeId) {
    ChangeObject({ObjectType::Costume, costumeId, 1}, true);
    _objectNameText->SetText(Domain::Store().CostumeList()->GetCostume(costumeId)->Name());
    _costumeParam->SetCostume(costumeId);
}

void ObjectDetail::SetSkill(int skillId) {
    ChangeObject({ObjectType::Skill, skillId, 1}, true);
    _skillParam->SetSkill(skillId);
}

// The count is left out, so a new count alone reloads no picture.
bool ObjectDetail::Shows(const Domain::RewardObject& object) const {
    return object.objectType == _rewardObject.objectType && object.objectId == _rewardObject.objectId;
}

void ObjectDetail::ChangeObject(const Domain::RewardObject& object, bool isUser) {
    // Compared before the new object is stored; afterwards the two would always match and the
    // flags would never be raised. A flag still up from an unfinished load stays up.
    if (!Shows(object)) _reLoadAssetBundleObject = _reLoadAssetBundleObjectBack = true;
    _rewardObject = object;
    _isUser = isUser;

    const bool isCostume = object.IsCostume(), isSkill = object.IsSkill();
    _objectBackImage->SetActive(!isSkill);
    _dotImage->SetActive(!isSkill);
    _objectCostumeImage->SetActive(isCostume);
    _objectNoCostumeImage->SetActive(!isCostume && !isSkill);
    _costumeParam->SetActive(isCostume);
    _skillParam->SetActive(isSkill);
    _objectNameText->SetText(isSkill ? "" : object.GetObjectName());
    _objectNumText->SetText(isSkill ? "" : object.GetObjectNum());
    SetObjectText();
}

void ObjectDetail::SetText(std::string topText, std::string bottomText) {
    _basicTextObj->SetActive(true);
    // Hides the special move, which shares this space. The -1 is never looked up, as
    // SetCostumeText returns early when inactive.
    _costumeParam->SetCostumeText(false, false, -1);
    _topText->SetText(std::move(topText));
    _bottomText->SetText(std::move(bottomText));
}

void ObjectDetail::SetObjectText() {
    if (_rewardObject.IsCostume()) {
        _basicTextObj->SetActive(false);
        _costumeParam->SetCostumeText(true, _isUser, _rewardObject.objectId);
    } else if (_rewardObject.IsSkill()) {
        SetText("", "");
    } else {
        SetText(BreakLines(_rewardObject.GetObjectText()), "");
    }
}

void ObjectDetail::InitListenerButton() {
    _button->SetEnabled(false);
    _button->OnClick().Clear();
}

void ObjectDetail::AddListenerButton(Callback<ObjectDetail&> callback) {
    // A disabled button means that there is no listener yet, so the sound goes in once: after
    // Init, two calls add one sound and two callbacks.
    if (!_button->IsEnabled()) _button->OnClick().Add({this, [] { PlaySE(DefineSE::CONFIRM); }});
    _button->SetEnabled(true);
    _button->OnClick().Add({this, [this, callback = std::move(callback)] { callback(*this); }});
}

void ObjectDetail::LoadAssetCoroutine(Component& owner, bool checkGK) {
    // Ends the former load, so that a cell given a new object does not run two at once.
    _assetLoadCoroutine.Stop();
    _assetLoadCoroutine = owner.StartRoutine(LoadAsset(checkGK));
}

Routine ObjectDetail::LoadAsset(bool checkGK) {
    // Blanks what is left of the object shown before.
    SetSprite(nullptr);
    SetSpriteBack(nullptr);
    // SetSpriteBack(nullptr) has already lowered this flag for an object without a background of
    // its own, so only costumes that have one load here.
    if (_reLoadAssetBundleObjectBack) co_await LoadBackground();
    if (_reLoadAssetBundleObject) co_await LoadPicture(checkGK);
}

Routine ObjectDetail::LoadBackground() {
    return Core::BgAssetManager::CreateInstance()->LoadAsset(OwnBackgroundId(), Core::BgCategory::Costume,
                                                             WhileShown(&ObjectDetail::SetSpriteBack));
}

Routine ObjectDetail::LoadPicture(bool checkGK) {
    using Category = Core::ItemAssetManager::ItemCategory;
    const auto items = Core::ItemAssetManager::CreateInstance();
    const auto apply = WhileShown(&ObjectDetail::SetSprite);
    if (_rewardObject.IsSkill())
        return items->LoadAsset(Category::Skill, _rewardObject.objectId, Format::Normal, apply);
    if (_rewardObject.IsItem()) return items->LoadAsset(Category::Item, _rewardObject.objectId, Format::S, apply);
    return Core::LoadRewardIcon(_rewardObject, apply, checkGK);
}

Callback<Shared<Sprite>> ObjectDetail::WhileShown(void (ObjectDetail::*apply)(Shared<Sprite>)) {
    // The object is copied now and compared when the picture arrives: if the cell went from item 5
    // to item 9 meanwhile, the picture of 5 is dropped.
    return {this, [this, apply, object = _rewardObject](Shared<Sprite> sprite) {
                if (Shows(object)) (this->*apply)(std::move(sprite));
            }};
}

void ObjectDetail::SetSprite(Core::ObjectSprite& objectSprite, ObjectType objectType, int objectId,
                             SpriteLoaded callback, SpriteLoaded backCallback, Format format) {
    SetSprite(objectSprite.LoadAsset(objectType, objectId, std::move(callback),
                                     Core::ObjectSprite::DefaultFormat(objectType, format)));
    if (backCallback) SetSpriteBack(objectSprite, objectType, objectId, std::move(backCallback));
}

void ObjectDetail::SetSpriteBack(Core::ObjectSprite& objectSprite, ObjectType objectType, int objectId,
                                 SpriteLoaded callback) {
    SetSpriteBack(objectSprite.LoadAsset(objectType, objectId, std::move(callback), Format::CostumeBack));
}

void ObjectDetail::SetSprite(Shared<Sprite> sprite) {
    if (!_reLoadAssetBundleObject) return;
    // Null blanks the image but keeps the flag up, so the real picture is still accepted later.
    _reLoadAssetBundleObject = !sprite;
    ShowSprite(ObjectImage(), std::move(sprite));
}

void ObjectDetail::SetSpriteBack(Shared<Sprite> sprite) {
    if (!_reLoadAssetBundleObjectBack) return;
    const bool hasOwn = OwnBackgroundId() != 0;
    // An object with no background of its own is done with the default, whatever was passed. A
    // costume that has one shows the default on null and keeps waiting.
    _reLoadAssetBundleObjectBack = hasOwn && !sprite;
    if (!hasOwn || !sprite) sprite = _rewardObject.IsCostume() ? DefaultCostumeBackground() : DefaultObjectBackground();
    ShowSprite(*_objectBackImage, std::move(sprite));
}

// A skill's picture is in its own panel; ChangeObject hides both images of the cell for it.
Image& ObjectDetail::ObjectImage() const {
    if (_rewardObject.IsSkill()) return *_skillParam->SkillImage();
    return _rewardObject.IsCostume() ? *_objectCostumeImage : *_objectNoCostumeImage;
}

int ObjectDetail::OwnBackgroundId() const {
    return _rewardObject.IsCostume() ? Domain::Tables().MasterCostume()->Find(_rewardObject.objectId)->bg : 0;
}

}  // namespace Orvane::View
