/*
 * Holds what the screens listing owned objects share: choosing the first category, switching
 * categories, and leaving. A tap on a category goes through SetCategorySort, which sets the
 * switches and the footer and then has the subclass show the list. The category buttons and the
 * frame must be in place before that.
 */
#include "ui/lists/object_list_scene.h"

#include "core/audio/sounds.h"
#include "core/objects/object_sprite.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/reward/reward_object.h"
#include "ui/frame/screen_frame.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View {
namespace {

using Core::OrvaneSceneManager;

constexpr int FromThePreviousScene = -1;

}  // namespace

ObjectType ObjectListScene::InitialCategory(const char* argument) {
    const auto scenes = OrvaneSceneManager::Instance();
    // Reading the argument also deletes it, so it does not decide the category of a later visit.
    // The default, -1, means that none was passed, and the previous scene decides.
    const int category = scenes->GetSceneArgAndDelete(argument, FromThePreviousScene);
    if (category != FromThePreviousScene) return ObjectType{category};
    const std::string previous = scenes->GetPrevSceneName();
    if (previous == SceneName::OrvaneMap || previous == SceneName::Costume) return ObjectType::Costume;
    if (previous == SceneName::Skill) return ObjectType::Skill;
    return ObjectType::Item;
}

void ObjectListScene::OnSceneEnd() {
    SceneBase::OnSceneEnd();
    Core::ObjectSprite::DestroyInstance();
}

void ObjectListScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void ObjectListScene::OnClickCategory(ObjectType category) {
    PlaySE(DefineSE::CONFIRM);
    SetCategorySort(category, true);
}

// Null for a category without a button, which SetCategorySort uses as a test.
Ref<SwitchButton> ObjectListScene::CategoryButton(ObjectType category) const {
    const auto found = std::ranges::find(_categoryButtons, category, &std::pair<ObjectType, Ref<SwitchButton>>::first);
    return found == _categoryButtons.end() ? nullptr : found->second;
}

void ObjectListScene::SetCategorySort(ObjectType category, bool updateList) {
    UpdateSwitches();
    // With _keepsSwitchesWithout set, a category that has no button leaves the switches as they
    // were; otherwise they would all go off.
    if (!_keepsSwitchesWithout || CategoryButton(category))
        for (const auto& [type, button] : _categoryButtons) type == category ? button->SetOn() : button->SetOff();
    SetFooterText(fmt::format("所持している{}の一覧です。", Domain::RewardObject::getObjectTypeName(category)));
    // With updateList false, the switches and footer change but the list stays as it is.
    if (updateList) ShowCategory(category);
}

// Needs a frame that was built with a footer.
void ObjectListScene::SetFooterText(std::string text) { _frame->Footer()->SetInfoText(std::move(text)); }

}  // namespace Orvane::View
