/*
 * Runs a practice from its button to the last notice. OnPracticeSelect checks members and CP and
 * opens the menu; PracticeStart sends the request and starts the ground's move, the loads and the
 * wait for the reply side by side, and these meet in StartParacticeAnimation. The result buttons
 * then lead through OnPracticeResultStart, OnPracticeStatus, OnPracticeOrvane and
 * OnPracticeUserStatus, in that order. _practiceExecute holds the accepted reply until
 * PracticeOrvaneResult drops it. _isPracticePlaying blocks touches from the opening of the menu
 * until the user's result closes, and LateStep moves the animation.
 */
#include "features/practice/run/practice_run_view.h"

#include "assets/pictures.h"

#include "api/soccer_game.h"
#include "assets/bundles/bundle_category.h"
#include "assets/bundles/loaded_asset_bundle.h"
#include "config/define_audio.h"
#include "config/preference_key.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/audio/sounds.h"
#include "core/loading/wait_overlays.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/practice/practice_execute.h"
#include "domain/story/adv.h"
#include "domain/user/user.h"
#include "engine/animation/sprite_player.h"
#include "engine/core/scenes.h"
#include "features/practice/practice_scene.h"
#include "features/practice/results/practice_status_controller.h"
#include "features/practice/results/practice_status_orvane_result_controller.h"
#include "features/practice/results/practice_status_user_controller.h"
#include "features/practice/run/practice_encount_popup_view.h"
#include "features/practice/run/practice_infomation_view.h"
#include "features/practice/run/practice_select_popup_view.h"
#include "features/sdchara/sd_chara_view.h"
#include "foundation/alerts/alert_view_controller.h"
#include "foundation/alerts/error_alert_view_controller.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/preference_store.h"
#include "foundation/threads/thread_task.h"
#include "foundation/title_return.h"
#include "master/master_data_manager.h"
#include "master/tables/practice_tables.h"
#include "ui/dialogs/cp_recovery_popup_window_view.h"
#include "ui/emblems/emblem_notice.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"

namespace Orvane::View::Practice {
namespace {

using AssetBundles::SdAssetBundleManager;
using Core::OrvaneSceneManager;
using Domain::Store;
using State = TutorialPracticeState;

// The first track plays outside a practice. WaitReply swaps it for the second, and
// PracticeOrvaneResult swaps it back.
constexpr int PracticeBgm = 2, PracticeRunBgm = 13, BgmFade = 1000;
constexpr int MaxMembers = 3, NoMembersCp = 999;
// Each button of the result chain appears this many seconds after the step that calls for it, so a
// quick double press does not skip a panel.
constexpr float NextButtonDelay = 0.8f;
// The step of one LateStep call, whatever time has really passed.
constexpr float Frame = 1.0f / 30;

// The practice match against a rival, whose screens lead back here.
void PlayEncounter(int manId) {
    // The rival's id and the preference are stored before the scene is loaded, so the next scene
    // can read them from its start.
    const auto scenes = OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::SoccerGameConfirm_EncounterManId, manId);
    PreferenceStore::SetInt(PreferenceKey::PRACTICE_SOCCER_GAME, 1);
    scenes->LoadScene(SceneName::SoccerGameConfirm, false);
}

}  // namespace

// Both are defined here, where the types behind the owning pointers, such as EmblemNotice, are
// complete.
PracticeRunView::PracticeRunView() = default;
PracticeRunView::~PracticeRunView() = default;

bool PracticeRunView::IsTutorial() const { return Scene().IsTutorial(); }

// Moves the tutorial to Block, but only from one of the listed states. In any other state nothing
// changes, so handlers can call it without asking whether a tutorial runs.
void PracticeRunView::ChangeTutorialStateFrom(std::initializer_list<State> from) {
    if (std::ranges::find(from, Scene().TutorialState()) != from.end()) Scene().SetTutorialState(State::Block);
}

