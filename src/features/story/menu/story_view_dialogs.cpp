/*
 * Starts episodes and opens chapters by way of their dialogs. A tapped episode passes the checks
 * in StartingEpisode, then goes to StartStory at once or after the replay dialog. A locked
 * chapter's dialog lists its keys and sends the opening request. The dialogs are shared by all
 * rows, so their fixed texts are set once in InitializeDialogs, while the actions that depend on
 * the row are set again before each showing.
 */
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/story/event_story.h"
#include "domain/story/scenario.h"
#include "domain/story/story.h"
#include "domain/story/story_user.h"
#include "domain/user/user.h"
#include "features/story/menu/story_dialogs.h"
#include "features/story/menu/story_requests.h"
#include "features/story/menu/story_select_view.h"
#include "features/story/menu/story_view.h"
#include "master/tables/item_tables.h"
#include "ui/dialogs/cp_recovery_popup_window_view.h"
#include "ui/frame/header_gauges.h"
#include "ui/match/soccer_start.h"

namespace Orvane::View::Clubroom {
namespace {

using Domain::Store;

// The arguments are handed over before LoadScene, so that they are in place when the map starts.
void GoToCostumeMap(int charaId, int costumeId) {
    constexpr int CostumeMapState = 2;
    const auto scenes = Core::OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::OrvaneMap_SceneState, CostumeMapState);
    scenes->AddSceneArg(SceneArg::OrvaneMap_CostumeCharaId, charaId);
    scenes->AddSceneArg(SceneArg::OrvaneMap_CostumeCostumeId, costumeId);
    PlaySE(DefineSE::CONFIRM);
    scenes->LoadScene(SceneName::OrvaneMap);
}

// Gives a callback bound to the window itself, which closes it and does nothing else.
Callback<> Closing(Ref<PopUpWindow> window) {
    return {window, [window] { window->UpdatePopUp(false); }};
}

}  // namespace

void StoryView::InitializeDialogs() {
    ScenarioSkipPopUpWindowView& replay = *_scenarioSkipPopUpWindow;
    replay.Initialize();
    replay.SetWindowText("シナリオを再生しますか？");
    replay.SetFalseButtonText("スキップする");
    replay.SetTrueButtonText("再生する");
    replay.SetReturnButtonText("閉じる");
    replay.SetReturnButtonCallback(Closing(replay));

    ChapterKeyPopUpWindowView& keys = *_chapterKeyPopUpWindow;
    keys.Initialize();
    keys.SetCloseButtonText("戻る");
    keys.SetFalseButtonText("戻る");
    keys.SetTrueButtonText("ストーリー開放");
    keys.SetCloseOnClickCallback(Closing(keys));
    keys.SetFalseOnClickCallback(Closing(keys));
}

void StoryView::OnButtonEpisode(int id) {
    PlaySE(DefineSE::CONFIRM);
    // A negative EpisodeId means that there is no such episode to start.
    if (const auto episode = _story->GetEpisode(id); episode->EpisodeId() >= 0)
        StartingEpisode(episode->StoryId(), episode->ConsumeCp(), episode->StartScenarioId(), _soccerStart);
}

void StoryView::OnButtonEventEpisode(int id) {
    if (const auto episode = _eventStory->GetEpisode(id); episode->EpisodeId() >= 0)
        StartingEpisode(episode->EventStoryId(), episode->ConsumeCp(), episode->StartScenarioId(), _eventSoccerStart);
}

void StoryView::StartingEpisode(int storyId, int consumeCp, int scenarioId, Shared<MatchStarter> starter) {
    // A lesson under way would lead the story's switch back to itself, after its cost was paid.
    if (!Core::OrvaneSceneManager::IsShownWhenAsked(SceneName::Adv)) return;
    // A cost equal to the user's CP is enough: with 10 CP a cost of 10 passes and 11 opens the
    // recovery window.
    if (Store().User()->GetCP() < consumeCp) return OpenRecoveryWindow();
    // A scenario that has not been read starts without a question; the dialog is only for a
    // replay.
    if (!Store().ScenarioList()->IsRead(scenarioId)) return StartStory(storyId);

    // The values are captured by copy, because the tap comes after this method has returned. The
    // callback is replaced for each episode, so the dialog starts the one tapped last.
    _scenarioSkipPopUpWindow->SetTrueOnClickCallback({this, [=, this] {
                                                          starter->ReadScenario();
                                                          _scenarioSkipPopUpWindow->UpdatePopUp(false);
                                                          StartStory(storyId);
                                                      }});
    // Leaves the user to replay or to close; the skip button has a text but is not offered here.
    _scenarioSkipPopUpWindow->SetFalseButtonActive(false);
    _scenarioSkipPopUpWindow->UpdatePopUp(true);
}

