// The views of the item screen: the grid of what is held in a category, its member filter, and the detail panel.
#pragma once

#include "config/object_type.h"
#include "domain/reward/reward_object.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/lists/chara_filter_list.h"
#include "ui/lists/object_detail_view.h"
#include "ui/lists/object_list_view.h"
#include "ui/objects/chara_filter_view.h"

namespace Orvane::View {
class PopUpWindow;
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

private:
    void ListMembers(const ObjectListView& parent) override;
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

class ItemListView : public ObjectListView {
public:
    void Build(Node& root);
    void Initialize(ObjectType category, Ref<ItemDetailView> itemDetailView);
    void SetCategory(ObjectType category) override;

private:
    bool HasFilter(ObjectType category) const override;
    static int OwnerOf(ObjectType type, int id);
};

class ItemDetailView : public ObjectDetailView {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::ItemScene> parent);
    void Open(ObjectType objectType, int objectId);
    void OnClickButtonPractice();
    void OnClickButtonOrvaneMap();
    void OnClickButtonCostume();
    void OnClickButtonSkill();
    Ref<PopUpWindow> PopUpWindow() const { return _popUpWindow; }

private:
    void ShowNotice(std::string message);
    // The member whose costume or skill is shown, if he is in the club.
    int ClubMemberOf() const;

    Ref<Node> _itemButtonPractice, _costumeButtonOrvaneMap, _costumeButtonCostume, _skillButtonSkill;
    Ref<Text> _costumeOrvaneText, _costumeOrvaneValueText;
    Ref<View::PopUpWindow> _popUpWindow;
};

}  // namespace Orvane::View::Item