// Must run once before the first practice, with the ground at rest. The view is kept as a plain
// pointer and has to outlive this one.
void PracticeRunView::Init(PracticeView& view) {
    _practiceView = &view;
    _practiceCharaIndex.reserve(MaxMembers);
    _directorRankView->Setup();
    const std::string path = std::string(Master::MasterDataManager::MasterDataPath) + "m_practice_message.tsv";
    // The file is read in the background. A practice started before it is ready waits in
    // StartParacticeAnimation until the parsed messages are set.
    Halvery::LocalFileManager::Instance()->readAsyncFileString(
        path, this, {this, [this](Halvery::ThreadTask& task) {
                         _practiceMesssageData =
                             MakeShared<const Master::MasterPracticeMessage>(task.Result<std::string>());
                     }});
    // The members' parent is a sibling of the background. If it is not found, PlaceBackground
    // moves the background alone.
    _sdCharaParent = _practiceView->BgView()->GetNode().Parent()->FindChild("Ground");
    // PlaceBackground counts from these positions, so taking them during a move would leave the
    // ground displaced after every practice.
    _bgBasePos = _practiceView->BgView()->GetNode().AnchoredPosition();
    if (_sdCharaParent) _sdCharaParentBasePos = _sdCharaParent->AnchoredPosition();
}

// Also true while the bond panel is open outside a practice, since it covers the ground in the
// same way.
bool PracticeRunView::IsPracticePlaying() const { return _isPracticePlaying || _orvaneResultController->IsActive(); }
bool PracticeRunView::IsEncountDisplay() const { return _encountPopupView->IsDisplay(); }
bool PracticeRunView::IsCpRecoveryPopupDisplay() const {
    // The popup is created when CP first runs short, so until then there is nothing to ask.
    return _cpRecoveryPopupWindowView && _cpRecoveryPopupWindowView->IsOpenPopUp();
}
bool PracticeRunView::IsCanNotTouch() const {
    return IsPracticePlaying() || IsEncountDisplay() || IsCpRecoveryPopupDisplay();
}

// The arguments follow the order of _practiceSelectButtons, which is also the order of the numbers
// given to OnPracticeStart.
void PracticeRunView::SetInteractablePracticeKinds(bool shoot, bool dribble, bool pass, bool defense) {
    const std::array kinds{shoot, dribble, pass, defense};
    for (size_t kind = 0; kind < kinds.size(); ++kind) _practiceSelectButtons[kind]->SetInteractable(kinds[kind]);
}

Ref<Node> PracticeRunView::PracticeKindButton(int no) const {
    // Numbers count from 0; anything outside 0 to 3 gives an empty reference, which the caller has
    // to check.
    if (no < 0 || no >= static_cast<int>(_practiceSelectButtons.size())) return {};
    return &_practiceSelectButtons[no]->GetNode();
}

// Shows a rival outside the result chain. The team id is for the display, the man id for the
// match. The other two answers do nothing here: neither rejects the rival on the server, as the
// result chain does.
void PracticeRunView::OfferEncounter(int manId, int enemyTeamId) {
    _encountPopupView->Display(enemyTeamId, {this, [manId] { PlayEncounter(manId); }}, {this, [] {}}, {this, [] {}},
                               false, IsTutorial());
}

// Tapped members.

// The panel of a member touched on the ground shows his costume's picture, as the result panels do.
void PracticeRunView::ShowCharaStatus(int charaId) {
    // The picture is fetched only when another member is touched; a second touch on the same one
    // just fades the panel in.
    if (charaId != _charaStatusPictureId) {
        _charaStatusPictureId = charaId;
        // Stopping the earlier load keeps a late picture from landing on the new member's panel,
        // and clearing the image keeps the old face from showing meanwhile. Without a member or
        // costume the image stays empty.
        _charaStatusPicture.Stop();
        _charaStatusView->SetCharaBustUpImage(nullptr);
        const auto chara = Store().CharaList()->GetChara(charaId);
        if (const auto costume = chara ? chara->Costume() : nullptr) {
            _charaStatusPicture = Core::Pictures::ShowCharaCostume(_charaStatusView->CharaImage(), charaId,
                                                                   costume->Month(), costume->No());
        }
    }
    _charaStatusView->ShowFadeView(charaId, nullptr);
}
void PracticeRunView::HideCharaStatus() { _charaStatusView->HideFadeView(); }
bool PracticeRunView::IsShowCharaStatus() const { return _charaStatusView->IsShow(); }

