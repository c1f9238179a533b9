/*
 * Runs a practice match from the server's start reply to its end, with _gameData as the state that
 * decides each step. Start loads what the match needs and calls UpdateGame, which picks a routine
 * by the current game type: the skill cards, a game or the end. A game reports through
 * SaveGameData, whose NextGame shows the banner and calls UpdateGame again. The views read the
 * match's records from _records, and taps reach ChangeGame through _isStartTouch.
 */
#include "features/minigame/soccer_game_scene.h"

#include "api/soccer_game.h"
#include "assets/pictures.h"
#include "config/define_audio.h"
#include "config/preference_key.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/match/encounter.h"
#include "domain/match/soccer_game_end.h"
#include "engine/widgets/camera.h"
#include "features/manga/soccer_scene.h"
#include "features/manga/soccer_waza_scene.h"
#include "features/minigame/description_text_view.h"
#include "features/minigame/skill_cut_in/soccer_game_skill_cut_in_group_controller.h"
#include "foundation/alerts/alert_view_controller.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/preference_store.h"

namespace Orvane::Scene {
namespace {

using Core::Loading;
using Core::OrvaneSceneManager;
using Domain::Store;
using Domain::Tables;
using Domain::SoccerGame::ResultCleared;
using Domain::SoccerGame::ResultFailed;
using Domain::SoccerGame::ResultNone;
using Halvery::AudioManager;
using Type = Domain::SoccerGame::SoccerGameType;

constexpr int BackgroundId = 60000;
constexpr int Bgm = DefineBGM::GAME_MOB;
// At a tenth per frame, each half of a cross-fade takes about ten frames.
constexpr float FadeStep = 0.1f;
constexpr float WazaPlaySpeed = 3;

constexpr std::array Games{Type::DRIBBLE_PHASE, Type::PASS_PHASE, Type::SHOOT_PHASE, Type::DEFENSE_PHASE};

// An argument that the calling scene did not set reads as 0.
int Arg(const char* key) { return OrvaneSceneManager::Instance()->GetSceneArg(key, 0); }

}  // namespace

Routine SoccerGameScene::Start() {
    Loading::Instance()->Show(0);
    co_await Initialize();
    // The lesson has to be settled before the request is built, since both the request and
    // ApplyStart depend on IsTutorial().
    InitializeTutorial();
    PreferenceStore::SetInt(PreferenceKey::MINI_GAME_SOCCER_RESULT_ID, 1);
    PreferenceStore::Save();

    // The handle is awaited only further down, so the picture loads while the server answers and
    // the other assets come in.
    const RoutineHandle background = Core::Pictures::ShowBackground(_ImageBackGround, BackgroundId);
    AudioManager::Instance()->StopAllBGM();
    StartRoutine(Core::AudioAssetManager::Instance()->LoadBGM(Bgm, false));

    for (const Type type : Games) {
        if (const auto view = ViewOf(type)) view->GetNode().SetActive(false);
        if (const auto touch = TouchObjectOf(type)) touch->SetActive(false);
    }
    HideBanners();
    _descriptionTextView->Init();
    _descriptionTextView->GetNode().SetActive(true);

    _soccerWazaDictionary.clear();
    _gameData = SoccerGameData();
    // The lesson plays with these fixed values and reads no scene arguments.
    WebAPI::SoccerGameStartAPIRequest request{.teamId = 1, .encounterManId = 0, .costCp = 1};
    if (!IsTutorial())
        request = {.teamId = Arg(SceneArg::SoccerGame_TeamId),
                   .encounterManId = Arg(SceneArg::SoccerGame_EncounterManId),
                   .costCp = Arg(SceneArg::SoccerGame_Cost)};
    const auto reply = co_await WebAPI::Send<WebAPI::SoccerGameStartAPI>(request);
    ApplyStart(reply, request.encounterManId);
    // Leaving here keeps a match that cannot be played from loading its assets or reaching
    // UpdateGame.
    if (_isStartFailed) co_return ShowError();

    LoadWazaScenes();
    co_await _skillCutInController->LoadSkillData(_skillDataList);
    co_await Until([] { return Core::AudioAssetManager::Instance()->IsLoaded(); });
    co_await background;
    // Each requested technique adds one entry to the dictionary under its own id, so the size
    // reaches the count when the last scene has arrived.
    co_await Until([this] { return static_cast<int>(_soccerWazaDictionary.size()) >= _wazaLoadCount; });

    // The first routine starts while the loading screen is still up; SkillCutIn waits for that
    // screen to go before it moves the cards.
    UpdateGame();
    AudioManager::Instance()->PlayBGM(Bgm);
    Loading::Instance()->Hide(0.5f);
}

// Turns the reply into the match's state. Data absent from the reply becomes an empty record, so
// the pointers in _records are set in any case before CheckPlayable and the views use them.
void SoccerGameScene::ApplyStart(const WebAPI::SoccerGameStartAPIResponse& reply, int encounterManId) {
    using namespace Domain::SoccerGame;
    _gameData.SetPlayGameType(static_cast<Type>(reply.startGame));
    _skillDataList = reply.skillDataList;
    _records.dribble = MakeShared<DribbleData>(reply.dribbleData.OrEmpty());
    _records.pass = MakeShared<PassData>(reply.passData.OrEmpty());
    _records.shoot = MakeShared<ShootData>(reply.shootData.OrEmpty());
    _records.defense = MakeShared<DefenseData>(reply.defenseData.OrEmpty());
    Store().EncounterList()->Reject(encounterManId);

    // The lesson opens with the defense whatever the server names, which is the order its guide
    // speaks in.
    if (IsTutorial()) _gameData.SetPlayGameType(Type::DEFENSE_PHASE);
    // This comes before CheckPlayable, which picks the shooter by the dribbler's id.
    _gameData.SetDribbleCharaId(_records.dribble->FirstCharaId());
    // A match that is already at its result has no game left to play, so it needs no positions and
    // skips the check.
    if (_gameData.GameType() == Type::RESULT) return;
    if (!CheckPlayable(reply)) _isStartFailed = true;
}

// Besides testing, this completes the records with the positions of the enemy team. All three rows
// are looked up before the first is stored, and one missing row refuses the match, even if the
// game that needs it would come late.
bool SoccerGameScene::CheckPlayable(const WebAPI::SoccerGameStartAPIResponse& reply) {
    const auto& tables = Tables();
    const auto dribble = tables.MasterSoccerGameDribblePosition()->TryFind(reply.enemyTeamId);
    const auto pass = tables.MasterSoccerPassPosition()->TryFind(reply.enemyTeamId);
    const auto defense = tables.MasterSoccerGameDefenseBallPosition()->TryFind(reply.enemyTeamId);
    if (!dribble || !pass || !defense) return false;
    _records.dribble->SetMasterDribblePosition(*dribble);
    _records.pass->SetMasterPassPosition(*pass);
    _records.defense->SetMasterDefense(*defense);

    if (!Domain::SoccerGame::CanKickOff(*_records.dribble, *_records.pass)) return false;
    // A match that begins with the shot names no shooter.
    if (_gameData.GameType() == Type::SHOOT_PHASE) {
        // An id of 0 stands for no shooter found, and the match is then refused.
        _gameData.SetShootCharaId(_records.shoot->PickShooter(_gameData.DribbleCharaId()));
        if (_gameData.ShootCharaId() == 0) return false;
    }
    return true;
}

// The loading screen that Start put up is removed at once, and the alert's button leads back to
// the title.
void SoccerGameScene::ShowError() {
    const Callback<> toTitle(this, [] { OrvaneSceneManager::Instance()->LoadScene(SceneName::Title); });
    Loading::Instance()->Hide(0);
    AlertViewController::Show("エラー", "エラーが発生しました\nタイトルに戻ります",
                              AlertViewOptions{.okButtonTitle = "タイトルに戻る", .okButtonDelegate = toTitle});
}

// Requests the cut-in of every technique the match's members may use, so that a game can play one
// without loading. Dribblers come first, then passers, shooters and the defender. When two members
// share a technique it loads once, in the costume of the one listed first.
void SoccerGameScene::LoadWazaScenes() {
    std::vector<std::pair<int, int>> techniques;  // technique, member
    for (const auto& chara : _records.dribble->CharaDataList())
        techniques.emplace_back(chara.WazaId(), chara.DribbleCharaId());
    for (const auto& chara : _records.pass->CharacterDataList())
        techniques.emplace_back(chara.WazaId(), chara.CharaId());
    for (const auto& chara : _records.shoot->ShootCharaList())
        techniques.emplace_back(chara.WazaId(), chara.ShootCharaId());
    techniques.emplace_back(_records.defense->WazaId(), _records.defense->DefenseCharaId());

    for (const auto& [wazaId, charaId] : techniques) {
        // The set drops repeats: ids 5, 5 and 7 give two loads and a count of 2. Counting the
        // repeat would leave Start waiting for a third entry that the dictionary, keyed by id, can
        // never hold.
        if (wazaId <= 0 || !_requestedWaza.insert(wazaId).second) continue;
        // A member the club does not have plays the cut-in in the first costume, and with no voice.
        const auto chara = Store().CharaList()->GetChara(charaId);
        ++_wazaLoadCount;
        StartRoutine(LoadWaza(wazaId, chara ? chara->CostumeId() : 0));
    }
}

Routine SoccerGameScene::LoadWaza(int wazaId, int costumeId) {
    co_await View::Manga::LoadWazaScene(wazaId,
                                        {this, [this, wazaId, costumeId](View::Manga::SoccerWazaScene& scene) {
                                             scene.GetNode().SetName(fmt::format("SoccerWazaScene_{0}", wazaId));
                                             scene.Setup(Camera::Main(), costumeId);
                                             // The scene is entered only after Setup, so whatever
                                             // StartSoccerMangaWaza finds is ready to play.
                                             _soccerWazaDictionary.insert_or_assign(wazaId, scene);
                                         }});
}

void SoccerGameScene::StartSoccerMangaWaza(int wazaId, Callback<> callStart, Callback<> callEnd) {
    const auto found = _soccerWazaDictionary.find(wazaId);
    // An entry whose scene has since gone counts as missing too. The callbacks keep their order,
    // start before end, so the game goes on as after a real cut-in.
    if (found == _soccerWazaDictionary.end() || !found->second) {
        callStart();
        callEnd();
        return;
    }
    found->second->startSoccerMangaWaza(std::move(callStart), std::move(callEnd), WazaPlaySpeed);
}

// The single place where the match moves on. Whoever calls it must have set the next type in
// _gameData first; NONE stands for the time before kick-off.
void SoccerGameScene::UpdateGame() {
    switch (const Type type = _gameData.GameType()) {
        case Type::NONE: StartRoutine(SkillCutIn()); break;
        case Type::DRIBBLE_PHASE:
        case Type::PASS_PHASE:
        case Type::SHOOT_PHASE:
        case Type::DEFENSE_PHASE: StartRoutine(ChangeGame(type)); break;
        case Type::RESULT: StartRoutine(EndGame()); break;
    }
}

Routine SoccerGameScene::SkillCutIn() {
    _skillCutInController->GetNode().SetActive(true);
    // Without this wait the cards would run their short show behind the loading screen.
    co_await Until([] { return Loading::Instance()->IsFadeInEnd(); });
    if (!_skillDataList.empty()) {
        // Three cards give 0 + 0.1 + 0.2 = 0.3 s, to which CUT_IN_WAIT is added.
        const float seconds = _skillCutInController->StartCutInSkill();
        co_await _skillCutInController->WaitCutInCoroutine(seconds + CUT_IN_WAIT);
    }
    _gameData.SetPlayGameType(Type::DRIBBLE_PHASE);
    UpdateGame();
    _skillCutInController->GetNode().SetActive(false);
}

// Brings one game onto the field and hands it control: set up unseen, faded in, explained in the
// lesson, then started by a tap. The routine ends at StartGame; from there the game itself has to
// report through SaveGameData.
Routine SoccerGameScene::ChangeGame(SoccerGameType type) {
    const auto view = ViewOf(type);
    if (!view) {
        // A game this build cannot play counts as failed on the touch, and the match comes to its end.
        SetDescription(type, true);
        TouchObjectOf(type)->SetActive(true);
        co_await Until([this] { return _isStartTouch; });
        TouchObjectOf(type)->SetActive(false);
        _isStartTouch = false;
        _descriptionTextView->Init();
        // This path goes to the end through UpdateGame alone, so it shows no banner and sends no
        // save request.
        _gameData.SaveGameResult(type, ResultFailed);
        _gameData.SetPlayGameType(Type::RESULT);
        UpdateGame();
        co_return;
    }
    view->GetNode().SetActive(true);
    // The view must be active to prepare itself, and the zero alpha keeps it out of sight until it
    // is ready.
    view->SetCanvasGroupAlpha(0);
    if (type == Type::SHOOT_PHASE) {
        // Clearing first makes sure that no earlier shooter remains when the chosen id is not in
        // the list.
        _records.shooter.reset();
        for (const auto& chara : _records.shoot->ShootCharaList())
            if (chara.ShootCharaId() == _gameData.ShootCharaId()) _records.shooter = chara;
    }
    view->Initialize(*this, _records);
    co_await Until([view] { return view->IsReady(); });
    // A dribble that follows a dribble uses the same view. CrossFade would treat it as the
    // outgoing one and deactivate it, so its alpha is simply restored.
    if (type != Type::DRIBBLE_PHASE || _gameData.BeforeGameType() != Type::DRIBBLE_PHASE)
        co_await CrossFade(_gameData.BeforeGameType(), type);
    else
        view->SetCanvasGroupAlpha(1);

    co_await Until([this, type] { return IsExplained(type); });
    SetDescription(type, true);
    if (const auto touch = TouchObjectOf(type)) touch->SetActive(true);
    co_await Until([this] { return _isStartTouch; });
    if (const auto touch = TouchObjectOf(type)) touch->SetActive(false);
    // The tap is used up here; left set, it would start the next game without a touch.
    _isStartTouch = false;
    // Set ahead of StartGame, because SaveGameData ignores a report that arrives while this is
    // false.
    _isGamePlaying = true;
    view->StartGame();
}

// Fades the old view out completely before the new one comes in. With no old view, or an inactive
// one, only the second half runs. The new view must already be active with its alpha at 0.
Routine SoccerGameScene::CrossFade(SoccerGameType from, SoccerGameType to) {
    if (const auto before = ViewOf(from); before && before->GetNode().IsActiveSelf()) {
        while (before->GetCanvasGroupAlpha() > 0) {
            before->SetCanvasGroupAlpha(before->GetCanvasGroupAlpha() - FadeStep);
            co_await NextFrame();
        }
        // Steps of a tenth may overshoot in floating point, so the end values are set exactly.
        before->SetCanvasGroupAlpha(0);
        before->GetNode().SetActive(false);
    }
    const auto after = ViewOf(to);
    while (after->GetCanvasGroupAlpha() < 1) {
        after->SetCanvasGroupAlpha(after->GetCanvasGroupAlpha() + FadeStep);
        co_await NextFrame();
    }
    after->SetCanvasGroupAlpha(1);
}

void SoccerGameScene::OnTouch() {
    _isStartTouch = true;
    PlaySE(DefineSE::INPUT);
}

void SoccerGameScene::SaveGameData(const SoccerGameData& gameData, bool isNotNextGame) {
    // A game may hand back the very object it got from GetGameData, and then there is nothing to
    // copy.
    if (&gameData != &_gameData) _gameData = gameData;
    if (isNotNextGame) return;
    // One report per play of a game: a repeat would tell the server twice and skip a game.
    if (!std::exchange(_isGamePlaying, false)) return;
    // The request is not awaited, so the banner and the next game do not wait for the server. Each
    // report carries the results of all four games, not just the latest.
    WebAPI::Send<WebAPI::SoccerGameSaveAPI>({.dribbleResult = _gameData.GetGameResult(Type::DRIBBLE_PHASE),
                                             .passResult = _gameData.GetGameResult(Type::PASS_PHASE),
                                             .shootResult = _gameData.GetGameResult(Type::SHOOT_PHASE),
                                             .defenceResult = _gameData.GetGameResult(Type::DEFENSE_PHASE)});
    StartRoutine(NextGame());
}

Routine SoccerGameScene::NextGame() {
    _descriptionTextView->Init();
    co_await ShowResult();
    UpdateGame();
}

// Shows the outcome of the game just played, which is BeforeGameType, since GameType already names
// the next one. The lesson shows each game as cleared, and a game with no result gets no banner.
Routine SoccerGameScene::ShowResult() {
    const int result = IsTutorial() ? ResultCleared : _gameData.GetGameResult(_gameData.BeforeGameType());
    if (result == ResultNone) co_return;
    int frames = SHOW_RESULT_COUNT;
    if (result == ResultCleared && _gameData.BeforeGameType() == Type::SHOOT_PHASE) {
        _shootClearObject->SetActive(true);
        frames = SHOW_GOAL_COUNT;
    } else if (result == ResultCleared) {
        _clearObject->SetActive(true);
        PlaySE(DefineSE::SOCCER_WIN_LIGHT);
    } else {
        // A failure is worded by what follows: a failed dribble that leads to the pass shows the
        // pass banner, one that leads to the defense shows the defense banner, and any other shows
        // the plain failure.
        const Type next = _gameData.GameType();
        (next == Type::PASS_PHASE      ? _passTransObject
         : next == Type::DEFENSE_PHASE ? _defenseTransObject
                                       : _failedObject)
            ->SetActive(true);
        PlaySE(DefineSE::SOCCER_LOSE_LIGHT);
    }
    // The time is counted in frames, so its length in seconds follows the frame rate.
    co_await Frames(frames);
    HideBanners();
}

Routine SoccerGameScene::EndGame() {
    Loading::Instance()->Show(0);
    if (IsTutorial()) co_return co_await EndTutorialMatch();
    const auto end = Domain::GlobalSoccerGameEnd::CreateInstance();
    // An earlier finished request would leave IsEndAPI() true, and the wait below would pass
    // before this match's end is answered.
    if (end->IsEndAPI()) end->Reset();
    end->RequestSoccerGameEndAPI(1, _gameData.GetOffenseScore(), _gameData.GetDefenseScore(),
                                 _gameData.ItemStringData());
    co_await Until([end] { return end->IsEndAPI(); });
    OrvaneSceneManager::Instance()->LoadScene(SceneName::SoccerGameResult);
}

void SoccerGameScene::OnSceneEnd() {
    constexpr int FadeMilliseconds = 3000;
    SceneBase::OnSceneEnd();
    // The fade time is set before the stop that it is meant for.
    AudioManager::Instance()->SetFadeOutBGM(Bgm, FadeMilliseconds);
    AudioManager::Instance()->StopBGM(Bgm);
}

// Null means that no view was built for the type, which includes NONE and RESULT, so callers have
// to test it.
Ref<View::SoccerGame::MiniGameView> SoccerGameScene::ViewOf(SoccerGameType type) const {
    const auto found = _gameViews.find(type);
    return found == _gameViews.end() ? nullptr : found->second;
}

Ref<Node> SoccerGameScene::TouchObjectOf(SoccerGameType type) const {
    const auto found = _touchObjects.find(type);
    return found == _touchObjects.end() ? nullptr : found->second;
}

void SoccerGameScene::SetDescription(SoccerGameType type, bool isActive) {
    switch (type) {
        case Type::DRIBBLE_PHASE: return _descriptionTextView->SetTextDribbleActive(isActive);
        case Type::PASS_PHASE: return _descriptionTextView->SetTextPassActive(isActive);
        case Type::SHOOT_PHASE: return _descriptionTextView->SetTextShootActive(isActive);
        case Type::DEFENSE_PHASE: return _descriptionTextView->SetTextDefenseActive(isActive);
        // NONE and RESULT have no line of instructions.
        default: return;
    }
}

void SoccerGameScene::HideBanners() {
    for (const auto& banner : {_clearObject, _failedObject, _defenseTransObject, _passTransObject, _shootClearObject})
        banner->SetActive(false);
}

}  // namespace Orvane::Scene
