/*
 * Plays one scenario from loading to the report that it was read. Start takes the id from the
 * store and StartAdvScript prepares script and stage; from then on OnUpdate and the menu buttons
 * drive AdvController, with the AdvScriptState flags shared between them. _phase keeps the order:
 * touches and buttons count only while Playing, and Finish moves on to Ending. Then the reading is
 * reported, the tutorial moved on, and the scene left or given over to the manga.
 */
#include "features/story/player/adv_scene.h"

#include "api/account.h"
#include "api/story.h"
#include "base/strings.h"
#include "config/preference_key.h"
#include "core/advertise/advertise.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/adv.h"
#include "domain/story/cg.h"
#include "domain/story/scenario.h"
#include "domain/user/account.h"
#include "engine/widgets/camera.h"
#include "features/story/player/adv_chara_group_controller.h"
#include "features/story/player/adv_data_load.h"
#include "features/story/player/adv_menus.h"
#include "features/story/player/adv_scenery.h"
#include "features/story/player/adv_script_state.h"
#include "features/story/player/adv_soccer_load.h"
#include "foundation/preference_store.h"
#include "foundation/touch/touch_manager.h"
#include "master/tables/user_tables.h"

namespace Orvane::Scene {
namespace {

using namespace View::Adv;
using namespace AdvScriptState;
using enum StateFlg;
using Core::Loading;
using Core::OrvaneSceneManager;
using Domain::Store;

constexpr float OverlayFadeSeconds = 0.5f;

// Decides whether the choice taken is sent with the report, and whether a scenario counts as
// exhausted before all its choices have been tried.
bool ReportsChoices(int scenarioId) {
    return Domain::ScenarioId(scenarioId).ScnearioType() == Domain::ScenarioId::Promotion;
}

Routine ReportReading(WebAPI::ScenarioReadAPIRequest request) {
    co_await WebAPI::Send<WebAPI::ScenarioReadAPI>(request, [id = request.scenarioId](const auto& reply) {
        Store().ScenarioList()->UpdateScenarios(reply.scenarios);
        Store().CGList()->UpdateCGs(reply.releaseCGIds);
        if (ReportsChoices(id))
            OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::Practice_GeneralComentReward, reply.selectRewardFlag);
    });
}

Routine RequestTutorialUpdateAPI(int progress) {
    co_await WebAPI::Send<WebAPI::TutorialUpdateAPI>({.progress = progress}, [progress](const auto& reply) {
        Store().UpdateUserTutorial(reply.tutorial);
        // The tutorial is updated for every step sent, but only the opening is also tracked as an
        // event.
        if (progress != TutorialProgress::Opening) return;
        AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, "tutorial_scenario_op_1", 1);
    });
}

}  // namespace

Routine AdvScene::Start() {
    Loading::Instance()->Show(0);
    co_await Initialize();
    co_await NextFrame();
    _advId = Store().Adv()->AdvId();
    // Without a scenario there is nothing to read, so the saved id goes too and the scene is left
    // at once.
    if (_advId < 1) {
        PreferenceStore::DeleteKey(PreferenceKey::READING_SCENARIO_ID);
        co_return LeaveScene();
    }
    // After a kill, the title finds this and offers the scenario again.
    PreferenceStore::SetInt(PreferenceKey::READING_SCENARIO_ID, _advId);
    // Not waited for: the manga loads while the story is read, and RequestScenarioReadAPI looks at
    // the end whether a load was started.
    if (const auto match = Domain::Tables().MasterSoccerMangaData()->Find(_advId))
        _advSoccerLoad->StartRoutine(_advSoccerLoad->LoadStart(match));
    co_await StartAdvScript(_advId);
}

