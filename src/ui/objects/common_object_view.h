// The small views of one object, for the lists and detail windows of the exchange, the inventory and the book. Their
// owner loads the pictures and hands them over.
#pragma once

#include "config/object_type.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Master {
struct MasterCostumeRecord;
struct MasterSkillRecord;
}  // namespace Orvane::Master

namespace Orvane::View {

class CostumeSpecialView;
class SkillFrameView;
class SkillSpecialView;

// A list cell. It lets taps through: put it in a button, and scale it for another size.
class CommonObjectView : public ViewComponent {
public:
    static constexpr Vec2 CellSize{124, 124};
    static constexpr Vec2 ItemImageSize{110, 110}, SkillImageSize{124, 124}, CostumeImageSize{124, 124};

    void Build(Node& root);
    // With `isUserHold` it shows the user's own count, and what is equipped.
    void SetObject(ObjectType objectType, int objectId, int objectNum, bool isUserHold);
    // None hides the marks.
    void SetCostumeObject(const Shared<const Master::MasterCostumeRecord>& masterCostume);
    void SetSkillObject(const Shared<const Master::MasterSkillRecord>& masterSkill);
    void UpdateImage(Shared<Sprite> sprite);
    void UpdateBackImage(Shared<Sprite> sprite);
    void SetStateActive(bool active) { _stateObject->SetActive(active); }

private:
    void ChangeView();
    void LayOut(Vec2 pictureSize, Shared<Sprite> background);
    void ShowCount(int count);
    void ShowWhetherEquipped();

    Ref<Image> _backImage, _itemImage;
    Ref<Node> _stateObject, _skillObject, _costumeObject, _costumeCGIcon;
    Ref<Text> _stateText;
    Ref<SkillFrameView> _skillFrame;
    Ref<SkillSpecialView> _skillSpecialView;
    Ref<CostumeSpecialView> _costumeSpecialView;
    ObjectType _objectType = ObjectType::None;
    int _objectId = -1, _objectNum = 0;
    bool _isUserHold = false;
};

// The picture area of a detail window. It comes 224 by 224 and may be given any size.
class DetailImage : public ViewComponent {
public:
    virtual void UpdateView(ObjectType objectType, int objectId, int objectNum, bool isUserHold) = 0;
    void UpdateImage(Shared<Sprite> sprite);
    void SetStateActive(bool active) { _stateObject->SetActive(active); }

protected:
    Ref<Image> _image;
    Ref<Node> _stateObject;
};

// It draws no background, so that its window can lay the costume's own beneath it.
class CostumeDetailImage : public DetailImage {
public:
    void Build(Node& root);
    void UpdateView(ObjectType objectType, int objectId, int objectNum, bool isUserHold) override;

private:
    Ref<CostumeSpecialView> _costumeSpecialView;
};

class ItemDetailImage : public DetailImage {
public:
    void Build(Node& root);
    void UpdateView(ObjectType objectType, int objectId, int objectNum, bool isUserHold) override;
    // Of gifts, recovery items and keys; 0 for anything else.
    static int GetUserHoldNum(ObjectType objectType, int objectId);

private:
    Ref<Text> _itemStateText;
};

class SkillDetailImage : public DetailImage {
public:
    void Build(Node& root);
    void UpdateView(ObjectType objectType, int objectId, int objectNum, bool isUserHold) override;

private:
    Ref<SkillFrameView> _skillFrame;
    Ref<SkillSpecialView> _skillSpecialView;
};

}  // namespace Orvane::View
