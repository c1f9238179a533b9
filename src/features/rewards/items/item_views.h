// The views of the item screen: the grid of what is held in a category, its member filter, and the detail panel.
#pragma once

#include "config/object_type.h"
#include "domain/reward/reward_object.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/lists/chara_filter_list.h"
#include "ui/lists/detail_panel.h"
#include "ui/lists/object_grid.h"
#include "ui/objects/chara_filter_view.h"

namespace Orvane::View {
class CommonObjectView;
class CostumeDetailImage;
class ItemDetailImage;
class PopUpWindow;
class ScrollManager;
class SkillDetailImage;
}  // namespace Orvane::View

namespace Orvane::Scene {
class ItemScene;
}

namespace Orvane::View::Item {

class ItemDetailView;
class ItemListView;

// One entry of the member filter, or the button that shows the filter in use.
using ItemCharaFilterView = CharaFilterView;

class ItemCharaFilterListView : public CharaFilterList {
public:
    void Build(Node& root);
    void Initialize(Ref<ItemListView> parent);

private:
    void Pick(ObjectType objectType, int charaId) override;

    Ref<ItemListView> _parent;
};

// A cell of the grid: an object, a member's heading (negative id), or an empty filler (id 0).
class ItemView : public ObjectCell {
public:
    void Build(Node& root);
    void Initialize(Ref<ItemDetailView> itemDetailView);
    void SetObject(ObjectType objectType, int objectId);
    void UpdateImage(Shared<Sprite> sprite);
    int ObjectId() const { return _objectId; }

private:
    void OnClick();

    Ref<ItemDetailView> _itemDetailView;
};

class ItemListView : public ViewComponent {
public:
    static constexpr int Lines = 7, PoolLines = 11;

    void Build(Node& root);
    void Initialize(ObjectType category, Ref<ItemDetailView> itemDetailView);
    void SetCategory(ObjectType category);
    void SetFilter(ObjectType objectType, int filter);
    void OnClickCharaFilter();
    // The layout puts them beside the grid.
    void SetFilterViews(Ref<ItemCharaFilterView> button, Ref<ItemCharaFilterListView> list) {
        _itemCharaFilter = std::move(button);
        _itemCharaFilterListView = std::move(list);
    }

    ObjectType SelectCategory() const { return _selectCategory; }
    int Filter(ObjectType category) const { return _selectFilter.at(category); }
    const std::vector<int>& CategoryList(ObjectType category) const { return _categoryList.at(category); }
    // The grid's entries in order: ids, negative for a member's heading and 0 for a filler.
    std::vector<int> Entries() const;
    ScrollManager& Grid() const { return *_scrollManager; }
    Ref<ItemCharaFilterListView> FilterList() const { return _itemCharaFilterListView; }

private:
    void AddObject(int index, ObjectType objectType, int objectId);
    static int OwnerOf(ObjectType type, int id);

    Ref<ScrollManager> _scrollManager;
    Ref<Node> _noneObject;
    Ref<Text> _noneObjectText;
    Ref<ItemCharaFilterView> _itemCharaFilter;
    Ref<ItemCharaFilterListView> _itemCharaFilterListView;
    ObjectType _selectCategory = ObjectType::None;
    std::map<ObjectType, int> _selectFilter;
    std::map<ObjectType, std::vector<int>> _categoryList;
    std::map<ObjectType, float> _scrollPosition;
    std::map<int, Domain::RewardObject> _objectIndex;
};

class ItemDetailView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::ItemScene> parent);
    void Open(ObjectType objectType, int objectId);
    void Close() { SetActive(false); }
    void OnClickButtonClose();
    void OnClickButtonPractice();
    void OnClickButtonOrvaneMap();
    void OnClickButtonCostume();
    void OnClickButtonSkill();
    Ref<PopUpWindow> PopUpWindow() const { return _popUpWindow; }

    ObjectType ShownType() const { return _objectType; }
    int ShownId() const { return _objectId; }

private:
    using Panel = DetailPanel;
    void ShowNotice(std::string message);
    // The member whose costume or skill is shown, if he is in the club.
    int ClubMemberOf() const;

    Panel _item, _costume, _skill;
    Ref<ItemDetailImage> _itemDetailImage;
    Ref<CostumeDetailImage> _costumeDetailImage;
    Ref<SkillDetailImage> _skillDetailImage;
    Ref<Node> _itemButtonPractice, _costumeButtonOrvaneMap, _costumeButtonCostume, _skillButtonSkill;
    Ref<Text> _costumeOrvaneText, _costumeOrvaneValueText;
    Ref<View::PopUpWindow> _popUpWindow;
    ObjectType _objectType = ObjectType::None;
    int _objectId = -1;
};

}  // namespace Orvane::View::Item