// Moves the open panel to the other side when it overlaps the given screen area. It changes side
// once and does not test the new place; the side is kept for the next showing.
void PracticeRunView::KeepCharaStatusClearOf(const Rect& onScreen) {
    Node& panel = _charaStatusView->GetNode();
    if (!IsShowCharaStatus() || LocalToScreen(panel).Bounds(panel.LocalRect()).Intersection(onScreen).IsEmpty()) return;
    _isCharaStatusOnTheRight = !_isCharaStatusOnTheRight;
    PlaceCharaStatus();
}

// The practice button.

void PracticeRunView::OnPracticeSelect() {
    // Ends in one of three ways: the menu, the CP recovery popup, or a notice that too many
    // members stand in the area. Two members with 1 CP lead to the recovery popup; four members
    // lead to the notice whatever the CP.
    const int members = Scene().GetCharaNumInGroundArea();
    const int cp = Store().User()->GetCP();
    if (IsShowCharaStatus()) HideCharaStatus();
    // One to three members need one CP each, so three members need 3.
    const int required = members >= 1 && members <= MaxMembers ? members : NoMembersCp;
    if (members <= MaxMembers && cp >= required) {
        // Set as soon as the menu opens, not when the practice starts, so the ground cannot be
        // touched behind it. OnPracticeSelectCancel takes it back.
        _isPracticePlaying = true;
        // The rank may have changed with the last practice, so it is read again before each
        // showing.
        _directorRankView->Setup();
        _practiceSelectPopUpView->DisplayPopup(IsTutorial(), members);
        ChangeTutorialStateFrom({State::PracticeStartWait});
    } else if (members <= MaxMembers) {
        if (!_cpRecoveryPopupWindowView) {
            _cpRecoveryPopupWindowView = MakeShared<CPRecoveryPopupWindowView>(*this);
            // Spent and recovered CP is shown in the frame's gauges, which are refreshed once the
            // recovery has gone through.
            _cpRecoveryPopupWindowView->SetCallbackUserRecoveryCpAPI(
                {this, [this] { Scene().Frame()->RefreshGauges(); }});
            _cpRecoveryPopupWindowView->SetParent(_popUpParent);
        }
        _cpRecoveryPopupWindowView->Show(true);
    } else {
        _practiceView->ShowPracticeAreatPopUp(fmt::format(
            "{}人以上は同時に練習できません。\n\n練習が可能なのは1～{}人までです。", MaxMembers + 1, MaxMembers));
    }
}

// Nothing has been sent yet, so closing the popup and freeing the touches is all there is to undo.
void PracticeRunView::OnPracticeSelectCancel() {
    _practiceSelectPopUpView->HidePopUp();
    _isPracticePlaying = false;
}

void PracticeRunView::OnPracticeStart(int no) {
    constexpr std::array Kinds{PracticeStatus::Shoot, PracticeStatus::Dribble, PracticeStatus::Pass,
                               PracticeStatus::Defense};
    // The number is the button's index: 0 shoot, 1 dribble, 2 pass, 3 defense. Any other value
    // falls back to shoot.
    _practiceState = no >= 0 && no < 4 ? Kinds[no] : PracticeStatus::Shoot;
    _practiceSelectPopUpView->HidePopUp();
    PracticeStart(_practiceState);
    ChangeTutorialStateFrom({State::PracticeSelectShootWait, State::PracticeSelectDefenseWait});
}