Routine AdvScene::StartAdvScript(int scriptNo) {
    _advDataLoad = MakeShared<AdvDataLoad>(this);
    _advDataLoad->HoldStartOf(this);
    // The stage makes its views while the story loads, and is waited for before the first page.
    const RoutineHandle stage = StartRoutine(_charaGroupController->Init());
    co_await _advDataLoad->StartDataLoad(scriptNo);
    _advController->parseAdvScript(_advDataLoad->Script());
    // Needs the parsed script, as the number of choices is counted from it. The exit button is
    // offered only when the scenario has nothing new left to report.
    _buttonGroupController->SetActiveExitButton(IsExhausted(_advController->SelectNum()));
    // SetEmotionImage reaches only the views that exist, so all of them have to be made by now.
    co_await stage;
    _charaGroupController->SetEmotionImage(_advDataLoad->emotionTexture);
    _effectGroupController->SetImage(_advDataLoad->effectTexture);

    // The first page starts while the loading cover is still up; touches are not taken until the
    // phase is Playing and the cover has faded.
    ExeAdvScript();
    Halvery::TouchManager::CreateInstance();
    _phase = Phase::Playing;
    Loading::Instance()->Hide(OverlayFadeSeconds);
}

void AdvScene::OnUpdate() {
    if (_phase != Phase::Playing || Loading::Instance()->IsFade()) return;
    // While the window is hidden the flag is kept, so auto mode goes on once the window is back.
    // It is cleared before the page turns, so one AutoNext turns one page.
    if (IsStateFlg(AutoNext) && !IsStateFlg(WindowHide)) {
        SubStateFlg(AutoNext);
        if (EndAdvScript()) return;
        // A script that turns auto mode on is not the reader asking to stop skipping.
        if (!IsStateFlg(SkipMode)) ExeAdvScript();
    }
    if (Halvery::TouchManager::Instance()->GetTouchInfo() == Halvery::TouchInfo::Ended) OnTouch();
    _buttonGroupController->ShowModes(IsStateFlg(AutoMode), IsStateFlg(SkipMode));
}

void AdvScene::OnTouch() {
    // A button press clears the flag, so the next touch end is swallowed here and sets it again.
    // Otherwise one tap on a button would turn the page as well.
    if (!std::exchange(_isTouchEnabled, true)) return;
    // Unhiding the window or scrolling the log must not end the story, even on its last page.
    if (IsStateFlg(WindowHide)) return _advController->ForceExeAdvScript(AdvCommand::WindowOn);
    // EndAdvScript finishes the story as a side effect, so its place matters: after the log test,
    // and before TouchInvalid, which blocks page turns but not the end.
    if (_logGroupController->IsActiveAndEnabled() || EndAdvScript() || IsStateFlg(TouchInvalid)) return;
    if (IsStateFlg(AutoMode)) return _advController->ForceExeAdvScript(AdvCommand::AutoEnd);
    ExeAdvScript();
}

void AdvScene::OnButton(AdvButton type) {
    if (_phase != Phase::Playing) return;
    _isTouchEnabled = false;
    if (IsStateFlg(WindowHide)) return _advController->ForceExeAdvScript(AdvCommand::WindowOn);
    // While skipping, the log, window and auto buttons only stop the skip. Skip does its own
    // switching in PressButton, and Exit leaves SkipMode set so that the report can tell the story
    // was ended while skipping.
    if (type == AdvButton::Skip || type == AdvButton::Exit || !StopSkipMode()) PressButton(type);
}

void AdvScene::PressButton(AdvButton type) {
    switch (type) {
        case AdvButton::Log:
            // TouchInvalid is a toggle, so opening the log blocks page turns behind it.
            _advController->ForceExeAdvScript(AdvCommand::TouchInvalid);
            return _logGroupController->DisplayHideLog();
        case AdvButton::WindowOff: return _advController->ForceExeAdvScript(AdvCommand::WindowOff);
        case AdvButton::Auto:
            return _advController->ForceExeAdvScript(IsStateFlg(AutoMode) ? AdvCommand::AutoEnd : AdvCommand::Auto);
        case AdvButton::Skip:
            // Counts each press, including one that stops the skipping.
            ++_skipCnt;
            if (IsStateFlg(AutoMode)) _advController->ForceExeAdvScript(AdvCommand::AutoEnd);
            // StopSkipMode returns false only if no skip was running, so the button starts and
            // stops by turns.
            if (!StopSkipMode()) StartRoutine(_advController->ExeAdvScriptSkipMode());
            return;
        case AdvButton::Exit: return Finish();
    }
}

