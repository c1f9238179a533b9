// The item screen: what the player holds, by category, with a member filter for costumes and skills and a detail panel
// that leads on to practice, the bond map, the costume screen or the skill screen. It asks the server for nothing.
#pragma once

#include "config/object_type.h"
#include "features/rewards/reward_scene_base.h"

namespace Orvane::View {
class ScreenFrame;
class SwitchButton;
namespace Item {
class ItemDetailView;
class ItemListView;
}  // namespace Item
}  // namespace Orvane::View

namespace Orvane::Scene {

class ItemScene : public RewardSceneBase {
public:
    void Build(Node& root);
    void OnSceneEnd() override;
    void OnClickBackButton();
    void OnClickCategoryItem() { OnClickCategory(ObjectType::Item); }
    void OnClickCategoryCostume() { OnClickCategory(ObjectType::Costume); }
    void OnClickCategorySkill() { OnClickCategory(ObjectType::Skill); }
    void OnClickCategoryRecoveryItem() { OnClickCategory(ObjectType::RecoveryItem); }
    void OnClickCategoryKeyItem() { OnClickCategory(ObjectType::KeyItem); }
    void SetCategorySort(ObjectType category, bool updateList);
    void SetFooterText(std::string text);

    Ref<View::Item::ItemListView> ListView() const { return _itemListView; }
    Ref<View::Item::ItemDetailView> DetailView() const { return _itemDetailView; }

private:
    Routine Start() override;
    void OnClickCategory(ObjectType category);

    Ref<Image> _bgImage;
    Ref<View::SwitchButton> _categoryItemButton, _categoryCostumeButton, _categorySkillButton,
        _categoryRecoveryItemButton;
    Ref<View::Item::ItemListView> _itemListView;
    Ref<View::Item::ItemDetailView> _itemDetailView;
};

}  // namespace Orvane::Scene
