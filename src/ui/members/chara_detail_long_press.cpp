/*
 * Opens a member's detail pop-up once the icon has been held for a fixed number of frames. Pointer
 * down starts a counting routine and pointer up stops it, so an early release shows nothing. At
 * the end of the count the routine fills the pop-up with the member's id, the icon's current
 * sprite and two callbacks into this object, and then opens it. Both Initialize and SetPopUp must
 * have run before a press has any effect.
 */
#include "ui/members/chara_detail_long_press.h"

#include "config/define.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "engine/widgets/image.h"
#include "master/tables/skill_tables.h"
#include "ui/members/chara_detail_pop_up_view.h"

namespace Orvane::View {
namespace {

// Counting the frame of the press.
constexpr int HoldFrames = 15;

}  // namespace

void CharaDetailLongPress::Initialize(int charaId) {
    _charaId = charaId;
    // A press begun for the former member must not open the pop-up with the new id.
    _press.Stop();
}

void CharaDetailLongPress::SetPopUp(Ref<CharaDetailPopUpView> popUp) {
    _popUp = std::move(popUp);
    // This hides the pop-up at once, even if it is open.
    _popUp->Initialize();
}

void CharaDetailLongPress::SetImageSprite(Shared<Sprite> image) {
    _iconImage->SetSprite(std::move(image));
    _iconImage->SetActive(true);
}

void CharaDetailLongPress::SetImageNull() {
    _iconImage->SetSprite(nullptr);
    _iconImage->SetActive(false);
}

void CharaDetailLongPress::SetIconLocalPosition(Vec3 position) { _iconImage->GetNode().SetLocalPosition(position); }

bool CharaDetailLongPress::Takes(PointerAction action, const PointerEvent&) const {
    return action == PointerAction::Down || action == PointerAction::Up;
}

void CharaDetailLongPress::Handle(PointerAction action, const PointerEvent&) {
    action == PointerAction::Down ? OnPointerDown() : OnPointerUp();
}

void CharaDetailLongPress::OnPointerDown() {
    _press.Stop();
    // Id 0, the value before Initialize, starts nothing. CountPress uses _popUp unchecked and
    // relies on the test made here.
    if (_popUp && 0 < _charaId && _charaId < Define::MOB_CHARACTER_START_ID) _press = StartRoutine(CountPress());
}

Routine CharaDetailLongPress::CountPress() {
    // Waits 14 frames; with the frame of the press as the first, the pop-up opens on the 15th.
    co_await Frames(HoldFrames - 1);
    _popUp->SetCharaDetailWindow(_charaId, _iconImage->GetSprite(), {this, &CharaDetailLongPress::Close},
                                 {this, &CharaDetailLongPress::GoToSkills});
    _popUp->SetCharaDetailButtonText("ＯＫ");
    // The pane must be filled first: UpdatePopUp opens nothing while both panes are inactive, as
    // after a member the user does not own.
    _popUp->UpdatePopUp(true);
}

void CharaDetailLongPress::Close() {
    _popUp->UpdatePopUp(false);
    PlaySE(DefineSE::CANCEL);
}

void CharaDetailLongPress::GoToSkills() {
    PlaySE(DefineSE::CONFIRM);
    const auto scenes = Core::OrvaneSceneManager::Instance();
    // The arguments are added before LoadScene, so that they are in place when the skill scene
    // starts.
    scenes->AddSceneArg(SceneArg::Skill_CharaId, _charaId);
    scenes->AddSceneArg(SceneArg::Skill_ChangeSkillType, Master::MasterSkillRecord::TYPE_FIELD);
    scenes->AddSceneArg(SceneArg::Skill_FieldSkillNum, 1);
    scenes->AddSceneArg(SceneArg::Skill_BackScene, SceneName::TeamEdit);
    scenes->LoadScene(SceneName::Skill);
}

}  // namespace Orvane::View