// While skipping, a call only stops the skip and runs no page.
void AdvScene::ExeAdvScript() {
    if (!StopSkipMode()) StartRoutine(_advController->ExeAdvScript());
}

bool AdvScene::StopSkipMode() {
    const bool wasSkipping = IsStateFlg(SkipMode);
    SubStateFlg(SkipMode);
    return wasSkipping;
}

int AdvScene::SelectNo() const { return _selectGroupController->SelectNo(); }

// Asks and acts in one: the first call after the script is over runs Finish, and later ones only
// return true because the phase has changed. The skip loop calls it every frame through
// AdvScriptHost.
bool AdvScene::EndAdvScript() {
    if (_phase == Phase::Playing && _advController->IsAdvScriptEnd()) Finish();
    return _phase != Phase::Playing;
}

void AdvScene::Finish() {
    // Set before anything else, so that neither EndAdvScript nor a button can finish the story
    // twice.
    _phase = Phase::Ending;
    Store().Adv()->FinishAdv();
    StartRoutine(RequestScenarioReadAPI());
}

// True if the scenario was read before and, where choices are reported, each of them has been
// taken. With three choices of which 0 and 2 were taken, index 1 makes it false. An unknown
// scenario is never exhausted.
bool AdvScene::IsExhausted(int selectNum) const {
    const auto scenario = Store().ScenarioList()->GetScenario(_advId);
    if (!scenario || scenario->ReadFlag() == 0) return false;
    for (int index = 0; ReportsChoices(_advId) && index < selectNum; ++index)
        if (!scenario->GetSelectedFlag(index)) return false;
    return true;
}

Routine AdvScene::RequestScenarioReadAPI() {
    // Uses the number of choices shown last, which is 0 if the reader left before reaching one.
    if (!IsExhausted(_selectGroupController->SelectNum())) {
        co_await ReportReading({.scenarioId = _advId,
                                .selectIndex = ReportsChoices(_advId) && SelectNo() > 0 ? SelectNo() - 1 : -1,
                                .skipCnt = _skipCnt,
                                .isSkipEnd = IsStateFlg(SkipMode)});
    }
    // Removed only after the report has been waited for, so a kill during the request still lets
    // the title offer the scenario again.
    PreferenceStore::DeleteKey(PreferenceKey::READING_SCENARIO_ID);
    co_await AdvanceTutorial();
    // With a manga under way the scene stays, and only its UI camera is switched off.
    if (!_advSoccerLoad->IsMangaLoadStart()) co_return LeaveScene();
    _advSoccerLoad->MangaStart();
    _uiCamera->SetActive(false);
}

Routine AdvScene::AdvanceTutorial() {
    const int progress = Store().UserTutorial()->Progress();
    // The opening step moves on only after the very scenario its table row names. The row is
    // looked up only in that step, as the first test guards the second.
    const bool isOpening = progress == TutorialProgress::Opening &&
                           _advId == TryParseInt(Domain::Tables().MasterTutorialProgress()->Find(progress)->param);
    if (isOpening || (progress == TutorialProgress::OrvaneMap && Domain::GlobalData::IsNewOrvaneMap()))
        co_await RequestTutorialUpdateAPI(progress);
}

void AdvScene::LeaveScene() { OrvaneSceneManager::Instance()->LoadScene(Store().Adv()->NextSceneName()); }

}  // namespace Orvane::Scene
