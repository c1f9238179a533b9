// The item screen: what the player holds, by category, with a member filter for costumes and skills and a detail panel
// that leads on to practice, the bond map, the costume screen or the skill screen. It asks the server for nothing.
#pragma once

#include "config/object_type.h"
#include "ui/lists/object_list_scene.h"

namespace Orvane::View {
class SwitchButton;
namespace Item {
class ItemDetailView;
class ItemListView;
}  // namespace Item
}  // namespace Orvane::View

namespace Orvane::Scene {

class ItemScene : public View::ObjectListScene {
public:
    void Build(Node& root);
    void OnClickCategoryRecoveryItem() { OnClickCategory(ObjectType::RecoveryItem); }

    Ref<View::Item::ItemListView> ListView() const { return _itemListView; }
    Ref<View::Item::ItemDetailView> DetailView() const { return _itemDetailView; }

private:
    Routine Start() override;
    // The recovery items have a switch only while some are held.
    void UpdateSwitches() override;
    void ShowCategory(ObjectType category) override;

    Ref<View::SwitchButton> _categoryItemButton, _categoryCostumeButton, _categorySkillButton,
        _categoryRecoveryItemButton;
    Ref<View::Item::ItemListView> _itemListView;
    Ref<View::Item::ItemDetailView> _itemDetailView;
};

}  // namespace Orvane::Scene