void PracticeRunView::PracticeStart(PracticeStatus state) {
    Buttons().SetActivePracticeButton(false);
    const auto members = Scene().GetCharaIdArrayInGroundArea();
    if (!members) return;
    // The slots are kept for the whole practice: textures, ids and the match with the reply are
    // all read from this copy.
    _practiceCharaViewArray = *members;
    _hasPracticeCharaViewArray = true;
    PlaySE(DefineSE::CONFIRM);
    _charaList.clear();

    // The request takes three ids with 0 for an empty slot, while _sentCharaIds lists the real
    // ones only. Views 7, none, 9 send 7, 0, 9 and keep 7, 9, against which AcceptReply checks the
    // reply.
    std::array<int, MaxMembers> ids{};
    _sentCharaIds.clear();
    for (size_t slot = 0; slot < ids.size(); ++slot) {
        ids[slot] = _practiceCharaViewArray[slot] ? _practiceCharaViewArray[slot]->CharaId() : 0;
        if (ids[slot] != 0) _sentCharaIds.push_back(ids[slot]);
    }
    // A holder left from an earlier practice would answer at once with its old reply.
    Domain::GlobalPracticeExecute::DestroyInstance();
    Domain::GlobalPracticeExecute::CreateInstance()->RequestPracticeExecute2API(ids[0], ids[1], ids[2],
                                                                                static_cast<int>(state));
    // Fetched with the first practice, so that the ground's own downloads come first.
    StartRoutine(LoadPracriceCutInAssetBundle());
    // Ends by starting the animation routine, which then waits for whatever WaitReply and the
    // loads have not delivered yet.
    StartRoutine(BgMove());
    StartRoutine(WaitReply());
    Scene().HideUserCpAndSStar(false);
    Scene().HideSupportIcon();
    // Stays up until StartParacticeAnimation has the members' pictures.
    _dataLoadingViewController = Core::DataLoadingViewController::Show();
}

// Asks the holder once a frame whether the reply is in, then checks it and starts the animation's
// load. The practice texture is loaded alongside, so the wait for the server is not lost time.
Routine PracticeRunView::WaitReply() {
    const auto audio = Halvery::AudioManager::Instance();
    // The fade is set before the stop it applies to.
    audio->SetFadeOutBGM(PracticeBgm, BgmFade);
    audio->StopBGM(PracticeBgm);
    StartRoutine(LoadPracriceTextureAssetBundle());
    // Counts frames, not seconds. When it runs out the player is taken to the clubroom and nothing
    // further of the practice is started.
    int timeOut = ReplyTimeOut;
    const auto holder = Domain::GlobalPracticeExecute::Instance();
    while (!holder->IsEndAPI()) {
        if (--timeOut <= 0) {
            Scenes::Load(SceneName::Clubroom);
            co_return;
        }
        co_await NextFrame();
    }
    co_await Until([this] { return static_cast<bool>(_practiceTexture); });
    _practiceExecute = holder->PracticeResultData();
    // Checked before the animation is loaded, because that load pairs the reply's ids with the
    // ground slots.
    if (!AcceptReply()) co_return;
    StartRoutine(LoadPracriceAssetBundle());
    audio->PlayBGM(PracticeRunBgm);
}

// A reply counts only if it is for the members that were sent. Otherwise both the reply and its
// holder are dropped and the only way on is back to the title.
bool PracticeRunView::AcceptReply() {
    if (_practiceExecute->IsForMembers(_sentCharaIds)) return true;
    _practiceExecute = nullptr;
    Domain::GlobalPracticeExecute::DestroyInstance();
    AlertViewController::Show(
        "エラー", "練習の結果を受け取れませんでした。\nタイトルに戻ります。",
        AlertViewOptions{.okButtonTitle = "OK",
                         .okButtonDelegate = {Owner::None(), [] { Runtime::Service<TitleReturn>().ReturnToTitle(); }}});
    return false;
}

// The chain of result panels.

