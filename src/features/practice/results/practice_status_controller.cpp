/*
 * Shows up to three member panels side by side for a practice's result, then announces the special
 * moves the practice opened. The panels are made once, by whichever of LoadCharaBustUp and
 * ShowView runs first, and are reused until the controller goes. ShowView gathers the members with
 * a newly opened move in `_wazaEntryList` and hands them to a routine that feeds the pop-up
 * control. The rising numbers are apart from the panels: PlacticeResultParamView picks a label and
 * RiseAsAGain moves it frame by frame.
 */
#include "features/practice/results/practice_status_controller.h"

#include "assets/pictures.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/practice/practice_execute.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/text.h"
#include "engine/widgets/visual.h"
#include "foundation/audio/audio_manager.h"
#include "ui/results/costume_waza_use_lv_pop_up.h"

namespace Orvane::View::Practice {

using Domain::Store;

void PracticeStatusController::InstantiateStatusViewList() {
    // Makes the call harmless to repeat, so both entry points can begin with it. Until it has run
    // the list is empty and StatusView throws from `at`.
    if (!_statusViewList.empty()) return;
    for (int i = 0; i < VIEW_LIST_NUM; ++i) {
        const auto view = GetNode().Create<PracticeStatusView>(fmt::format("Member{}", i), true);
        view.GetNode().SetActive(false);
        _statusViewList.push_back(view);
    }
}

// `index` must be 0 to 2 and the member must be in the store's list. `action` runs once the wait
// for the picture is over, so the caller can hold back the panel until then.
Routine PracticeStatusController::LoadCharaBustUp(int index, int charaId, Callback<> action) {
    InstantiateStatusViewList();
    const auto view = _statusViewList.at(index);
    const auto costume = Store().CharaList()->GetChara(charaId)->Costume();
    co_await Core::Pictures::ShowCharaCostume(view->CharaImage(), charaId, costume->Month(), costume->No());
    action();
}

void PracticeStatusController::ShowView(const std::vector<int>& charaIdList,
                                        const Shared<Domain::PracticeExecute>& practiceExecute) {
    InstantiateStatusViewList();
    // Emptied first, or the moves of the practice before would be announced again.
    _wazaEntryList.clear();
    // Members past the third get no panel, and so no announcement either.
    const size_t shown = std::min(charaIdList.size(), _statusViewList.size());
    for (size_t index = 0; index < shown; ++index) {
        // Side by side, around the middle.
        constexpr float Spacing = 336;
        // Three panels get -1, 0 and 1, which is -336, 0 and 336; two get -0.5 and 0.5, which is
        // -168 and 168; a single one stands at 0.
        const float offset = static_cast<float>(index) - static_cast<float>(shown - 1) / 2;
        _statusViewList[index]->GetNode().SetAnchoredPosition({Spacing * offset, 0});
        _statusViewList[index]->SetActive(true);
        _statusViewList[index]->ShowView(charaIdList[index], practiceExecute);
        // Without a result the panels are shown alone, with nothing to announce.
        if (!practiceExecute) continue;
        for (const int opened : practiceExecute->WazaOpenCharaIds())
            if (opened == charaIdList[index]) _wazaEntryList.push_back(opened);
    }
    if (!_wazaEntryList.empty()) StartRoutine(ShowWazaPopUps());
}

// Goes over every panel, not just those in use, so a later ShowView for fewer members starts with
// the others off.
void PracticeStatusController::HideView() {
    for (const auto& view : _statusViewList) {
        view->HideView();
        view->SetActive(false);
    }
}

// The control is made at the first announcement and kept, with a frame's wait after its making
// before entries are added. If it holds no entry after that, the routine ends without waiting for
// a load.
Routine PracticeStatusController::ShowWazaPopUps() {
    if (!_costumeWazaUseLvPopUpControl) {
        _costumeWazaUseLvPopUpControl =
            _costumeWazaUseLvPopUpControlParent->Create<CostumeWazaUseLvPopUpControl>("WazaPopUps");
        co_await NextFrame();
    }
    const auto control = _costumeWazaUseLvPopUpControl;
    for (const int charaId : _wazaEntryList) control->Entry(charaId);
    if (!control->IsEntry()) co_return;
    co_await Until([control] { return control->IsLoadEnd(); });
    control->ShowPopUp();
}

// Moves the whole node, so labels still rising from an earlier call jump to the new target with
// it; gains shown together on one view should share a target.
void PlacticeResultParamView::SetPracticeResult(Label label, int addValue, const Node& target, int delay) {
    GetNode().SetWorldPosition(target.WorldPosition());
    const auto text = LabelText(label);
    text->SetText(fmt::format("+{}", addValue));
    StartRoutine(Rise(text, delay));
}

Routine PlacticeResultParamView::Rise(Ref<Text> label, int delay) { return RiseAsAGain(std::move(label), delay); }

// `label` is taken by value, as the routine outlives the call that starts it.
Routine RiseAsAGain(Ref<Text> label, int delay) {
    constexpr int GrowSe = 59;
    co_await Frames(delay);
    Halvery::AudioManager::Instance()->PlaySE(GrowSe);
    RandomSource& random = Runtime::Random();
    Node& node = label->GetNode();
    Vec2 position{random.Range(-15.0f, 15.0f), 30 + random.Range(-15.0f, 15.0f)};
    const float dx = random.Range(-2.5f, 2.5f);
    float dy = 12.3f, alpha = 1;
    // No frame passes between this and the first position and alpha below, so the place and
    // transparency left by an earlier rise are not seen.
    node.SetActive(true);
    // Twenty frames. The label climbs for the first eleven, about 72 units, then falls back to end
    // about 27 above its start. From frame 15 the alpha drops by 0.2 a frame, 0.8 down to 0 at
    // frame 19.
    for (int frame = 0; frame <= 19; ++frame) {
        position += Vec2(dx, dy);
        dy -= 1.15f;
        if (frame > 14) alpha = std::max(alpha - 0.2f, 0.0f);
        node.SetAnchoredPosition(position);
        label->SetAlpha(alpha);
        co_await NextFrame();
    }
    node.SetActive(false);
}

}  // namespace Orvane::View::Practice
