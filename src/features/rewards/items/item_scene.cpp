#include "features/rewards/items/item_scene.h"

#include "assets/pictures.h"
#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "core/objects/object_sprite.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/reward/reward_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "features/rewards/items/item_views.h"
#include "ui/frame/screen_frame.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;

constexpr int FromThePreviousScene = -1;

// Without an argument, the screen that the player comes back from decides.
ObjectType InitialCategory() {
    const auto scenes = OrvaneSceneManager::Instance();
    const int category = scenes->GetSceneArgAndDelete(SceneArg::Item_InitCategory, FromThePreviousScene);
    if (category != FromThePreviousScene) return ObjectType{category};
    const std::string previous = scenes->GetPrevSceneName();
    if (previous == SceneName::OrvaneMap || previous == SceneName::Costume) return ObjectType::Costume;
    if (previous == SceneName::Skill) return ObjectType::Skill;
    return ObjectType::Item;
}

}  // namespace

Routine ItemScene::Start() {
    co_await Open();
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Classroom);

    const ObjectType category = InitialCategory();
    Core::ObjectSprite::CreateInstance()->Initialize(Ref<Component>(_itemListView));
    _itemListView->Initialize(category, _itemDetailView);
    _itemDetailView->Initialize(this);
    SetCategorySort(category, false);

    co_await Reveal();
}

void ItemScene::OnSceneEnd() {
    SceneBase::OnSceneEnd();
    Core::ObjectSprite::DestroyInstance();
}

void ItemScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void ItemScene::OnClickCategory(ObjectType category) {
    PlaySE(DefineSE::CONFIRM);
    SetCategorySort(category, true);
}

void ItemScene::SetCategorySort(ObjectType category, bool updateList) {
    _categoryRecoveryItemButton->SetActive(!Domain::Store().RecoveryItemList()->GetItems().empty());
    const std::pair<ObjectType, View::SwitchButton*> buttons[] = {
        {ObjectType::Item, &*_categoryItemButton},
        {ObjectType::Costume, &*_categoryCostumeButton},
        {ObjectType::Skill, &*_categorySkillButton},
        {ObjectType::RecoveryItem, &*_categoryRecoveryItemButton}};
    for (const auto& [type, button] : buttons) type == category ? button->SetOn() : button->SetOff();
    SetFooterText(fmt::format("所持している{}の一覧です。", Domain::RewardObject::getObjectTypeName(category)));
    if (updateList) _itemListView->SetCategory(category);
}

void ItemScene::SetFooterText(std::string text) { _frame->Footer()->SetInfoText(std::move(text)); }

}  // namespace Orvane::Scene
