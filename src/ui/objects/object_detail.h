// The large cell for one object of any type: picture, name, count and description, or a costume's or skill's values.
// After one of the three Set operations, give it its pictures with LoadAssetCoroutine or from the list's ObjectSprite.
#pragma once

#include <any>

#include "config/image_size.h"
#include "domain/reward/reward_object.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Core {
class ObjectSprite;
}

namespace Orvane::View {

class ObjectDetailCostumeParam;
class ObjectDetailSkillParam;

class ObjectDetail : public ViewComponent {
public:
    using Format = ImageSize::Format;
    using SpriteLoaded = Callback<ObjectType, int, Format>;

    // Two fit side by side on a screen. It may be made wider.
    static constexpr Vec2 CellSize{472, 168};

    void Build(Node& root);

    // As the tables have it.
    void SetObject(ObjectType objectType, int objectId, int objectNum, bool isRetentionLimit);
    // One that the user holds.
    void SetCostume(int costumeId);
    void SetSkill(int skillId);
    // In place of the description.
    void SetText(std::string topText, std::string bottomText);
    void SetObjectText();
    const Domain::RewardObject& RewardObject() const { return _rewardObject; }

    // Whatever the owner wants back when the cell is tapped. Asking for another type throws.
    void SetParamObject(std::any objectParam) { _objectParam = std::move(objectParam); }
    template <class T>
    T GetParamObject() const {
        return std::any_cast<T>(_objectParam);
    }

    // The cell takes no taps until it has a listener. The first one added after Init brings the tap sound.
    void InitListenerButton();
    void AddListenerButton(Callback<ObjectDetail&> callback);
    Orvane::Button& Button() const { return *_button; }

    // A cell that is set to the object that it already shows keeps its pictures.
    bool IsAssetLoaded() const { return !_reLoadAssetBundleObject && !_reLoadAssetBundleObjectBack; }
    // With `checkGK`, the first team's goalkeeper wears the keeper's kit.
    void LoadAssetCoroutine(Component& owner, bool checkGK);
    Routine LoadAsset(bool checkGK);

    // These take a cached picture at once. Otherwise the callback tells the list to pass the picture on, to the cells
    // that then show the object.
    void SetSprite(Core::ObjectSprite& objectSprite, ObjectType objectType, int objectId, SpriteLoaded callback,
                   SpriteLoaded backCallback, Format format = Format::Default);
    void SetSpriteBack(Core::ObjectSprite& objectSprite, ObjectType objectType, int objectId, SpriteLoaded callback);
    void SetSprite(Shared<Sprite> sprite);
    void SetSpriteBack(Shared<Sprite> sprite);

    // SetSprite for each type.
    void SetSpriteSStar(Core::ObjectSprite& loader, SpriteLoaded callback) {
        SetSprite(loader, ObjectType::SStar, 0, callback, {});
    }
    void SetSpriteCostume(Core::ObjectSprite& loader, int objectId, SpriteLoaded callback, SpriteLoaded backCallback) {
        SetSprite(loader, ObjectType::Costume, objectId, callback, backCallback);
    }
    void SetSpriteItem(Core::ObjectSprite& loader, int objectId, SpriteLoaded callback, Format format) {
        SetSprite(loader, ObjectType::Item, objectId, callback, {}, format);
    }
    void SetSpriteMP(Core::ObjectSprite& loader, SpriteLoaded callback) {
        SetSprite(loader, ObjectType::MP, 0, callback, {});
    }
    void SetSpriteEMP(Core::ObjectSprite& loader, int objectId, SpriteLoaded callback) {
        SetSprite(loader, ObjectType::EMP, objectId, callback, {});
    }
    void SetSpriteSkill(Core::ObjectSprite& loader, int objectId, SpriteLoaded callback, Format format) {
        SetSprite(loader, ObjectType::Skill, objectId, callback, {}, format);
    }
    void SetSpriteRoomItem(Core::ObjectSprite& loader, int objectId, SpriteLoaded callback, Format format) {
        SetSprite(loader, ObjectType::RoomItem, objectId, callback, {}, format);
    }
    void SetSpriteRecoveryItem(Core::ObjectSprite& loader, int objectId, SpriteLoaded callback) {
        SetSprite(loader, ObjectType::RecoveryItem, objectId, callback, {});
    }
    void SetSpriteKeyItem(Core::ObjectSprite& loader, int objectId, SpriteLoaded callback) {
        SetSprite(loader, ObjectType::KeyItem, objectId, callback, {});
    }
    void SetSpriteExchangePoint(Core::ObjectSprite& loader, SpriteLoaded callback) {
        SetSprite(loader, ObjectType::ExchangePoint, 0, callback, {});
    }

private:
    bool Shows(const Domain::RewardObject& object) const;
    void ChangeObject(const Domain::RewardObject& object, bool isUser);
    Image& ObjectImage() const;
    // 0 unless it shows a costume with a background of its own.
    int OwnBackgroundId() const;
    Routine LoadBackground();
    Routine LoadPicture(bool checkGK);
    // For a loader: passes the picture on only if the cell still shows its present object.
    Callback<Shared<Sprite>> WhileShown(void (ObjectDetail::*apply)(Shared<Sprite>));

    Ref<Graphic> _windowBackImage;
    Ref<Image> _objectBackImage, _objectCostumeImage, _objectNoCostumeImage;
    Ref<Text> _objectNameText, _objectNumText, _topText, _bottomText;
    Ref<Node> _basicTextObj, _dotImage;
    Ref<ObjectDetailCostumeParam> _costumeParam;
    Ref<ObjectDetailSkillParam> _skillParam;
    Ref<Orvane::Button> _button;
    Domain::RewardObject _rewardObject;
    std::any _objectParam;
    RoutineHandle _assetLoadCoroutine;
    bool _reLoadAssetBundleObject = true, _reLoadAssetBundleObjectBack = true;
    bool _isRetentionLimit = false, _isUser = false;
};

}  // namespace Orvane::View