void PracticeRunView::OnPracticeResultStart() {
    // Ignored until the pictures are loaded and counted. The last condition also swallows a second
    // press, since the first one clears the flag just below.
    if (!_isPracticeLoadEnd || _charaBustUpLoadNum < _practiceExecute->NumberPeople() || !_isPracticeAnimationStart)
        return;
    Halvery::AudioManager::Instance()->StopAllSE();
    PlaySE(DefineSE::CONFIRM);
    // Clearing the flag stops LateStep from advancing and lets the message loop and
    // StartParacticeAnimation run out at their next test.
    _isPracticeAnimationStart = false;
    _rootPractice->Stop();
    _practiceStatusController->ShowView(_practiceExecute->CharaIdList(), _practiceExecute);
    // The player may press before the log is complete, so the message being written is stopped
    // before its view is hidden.
    _createInfomationResultMessage.Stop();
    _createInfomationResultMessage = {};
    _infomationView->SetActive(false);
    Buttons().SetActivePracticeEndButton(false);
    Buttons().SetActiveStatusButton(true, NextButtonDelay);
    _practiceMaskGroup->SetActive(false);
    ChangeTutorialStateFrom({State::PracticeResult});
    Scene().ShowSupportIconOnButton();
}

void PracticeRunView::OnPracticeStatus() {
    PlaySE(DefineSE::CONFIRM);
    // Called at this step, in OnPracticeOrvane and in EndPracticeUserStatus, so within one
    // practice UpdateGlobal must stand being repeated.
    _practiceExecute->UpdateGlobal();
    _infomationView->SetActive(false);
    _practiceStatusController->HideView();
    Buttons().SetActiveStatusButton(false, 0);
    Buttons().SetActiveOrvaneButton(true, NextButtonDelay);
    // From here the panel is active during a practice, which is how OnPracticeMemberOrvaneStatus
    // knows that its button means the next step.
    _orvaneResultController->Display(_practiceExecute, this, true, NextButtonDelay);
    _statusOrvanePopUpView->UpdateView(_practiceExecute, _practiceExecute->CharaIdList());
}

// Reached from the screen's button or, through OnPracticeMemberOrvaneStatus, from the panel's own.
void PracticeRunView::OnPracticeOrvane() {
    PlaySE(DefineSE::CONFIRM);
    _practiceExecute->UpdateGlobal();
    _infomationView->SetActive(false);
    _orvaneResultController->Hide();
    Buttons().SetActiveOrvaneButton(false, 0);
    Buttons().SetActiveStatusUserButton(true, NextButtonDelay);
    _practiceStatusUserController->ShowView(_practiceExecute);
}

void PracticeRunView::OnPracticeUserStatus() {
    PlaySE(DefineSE::CONFIRM);
    // While a level-up is still being shown a press only makes its sound; the chain closes once
    // the controller reports its end.
    if (!_practiceStatusUserController->IsUserLvUp() || _practiceStatusUserController->IsEnd()) EndPracticeUserStatus();
}

// Clears what the next practice tests. A leftover _isPracticeLoadEnd would bring the end button
// too early, and a leftover _isPracticeAnimationWaitStart would skip the wait for the practice
// part.
void PracticeRunView::EndPracticeUserStatus() {
    _practiceStatusUserController->HideView();
    Scene().HideSupportIcon();
    _isPracticePlaying = false;
    _isPracticeLoadEnd = false;
    _isPracticeCutInAnimationStart = false;
    _isPracticeAnimationWaitStart = false;
    // Runs while the notices below are shown; at its end the practice button returns.
    StartRoutine(BgReturn());
    Buttons().SetActiveStatusUserButton(false, 0);
    if (_rootPractice) _rootPractice->GetNode().SetActive(false);
    // The player itself stays in _rootPracticeDic for reuse. The null makes the next
    // StartParacticeAnimation wait for its own animation.
    _rootPractice = nullptr;
    _practiceAnimationMode = PracticeAnimationMode::None;
    // Has to come before PracticeOrvaneResult, which gives up _practiceExecute.
    _practiceExecute->UpdateGlobal();
    StartRoutine(PracticeOrvaneResult());
}

