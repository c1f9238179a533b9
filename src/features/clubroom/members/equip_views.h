// What the skill and costume screens are made of: the list of what is not in use, and the dialog that confirms a swap.
#pragma once

#include "config/object_type.h"
#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View {
class ObjectDetail;
class ScrollManager;
class SkillSpecialView;
}  // namespace Orvane::View

namespace Orvane::View::Clubroom {

// Fills a cell with a skill or a costume that the player owns. It then takes no taps.
void ShowOwned(ObjectDetail& cell, ObjectType type, int id, Component& owner);

// The two halves of either screen, each under a title. They give the area below it.
Node& EquippedPanel(Node& canvas, std::string title);
Node& SparesPanel(Node& canvas, std::string title);

// Skills or costumes, by ascending id.
class SpareListView : public ViewComponent {
public:
    void Build(Node& root, ObjectType type, std::string emptyHint);
    // The callback gets the id of a tapped cell.
    void InitView(const std::vector<int>& ids, Callback<int> onPick);
    // The first has been put on and leaves the list; the second, unless it is 0, has come off and returns.
    void UpdateView(int selectId, int noSelectId);

private:
    void FillCell(ObjectDetail& cell, int id);
    void OnClickObjectDetail(ObjectDetail& objectDetail);

    ObjectType _type{};
    Ref<ScrollManager> _scrollManager;
    Ref<Node> _emptyObject;
    std::vector<int> _ids;
    Callback<int> _onPick;
};

class SwapPopUpWindowView : public PopUpWindow {
public:
    void Build(Node& root, ObjectType type);
    // With a `beforeId` of 0 it shows the new one alone.
    void Confirm(const std::string& name, int beforeId, int afterId, Callback<> onAccept);

private:
    void SetBeforeShown(bool isShown);

    ObjectType _type{};
    Ref<ObjectDetail> _beforeView, _afterView;
    Ref<Node> _arrowObj;
};

class SkillListView : public SpareListView {
public:
    void Build(Node& root, const char* kindName);
};

class CostumeListView : public SpareListView {
public:
    void Build(Node& root);
};

class SkillPopUpWindowView : public SwapPopUpWindowView {
public:
    void Build(Node& root) { SwapPopUpWindowView::Build(root, ObjectType::Skill); }
};

class CostumePopUpWindowView : public SwapPopUpWindowView {
public:
    void Build(Node& root) { SwapPopUpWindowView::Build(root, ObjectType::Costume); }
};

// One of a member's three skill slots.
class SkillEquipView : public ViewComponent {
public:
    void Build(Node& root, int slot, Callback<> onClick);
    // A slot that awaits another cannot be chosen before that one is filled.
    void SetSkillData(int skillId, bool isSelected, bool awaitsFirstSlot);

private:
    Ref<Button> _button;
    Ref<Node> _areaSkillObj, _areaSkillEmptyObj, _imageBackEmptyObj, _areaSelectedObj;
    Ref<Graphic> _skillBackImage;
    Ref<Image> _skillImage;
    Ref<Text> _skillRarityText, _skillNameText, _skillDescriptionText;
    Ref<SkillSpecialView> _skillSpecialView;
};

}  // namespace Orvane::View::Clubroom