// The current story has to be set before the request, which carries no story id of its own and
// starts whatever StoryUser holds.
void StoryView::StartStory(int storyId) {
    Core::Loading::Instance()->Show(0);
    Store().StoryUser()->UpdateNowStoryId(storyId);
    _storyScenario->RequestStoryScenarioAPI(0);
}

void StoryView::OpenRecoveryWindow() {
    // Created at the first need and kept for later ones. Its parent is the menu's parent, so it is
    // not held within the menu's own node.
    if (!_cpRecoveryPopupWindowView) {
        _cpRecoveryPopupWindowView = MakeShared<CPRecoveryPopupWindowView>(*this);
        _cpRecoveryPopupWindowView->SetCallbackUserRecoveryCpAPI({this, RefreshHeaderGauges});
        _cpRecoveryPopupWindowView->SetParent(GetNode().Parent());
    }
    _cpRecoveryPopupWindowView->Show(true);
}

void StoryView::CallBackChapterKey(int partId, int chapterId, Ref<StorySelectView> row) {
    // The window is shared between chapters, so it is reset before this chapter's keys are put in.
    _chapterKeyPopUpWindow->ResetActive();
    bool holdsAll = true;
    // The order of the conditions matters: the count rises only for a key of this chapter, so keys
    // at places 5 and 8 of the table get fields 1 and 2. The loop does not stop at a missing key,
    // because IsOpenOfChapterKey also fills the field and each key must be shown. Without any
    // matching key, holdsAll stays true.
    for (int count = 0; const auto& key : Domain::Tables().MasterKeyItem()->GetList())
        if (key->part == partId && key->chapter == chapterId && !IsOpenOfChapterKey(*key, ++count)) holdsAll = false;
    _chapterKeyPopUpWindow->SetButtonOne(!holdsAll);

    // Set again for each chapter, so that a success takes the key off the row that was tapped. The
    // window stays open until then.
    _storyChapterKeyOpen->SetCallback({this, [this, row] {
                                           row->SetKeyActive(false);
                                           _chapterKeyPopUpWindow->UpdatePopUp(false);
                                           PlaySE(DefineSE::GET_POST);
                                       }});
    _chapterKeyPopUpWindow->SetTrueOnClickCallback(
        {this, [=, this] { _storyChapterKeyOpen->RequestStoryChapterKeyOpenAPI(partId, chapterId); }});
    _chapterKeyPopUpWindow->UpdatePopUp(true);
}

bool StoryView::IsOpenOfChapterKey(const Master::MasterKeyItemRecord& key, int fieldNumber) {
    ChapterKeyPopUpWindowView& window = *_chapterKeyPopUpWindow;
    // One piece is enough, whatever the number held.
    const bool isHeld = Store().KeyItemList()->GetNum(key.item_id) > 0;
    const char* state = isHeld ? "<color='yellow'>取得済み</color>" : "<color='red'>未取得</color>";
    window.SetTextHeader(fieldNumber, fmt::format("{} : {}", key.name, state));
    // Only a missing key gets its conditions and a button to the costume that it is tied to. The
    // ids are copied into the callback, so it does not depend on the record.
    if (!isHeld) {
        window.SetButtonActionField(fieldNumber, {this, std::bind_front(GoToCostumeMap, key.chara_id, key.costume_id)});
        window.SetTextField(fieldNumber, key.conditions);
    }
    window.SetKeyItemImage(fieldNumber, key.item_id);
    return isHeld;
}

}  // namespace Orvane::View::Clubroom