// Shows what follows a practice one at a time: newly opened bonds, emblems, a rival, then a story.
// Only after these are the practice's data dropped and the usual music and gauges restored.
Routine PracticeRunView::PracticeOrvaneResult() {
    // Kept here: the bond-map button of the notice may drop the holder meanwhile.
    const Shared<Domain::PracticeExecute> practice = _practiceExecute;
    ChangeTutorialStateFrom({State::PracticeTop});
    co_await ShowOrvaneMapNotice(practice->OrvaneMapCharas(), practice->OrvaneMapCostumes(), practice->IsEncount());
    co_await ShowEmblemNotice();
    const auto scenes = OrvaneSceneManager::Instance();
    if (practice->IsEncount()) {
        // The list is brought up to date before the popup opens, so a rejection finds the rival in
        // it.
        Store().EncounterList()->UpdateEncounters(practice->Encounters());
        const auto encounter = practice->Encounter();
        enum class Choice { None, Made, Reject };
        // Shared, because the popup's callbacks and the wait below all hold it. Playing and
        // postponing both count as Made; only Reject sends a request.
        const auto choice = MakeShared<Choice>(Choice::None);
        _encountPopupView->Display(encounter.encounterEnemyId,
                                   {this,
                                    [choice, manId = encounter.manId] {
                                        PlayEncounter(manId);
                                        *choice = Choice::Made;
                                    }},
                                   {this, [choice] { *choice = Choice::Made; }},
                                   {this, [choice] { *choice = Choice::Reject; }}, practice->IsEncountMax(),
                                   IsTutorial());
        co_await Until([choice] { return *choice != Choice::None; });
        if (*choice == Choice::Reject) co_await RejectEncounter(encounter.manId);
    }
    // The story wins over an accepted rival: its switch comes last.
    if (practice->IsSuccess()) {
        if (const auto scenarioId = practice->GetScenarioId()) {
            const auto adv = Store().Adv();
            adv->Reset();
            adv->SetAdvId(*scenarioId);
            adv->SetNextSceneName(SceneName::Practice);
            scenes->LoadScene(SceneName::Adv, false);
        }
    }
    _practiceExecute = nullptr;
    // With a bond map about to open, the holder is kept. The notice's button or the next
    // PracticeStart drops it.
    if (!(practice->IsSuccess() && practice->IsOrvaneMapAutoOpen())) Domain::GlobalPracticeExecute::DestroyInstance();
    _practiceCharaViewArray = {};
    _hasPracticeCharaViewArray = false;
    _charaList.clear();
    // The counterpart of the hiding in PracticeStart.
    Scene().HideUserCpAndSStar(true);
    Scene().UpdateSoccerGameEncounter();
    const auto audio = Halvery::AudioManager::Instance();
    audio->StopBGM(PracticeRunBgm);
    audio->SetFadeInBGM(PracticeBgm, BgmFade);
    audio->PlayBGM(PracticeBgm);
}

// The rival leaves the local list in the reply handler, by the id the server returns, so the list
// does not run ahead of the server.
Routine PracticeRunView::RejectEncounter(int manId) {
    co_await WebAPI::Send<WebAPI::SoccerGameEncounterRejectAPI>(
        {.manId = manId}, [](const WebAPI::SoccerGameEncounterRejectAPIResponse& reply) {
            Store().EncounterList()->Reject(reply.rejectManId);
        });
}

Routine PracticeRunView::ShowOrvaneMapNotice(std::vector<WebAPI::OrvaneMapCharaResponse> charaResponses,
                                             std::vector<WebAPI::OrvaneMapCostumeResponse> costumeResponses,
                                             bool isEncount) {
    // With nothing opened, no window is made and the chain goes straight on.
    if (charaResponses.empty() && costumeResponses.empty()) co_return;
    // Made when first needed.
    if (!_orvaneMapAutoOpenPopUpWindow) {
        _orvaneMapAutoOpenPopUpWindow = _popUpParent->Create<OrvaneMapAutoOpenPopUpWindow>("OrvaneMapAutoOpen");
        _orvaneMapAutoOpenPopUpWindow->Init();
    }
    OrvaneMapAutoOpenPopUpWindow& popUp = *_orvaneMapAutoOpenPopUpWindow;
    popUp.Init();
    // Leaving for the bond map drops the practice's holders, which the story after it no longer needs.
    popUp.SetOnClickOrvaneMapButtonCallback({this, [] { Domain::GlobalPracticeExecute::DestroyInstance(); }});
    popUp.CreateOrvaneMapChara(charaResponses);
    popUp.CreateOrvaneMapCostume(costumeResponses);
    if (isEncount) popUp.DisplayEncount();
    // Paired with OnPointerUp after the window has closed. An exit added between the two would
    // leave the view with its pointer held down.
    _practiceView->OnPointerDown();
    popUp.Show();
    co_await While([&popUp] { return popUp.IsShow(); });
    _practiceView->OnPointerUp();
}

