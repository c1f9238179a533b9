#include "features/collection/book/book_scene.h"

#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "core/objects/object_sprite.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/reward/reward_object.h"
#include "features/collection/book/book_views.h"
#include "ui/frame/screen_frame.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;

constexpr int FromThePreviousScene = -1;

// Without an argument, the screen that the player comes back from decides.
ObjectType InitialCategory() {
    const auto scenes = OrvaneSceneManager::Instance();
    const int category = scenes->GetSceneArgAndDelete(SceneArg::Book_InitCategory, FromThePreviousScene);
    if (category != FromThePreviousScene) return ObjectType{category};
    const std::string previous = scenes->GetPrevSceneName();
    if (previous == SceneName::OrvaneMap || previous == SceneName::Costume) return ObjectType::Costume;
    if (previous == SceneName::Skill) return ObjectType::Skill;
    return ObjectType::Item;
}

}  // namespace

Routine BookScene::Start() {
    co_await Open();
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Classroom);
    const ObjectType category = InitialCategory();
    _itemDetailView->Initialize();
    _itemListView->Initialize(category, _itemDetailView);
    SetCategorySort(category, false);
    co_await Reveal();
}

void BookScene::OnSceneEnd() {
    SceneBase::OnSceneEnd();
    Core::ObjectSprite::DestroyInstance();
}

void BookScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void BookScene::OnClickCategory(ObjectType category) {
    PlaySE(DefineSE::CONFIRM);
    SetCategorySort(category, true);
}

void BookScene::SetCategorySort(ObjectType category, bool updateList) {
    const std::pair<ObjectType, View::SwitchButton*> buttons[] = {{ObjectType::Item, &*_categoryItemButton},
                                                                  {ObjectType::Costume, &*_categoryCostumeButton},
                                                                  {ObjectType::Skill, &*_categorySkillButton},
                                                                  {ObjectType::RoomItem, &*_categoryRoomItemButton}};
    // The key items have no switch of their own, so the switches stay as they are for them.
    if (std::ranges::any_of(buttons, [&](const auto& button) { return button.first == category; }))
        for (const auto& [type, button] : buttons) type == category ? button->SetOn() : button->SetOff();
    SetFooterText(fmt::format("所持している{}の一覧です。", Domain::RewardObject::getObjectTypeName(category)));
    if (updateList) _itemListView->SetCategory(category);
}

void BookScene::SetFooterText(std::string text) { _frame->Footer()->SetInfoText(std::move(text)); }

}  // namespace Orvane::Scene
