// The practice's animation: its assets, the ground moving away and back, the animation that loops its practice part
// until the result may be shown, and the log written over it.
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/bundles/bundle_category.h"
#include "assets/bundles/loaded_asset_bundle.h"
#include "core/audio/audio_asset_manager.h"
#include "core/loading/wait_overlays.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/practice/practice_execute.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/animation/sprite_player.h"
#include "features/practice/practice_scene.h"
#include "features/practice/results/practice_status_controller.h"
#include "features/practice/run/practice_infomation_view.h"
#include "features/practice/run/practice_run_view.h"
#include "features/sdchara/sd_chara_view.h"
#include "foundation/alerts/error_alert_view_controller.h"

namespace Orvane::View::Practice {
namespace {

using AssetBundles::SdAssetBundleManager;
using Domain::Store;
using Mode = PracticeRunView::PracticeAnimationMode;

// Passed on to the error alert, so a failed texture and a failed animation can be told apart.
constexpr int TextureErrorCode = 10000018, AnimationErrorCode = 10000020;
// Members take the texture slots from 0 up, at most 0 to 2, so slot 4 stays clear of them.
constexpr int PracticeTextureSlot = 4;
// Both count passes of the wait in StartParacticeAnimation, one pass a frame, not seconds.
constexpr int WaitLoopFrames = 600, WaitLoopRetryFrames = 300;
constexpr float EndButtonWait = 0.5f;
constexpr int TutorialEnd = 99;
// A practice's voice line is this number after the member's id.
constexpr int VoiceLineUnit = 1'000'000;
Routine NothingMore() { co_return; }

// Labels inside the animation assets. Play takes a first and a last label, so these must match the
// names in the assets.
const std::string Start = "_start", End = "_end", PracticeStartLabel = "label_practice_start",
                  PracticeEndLabel = "label_practice_end", WaitStartLabel = "label_wait_start";

}  // namespace

// Gives the asset, or null when the load never called back or the player closed the alert without
// a retry. Callers must expect null and leave their member unset; the routines that wait for that
// member then go no further.
template <class T>
RoutineOf<Shared<T>> PracticeRunView::LoadSdAssetAsync(std::string assetBundleName, std::string assetName,
                                                       int errorCode) {
    while (true) {
        // Empty until the load calls back, which it does not after the player has chosen the title.
        const auto loaded = MakeShared<std::optional<Shared<T>>>();
        // The lambda writes through a reference into loaded, so loaded is also handed over as the
        // callback's owner.
        co_await SdAssetBundleManager->LoadWithRetry<T>(
            assetBundleName, assetName, {loaded, [&kept = *loaded](Shared<T> asset) { kept = std::move(asset); }});
        if (!*loaded) co_return nullptr;
        // The outer optional tells whether the callback ran, the inner pointer whether the asset
        // was there. A callback that brought null falls through to the alert.
        if (**loaded) co_return **loaded;
        // A bundle without the asset would leave the screen waiting under the overlay.
        const auto retried = MakeShared<bool>(false);
        co_await ErrorAlertViewController::ShowCoroutine(NothingMore(), errorCode,
                                                         {retried, [&flag = *retried] { flag = true; }});
        // The flag is set by the alert's retry callback alone; with it set, the loop starts over
        // with a fresh holder.
        if (!*retried) co_return nullptr;
    }
}

// Loaded once and kept for later practices. After a failed load the member stays null, so the next
// practice tries again.
Routine PracticeRunView::LoadPracriceTextureAssetBundle() {
    if (_practiceTexture) co_return;
    _practiceTexture = co_await LoadSdAssetAsync<Sprite>("sd-practice.bundle", "practice", TextureErrorCode);
}

// Makes a hidden player under the animation parent. It is used for the practice and the cut-in
// alike, so both report their events to UserDataCallBack.
Ref<SpritePlayer> PracticeRunView::CreateAnimation(const Template& animation, const std::string& name) {
    Node& node = _practiceAnimationParent->Instantiate(name, animation);
    node.SetLocalScale(1);
    auto& player = node.Get<SpritePlayer>();
    // A manual player moves only when LateStep calls Advance, which keeps the practice and the
    // cut-in on the same fixed step.
    player.SetManual(true);
    // Registered once for each player made. Cached players are reused without coming here again,
    // otherwise each event would be handled twice.
    player.OnUserData().Add({this, &PracticeRunView::UserDataCallBack});
    node.SetActive(false);
    return &player;
}

Routine PracticeRunView::LoadPracriceCutInAssetBundle() {
    if (_rootCutIn) co_return;
    const auto cutIn = co_await LoadSdAssetAsync<AssetBundles::TemplateAsset>("sd-animation-cutin.bundle", "Cutin",
                                                                              AnimationErrorCode);
    if (cutIn) _rootCutIn = CreateAnimation(cutIn->build, "Cutin");
}

// Matches the reply's members to their ground slots, then finds or loads the animation for the
// type and variation. With views 7, none, 9 in the slots and a reply listing 9, 7,
// _practiceCharaIndex becomes 2, 0: the order is the reply's, the values are slots. The index is
// filled before _rootPractice is set, since StartParacticeAnimation takes _rootPractice as the
// sign that both are ready.
Routine PracticeRunView::LoadPracriceAssetBundle() {
    _practiceCharaIndex.clear();
    for (const int charaId : _practiceExecute->CharaIdList())
        for (size_t slot = 0; slot < _practiceCharaViewArray.size(); ++slot)
            if (_practiceCharaViewArray[slot] && _practiceCharaViewArray[slot]->CharaId() == charaId) {
                _practiceCharaIndex.push_back(static_cast<int>(slot));
                _charaList.push_back(Store().CharaList()->GetChara(charaId));
            }
    const int type = _practiceExecute->PracticeType(), variation = _practiceExecute->Variation();
    // Type 2 with variation 3 gives the cache key 0-2-3 here and the asset number 000203 below.
    const std::string key = fmt::format("0-{}-{}", type, variation);
    if (const auto cached = _rootPracticeDic.find(key); cached != _rootPracticeDic.end() && cached->second) {
        _rootPractice = cached->second;
        // A cached player may still be active from its last use; StartParacticeAnimation shows it
        // once its textures are set.
        _rootPractice->GetNode().SetActive(false);
    } else {
        const std::string number = fmt::format("00{:02}{:02}", type, variation);
        const auto animation = co_await LoadSdAssetAsync<AssetBundles::TemplateAsset>(
            "sd-animation-practice-" + number + ".bundle", "Practice-" + number, AnimationErrorCode);
        if (animation) {
            _rootPractice = CreateAnimation(animation->build, "Practice-" + number);
            _rootPracticeDic[key] = _rootPractice;
        }
    }
    _practiceAnimationMode = Mode::None;
}

// A rate of 0 is the resting place and 1 is 1024 to the left. The members' parent moves one and a
// half times as far, so at 0.5 the background is at -512 and the members at -768 from their bases.
void PracticeRunView::PlaceBackground(float rate) {
    Node& bg = _practiceView->BgView()->GetNode();
    const float x = rate * -1024;
    bg.SetAnchoredPosition({_bgBasePos.x + x, _bgBasePos.y});
    if (_sdCharaParent)
        _sdCharaParent->SetAnchoredPosition({_sdCharaParentBasePos.x + x * 3 * 0.5f, _sdCharaParentBasePos.y});
}

Routine PracticeRunView::BgMove() {
    // The steps shrink by 0.78 each frame: the rate goes 0.221, 0.393, 0.528 and reaches 1 after
    // about 22 frames. All steps together sum to 0.221 / 0.22, just over 1. A first step below
    // 0.22, or a smaller factor, would never reach 1 and the loop would not end.
    float rate = 0, step = 0.221f;
    while (rate < 1) {
        rate = std::min(rate + step, 1.0f);
        step *= 0.78f;
        PlaceBackground(rate);
        co_await NextFrame();
    }
    // The animation starts only after the blackout is done, as a routine of its own.
    co_await _practiceView->BgView()->BlackoutBg();
    StartRoutine(StartParacticeAnimation());
}

// The same easing as BgMove backwards; the clamp to 0 puts both nodes exactly on their base
// positions. The practice button comes back last, so no new practice starts while the ground is
// still moving.
Routine PracticeRunView::BgReturn() {
    float rate = 1, step = 0.221f;
    while (rate > 0) {
        rate = std::max(rate - step, 0.0f);
        step *= 0.78f;
        PlaceBackground(rate);
        co_await NextFrame();
    }
    co_await _practiceView->BgView()->BlackoutResetBg();
    Buttons().SetActivePracticeButton(true);
}

// Valid once LoadPracriceAssetBundle has filled the index. The count less one also picks the
// animation inside the player: one member plays 0, three play 2.
int PracticeRunView::MemberCount() const { return static_cast<int>(_practiceCharaIndex.size()); }

// Finds the node a member is shown on. Asset names count from 1, so member 0 looks for
// character1_display; a missing camera or child gives null.
Ref<Node> PracticeRunView::DisplayNode(int member) const {
    if (!_rootPractice || member >= MemberCount()) return nullptr;
    Node* camera = _rootPractice->GetNode().FindChild("Camera_1");
    return camera ? camera->FindChild(fmt::format("character{}_display", member + 1)) : nullptr;
}

// Plays the practice and writes its log: first state messages while it loops, then the result
// messages once the wait part has begun. OnPracticeResultStart may end it at almost any point by
// clearing _isPracticeAnimationStart, so the flag is tested again after the waits.
Routine PracticeRunView::StartParacticeAnimation() {
    // These four arrive from separate routines in no fixed order; the message data comes from the
    // file read begun in Init.
    co_await Until([this] { return _rootPractice && _rootCutIn && _practiceTexture && _practiceMesssageData; });
    const int animation = MemberCount() - 1;
    for (int member = 0; member < MemberCount(); ++member) {
        const auto texture = _practiceCharaViewArray.at(_practiceCharaIndex[member])->GetCharaTexture();
        _rootPractice->SetTexture(member, texture);
        _rootCutIn->SetTexture(member, texture);
    }
    _rootPractice->SetTexture(PracticeTextureSlot, _practiceTexture);
    _rootCutIn->SetTexture(PracticeTextureSlot, _practiceTexture);

    _rootPractice->GetNode().SetActive(true);
    _rootPractice->Play(animation, 1, Start, End);
    _practiceAnimationMode = Mode::Start;
    _practiceMaskGroup->SetActive(true);
    _infomationView->SetActive(true);
    _infomationView->init();
    // Without this flag LateStep does not advance the player and the picture stands still.
    _isPracticeAnimationStart = true;
    co_await NextFrame();

    // The handle is kept so that the loop can be stopped before the result messages use the same
    // view.
    _loopCreateInfomationStateMessage = StartRoutine(LoopCreateInfomationStateMessage());
    co_await LoadCharaBustUp();
    // The member is emptied before Hide, so the overlay is hidden once.
    if (const auto overlay = std::exchange(_dataLoadingViewController, nullptr)) overlay->Hide();

    // A fallback for an animation that has not raised script-wait-start by then: the 600th pass
    // starts the wait part itself.
    int counter = WaitLoopFrames;
    while (!_isPracticeAnimationWaitStart) {
        if (!_isPracticeAnimationStart) co_return;
        if (--counter <= 0) {
            if (_isPracticeLoadEnd)
                StartWaitLoop();
            else
                counter = WaitLoopRetryFrames;
        }
        // Tested again because StartWaitLoop may just have set the flag; then no further frame is
        // spent.
        if (!_isPracticeAnimationWaitStart) co_await NextFrame();
    }

    _loopCreateInfomationStateMessage.Stop();
    _loopCreateInfomationStateMessage = {};
    // Places beyond the member count keep id 0 and a null node, since the first result message
    // takes three of each.
    std::array<int, 3> ids{};
    std::array<Ref<Node>, 3> nodes;
    for (int member = 0; member < MemberCount(); ++member) {
        ids[member] = _practiceCharaViewArray.at(_practiceCharaIndex[member])->CharaId();
        nodes[member] = DisplayNode(member);
    }
    // Held in a member so that OnPracticeResultStart can stop a message halfway.
    _createInfomationResultMessage = _infomationView->StartRoutine(_infomationView->CreateInfomationResultMessage(
        _practiceExecute, ids[0], ids[1], ids[2], nodes[0], nodes[1], nodes[2]));
    co_await _createInfomationResultMessage;
    if (!_isPracticeAnimationStart) co_return;
    for (int member = 0; member < MemberCount(); ++member) {
        _createInfomationResultMessage = _infomationView->StartRoutine(
            _infomationView->CreateInfomationResultMessageParam(ids[member], _practiceExecute, nodes[member]));
        co_await _createInfomationResultMessage;
        if (!_isPracticeAnimationStart) co_return;
    }
    _createInfomationResultMessage =
        _infomationView->StartRoutine(_infomationView->CreateInfomationResultMessageUserParam(_practiceExecute));
    co_await _createInfomationResultMessage;
}

// Reached from the animation's event or from the fallback counter. The Wait mode makes later
// script-wait-start events harmless, and the flag releases the loop in StartParacticeAnimation.
void PracticeRunView::StartWaitLoop() {
    _rootPractice->Play(MemberCount() - 1, _rootPractice->PlayTimes(), WaitStartLabel, End);
    _rootPractice->SetRate(1);
    _practiceAnimationMode = Mode::Wait;
    _isPracticeAnimationWaitStart = true;
}

void PracticeRunView::PlayPractice(const std::string& from, const std::string& to) {
    _rootPractice->Play(MemberCount() - 1, _rootPractice->PlayTimes(), from, to);
}

// The animation steers itself through named events, from the practice as well as the cut-in
// player. At each script-practice-end the practice part plays again while pictures are loading or
// a cut-in runs; after that it goes on to its closing part.
void PracticeRunView::UserDataCallBack(const AnimationEvent& data) {
    // The cut-in player outlives a practice, while _rootPractice is null between practices.
    if (!_rootPractice) return;
    const std::string& text = data.name;
    if (text == "script-practice-start") {
        PlayPractice(PracticeStartLabel, PracticeEndLabel);
    } else if (text == "script-practice-end") {
        if (!_isPracticeLoadEnd || _isPracticeCutInAnimationStart || _practiceAnimationMode == Mode::End) {
            PlayPractice(PracticeStartLabel, PracticeEndLabel);
        } else {
            PlayPractice(PracticeEndLabel, End);
            _practiceAnimationMode = Mode::End;
        }
    } else if (text == "script-wait-start" && _practiceAnimationMode != Mode::Wait) {
        StartWaitLoop();
    } else if (_practiceExecute && _practiceExecute->IsSuccess() && text == "script-cutin") {
        // While set, the flag makes LateStep advance the cut-in, keeps the practice part looping
        // and holds back further state messages.
        _isPracticeCutInAnimationStart = true;
        _rootCutIn->GetNode().SetActive(true);
        // Over the practice, which may have been made after it.
        _rootCutIn->GetNode().SetAsLastSibling();
        _rootCutIn->Play(MemberCount() - 1, 1);
    } else if (_practiceExecute && _practiceExecute->IsSuccess() && text == "script-cutinend") {
        _isPracticeCutInAnimationStart = false;
        _rootCutIn->GetNode().SetActive(false);
    } else if (text == "play-se") {
        StartRoutine(Core::AudioAssetManager::Instance()->LoadSE(data.number, true));
    } else if (text == "play-voice" && !_charaList.empty()) {
        // The animation names the line; the voice is that of the first member who practises.
        const int voice = _charaList.front()->CharaId() * VoiceLineUnit + data.number;
        // Member 12 with line number 34 loads voice 12000034.
        StartRoutine(Core::AudioAssetManager::Instance()->LoadVOICE(voice, true));
    }
}

// Writes one state message after another. The cut-in flag is read after the first message, so a
// cut-in that began meanwhile gets its own message, once, before the loop waits for its end.
Routine PracticeRunView::LoopCreateInfomationStateMessage() {
    while (_isPracticeAnimationStart && !_isPracticeAnimationWaitStart) {
        const int64_t frame = Time::Frame();
        co_await _infomationView->StartRoutine(_infomationView->CreateInfomationStateMessage(
            _practiceMesssageData, static_cast<int>(_practiceState), _charaList, false));
        if (_isPracticeCutInAnimationStart) {
            co_await _infomationView->StartRoutine(_infomationView->CreateInfomationStateMessage(
                _practiceMesssageData, static_cast<int>(_practiceState), _charaList, true));
            co_await While([this] { return _isPracticeCutInAnimationStart; });
        }
        // A message that could not be shown, its view hidden, took no time: the next waits for the next frame.
        if (Time::Frame() == frame) co_await NextFrame();
    }
}

// Loads the members' pictures one by one. The result may open only when the counter has reached
// the number of people and _isPracticeLoadEnd is set.
Routine PracticeRunView::LoadCharaBustUp() {
    // Started before the loads, so its half second runs alongside them instead of being added.
    StartRoutine(WaitActivePracticeEndButton());
    _charaBustUpLoadNum = 0;
    const auto& members = _practiceExecute->CharaIdList();
    for (int index = 0; index < static_cast<int>(members.size()); ++index)
        co_await _practiceStatusController->LoadCharaBustUp(index, members[index],
                                                            {this, [this] { ++_charaBustUpLoadNum; }});
    _isPracticeLoadEnd = true;
}

// The end button appears when the last of its conditions is met: loads done after 2 seconds show
// it then, loads done after 0.2 seconds still wait for 0.5. In the tutorial the result state must
// come too.
Routine PracticeRunView::WaitActivePracticeEndButton() {
    co_await Seconds(EndButtonWait);
    if (Store().UserTutorial()->Progress() != TutorialEnd)
        co_await Until([this] { return Scene().TutorialState() == TutorialPracticeState::PracticeResult; });
    co_await Until([this] { return _isPracticeLoadEnd; });
    ChangeTutorialStateFrom({TutorialPracticeState::PracticeResult});
    Buttons().SetActivePracticeEndButton(true);
}

}  // namespace Orvane::View::Practice