// The notice is prepared under the popup parent before it is shown, and the chain goes on once it
// no longer reports itself as showing.
Routine PracticeRunView::ShowEmblemNotice() {
    _emblemNotice->SetNoticeEmblemClubroom();
    _emblemNotice->Prep(_popUpParent);
    _emblemNotice->Show();
    co_await While([this] { return _emblemNotice->IsNotice(); });
}

// The bonds of the members in the ground area, shown and hidden by turns.
void PracticeRunView::OnPracticeMemberOrvaneStatus() {
    // During a practice the open panel is a result panel, so the press moves the chain on instead
    // of closing it.
    if (_isPracticePlaying && _orvaneResultController->IsActive()) return OnPracticeOrvane();
    const int members = Scene().GetCharaNumInGroundArea();
    if (members > MaxMembers) {
        _practiceView->ShowPracticeAreatPopUp(fmt::format(
            "{}人以上はオルヴァネ値の確認はできません。\n\nオルヴァネ値の確認は練習が可能な1～{}人までです。",
            MaxMembers + 1, MaxMembers));
        return;
    }
    // A missing controller is treated like an empty ground and ends in the same notice.
    const auto views =
        Scene().SdController() ? Scene().SdController()->GetCharaViewArrayInGroundArea(false) : std::nullopt;
    if (!views) {
        _practiceView->ShowPracticeAreatPopUp(
            "グラウンドに部員が居ません。\n部員をグラウンドに移動させてください。\n\nオルヴァネ値の確認は\nグラウンドに"
            "居る部"
            "員のみ確認できます。");
        return;
    }
    // The second press closes the panel.
    if (_orvaneResultController->IsActive()) return _orvaneResultController->Hide();
    std::vector<int> ids;
    // Empty slots stay in the list as 0, so each id keeps its place: views 7, none, 9 give 7, 0,
    // 9.
    for (const auto& view : *views) ids.push_back(view ? view->CharaId() : 0);
    _orvaneResultController->Display(std::move(ids), this, true, 0);
}

namespace {

// The animation of some variations is drawn mirrored as a whole; the members' shirt numbers still read the right
// way round.
void TurnNumbersForward(Node& node) {
    // Walks the whole tree but does not go below a Number node.
    for (Node& child : node.Children()) {
        if (child.Name() == "Number") {
            // Measured on the parent, so the flip set in an earlier frame does not affect the
            // test. If the parent maps x 1 to -1 and 0 to 0, it is mirrored, and a scale of -1 on
            // the number cancels that. Two mirrored ancestors cancel each other and give 1.
            const Affine parent = node.ToWorld();
            const bool isMirrored = (parent * Vec2(1, 0)).x < (parent * Vec2(0, 0)).x;
            child.SetLocalScale({isMirrored ? -1.0f : 1.0f, 1, 1});
        } else {
            TurnNumbersForward(child);
        }
    }
}

}  // namespace

// Drives both manual players by the fixed step while the practice runs; once OnPracticeResultStart
// clears the flag the picture stays as it is.
void PracticeRunView::LateStep() {
    if (_isPracticeAnimationStart && _rootPractice) {
        _rootPractice->Advance(Frame);
        // After Advance, so that the mirroring is read from this frame's pose.
        TurnNumbersForward(_rootPractice->GetNode());
        // Tested after the practice has advanced: an event raised there can start the cut-in,
        // which then takes its first step in the same call.
        if (_isPracticeCutInAnimationStart && _rootCutIn) _rootCutIn->Advance(Frame);
    }
}

}  // namespace Orvane::View::Practice
