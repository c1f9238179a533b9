/*
 * Runs a match scene in which members' lines pop up in balloons around a clock until the manga can
 * start. Start picks the members and queues the files, then launches two routines side by side:
 * one waits for the server's result and loads the manga, the other waits for the files and reveals
 * the scene. The balloons go through opening, playing and closing chat while the clock runs on its
 * own. Two flags join the branches, so play is whistled off only when both are set.
 */
#include "features/match/legacy/soccer_load_scene.h"

#include "assets/loaders/game_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/threads/thread_manager.h"
#include "ui/widgets/info_message_view.h"

namespace Orvane::Scene {
namespace {

using Halvery::LocalFileManager;
using Halvery::ThreadTask;

// The clock turns on edge, in steps that grow.
constexpr int ClockTurnFrames = 15;
// The steps run 0.02, 0.037, 0.070, 0.131, 0.245, 0.457 and so on, so the turn starts slowly and
// is nearly done after six frames.
constexpr float FirstTurnStep = 0.02f, TurnGrowth = 1.87f;

// The growing steps carry the callers' running scale past 1 or below 0, and the clamp is what
// stops the clock at full width or on edge.
void SetWidthScale(Node& node, float scale) { node.SetLocalScale({Clamp01(scale), 1, 1}); }

}  // namespace

Routine SoccerLoadScene::Start() {
    co_await Initialize();
    ChooseMembers();
    Halvery::ThreadManager::CleanThread();
    ReadFiles();
    co_await LoadBackground();
    RequestResult();
    co_await LoadMusic();
    StartRoutine(initializeSoccerManga());
    StartRoutine(waitAllDataLoadEnd());
}

// Sorting by a random lot shuffles the characters, and the first of them fill the list up to the
// number of balloons, 11. With fewer characters, all are taken. The multimap keeps both characters
// should two lots be equal.
void SoccerLoadScene::ChooseMembers() {
    std::multimap<uint64_t, int> byLot;
    for (const auto& chara : Domain::Store().CharaList()->GetCharas())
        byLot.emplace(Runtime::Random().Next(), chara->CharaId());
    for (const auto& [lot, charaId] : byLot)
        if (std::ssize(_memberList) < _fkdsController->FkdsNum()) _memberList.push_back(charaId);
}

void SoccerLoadScene::ReadFiles() {
    const auto files = LocalFileManager::CreateInstance();
    files->isBackground = false;
    // The text may arrive after this method has returned, so keep captures by value. Only the
    // outer lambda, which is not used beyond this method, may capture by reference.
    const auto readTable = [&](const char* name, LineTable SoccerLoadScene::* table) {
        const auto keep = [this, table](ThreadTask& task) { this->*table = LineTable(task.Result<std::string>()); };
        files->readAsyncFileString(fmt::format("LocalData/Download/master/{}", name), this, {this, keep});
    };
    readTable("m_soccer_load_text_start.tsv", &SoccerLoadScene::_startTextData);
    readTable("m_soccer_load_text_playing.tsv", &SoccerLoadScene::_playingTextData);
    readTable("m_soccer_load_text_end.tsv", &SoccerLoadScene::_endTextData);

    const auto readPicture = [&](const char* name, auto place) {
        const auto keep = [place](ThreadTask& task) { place(task.Result<Shared<Sprite>>()); };
        files->readAsyncFileSprite(fmt::format("LocalData/Download/image/soccer_load/{}", name), this, {this, keep});
    };
    readPicture("fkds01.png", [this](Shared<Sprite> sprite) { _fkdsSpriteArray[0] = sprite; });
    readPicture("fkds02.png", [this](Shared<Sprite> sprite) { _fkdsSpriteArray[1] = sprite; });
    readPicture("ui_soccerload_tokei.png", [this](Shared<Sprite> sprite) { _clockImage->SetSprite(sprite); });
    readPicture("ui_soccerload_hari.png", [this](Shared<Sprite> sprite) { _clockNeedleImage->SetSprite(sprite); });
}

// Polls once a frame, and after 12000 frames without a result goes to the clubroom instead. The
// flag is set before the manga loads, so play can be whistled off while that load is still
// running.
Routine SoccerLoadScene::initializeSoccerManga() {
    constexpr int TimeOutFrames = 12000;
    for (int frames = 0; !Domain::GlobalSoccerEnd::Instance()->IsEndAPI(); ++frames) {
        if (frames == TimeOutFrames) co_return Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
        co_await NextFrame();
    }
    _isMangaChosen = true;
    co_await LoadSoccerManga();
}

Routine SoccerLoadScene::waitAllDataLoadEnd() {
    // A balloon is gone too soon to fetch its speaker's face. The faces load side by side.
    std::vector<RoutineHandle> faces;
    for (const int charaId : _memberList)
        faces.push_back(Core::GameAssetManager::Instance()->LoadCharaSdHeadImage(charaId, {}));
    // With no members there are no faces, and this wait ends at once.
    co_await While([&] { return std::ranges::any_of(faces, &RoutineHandle::IsRunning); });
    co_await Until([] { return LocalFileManager::Instance()->LoadingNum() == 0; });

    // The picture callbacks fill _fkdsSpriteArray, so it can be handed over only after the wait
    // for the files.
    _fkdsController->Init(std::exchange(_fkdsSpriteArray, {}));
    Reveal();
    StartRoutine(fkdsViewStart());
    co_await Seconds(1);
    StartRoutine(ShowClock());
    co_await OfferManga();
}

void SoccerLoadScene::Call(LineTable& lines, int charaId, int& balloon, bool isOrder) {
    for (const auto& line : lines.ChoiceRandom(charaId, 1)) _fkdsController->SetupFkdsViewList(*line, balloon, isOrder);
}

// An answer goes into the balloon its speaker already has. If he has none, it takes the next
// index, so one call can use up two.
void SoccerLoadScene::CallAndAnswer(LineTable& lines, int charaId, int& balloon) {
    Call(lines, charaId, balloon, true);
    if (!lines.IsConectionRecord() || _fkdsController->ChangeFkdsViewList(*lines.ConectionRecord())) return;
    _fkdsController->SetupFkdsViewList(*lines.ConectionRecord(), balloon, true);
    lines.resetConectionRecord();
}

Routine SoccerLoadScene::fkdsViewStart() {
    int balloon = 0;
    // A member who has already answered someone holds a balloon and is passed over, so he does not
    // speak again in the opening.
    for (const int charaId : _memberList)
        if (!_fkdsController->IsFkdsViewList(charaId)) CallAndAnswer(_startTextData, charaId, balloon);
    co_await Frames(25);
    _infoMessageView->DisplaySoccerStart();
    co_await Frames(20);
    StartRoutine(fkdsViewPlaying());
    StartRoutine(UpdateClock());
    // Holds off the end of play for five seconds, even when the manga was chosen long before.
    co_await Seconds(5);
    _isNextSceneLoadEnd = true;
}

// Members take turns in list order. The flags are read at the top of a turn, so an answer under
// way is not cut short by the whistle. Once the manga has started, the loop ends without whistle
// or closing chat.
Routine SoccerLoadScene::fkdsViewPlaying() {
    int balloon = 0;
    for (size_t turn = 0; !IsMangaStarted(); ++turn) {
        if (_isNextSceneLoadEnd && _isMangaChosen) {
            _infoMessageView->DisplaySoccerResult();
            StartRoutine(fkdsViewEnd());
            co_return PlaySE(DefineSE::END_WHISTLE);
        }
        // The check for an empty list also keeps the remainder from dividing by zero. With 11
        // members, turn 13 goes to index 2.
        if (!_memberList.empty()) Call(_playingTextData, _memberList.at(turn % _memberList.size()), balloon, false);
        if (const auto answer = _playingTextData.ConectionRecord();
            answer && std::ranges::count(_memberList, answer->CharaId)) {
            co_await Seconds(Runtime::Random().Range(0.1f, 0.3f));
            _fkdsController->SetupFkdsViewList(*answer, balloon, false);
            _playingTextData.resetConectionRecord();
        }
        co_await Seconds(Runtime::Random().Range(0.1f, 0.5f));
    }
}

Routine SoccerLoadScene::fkdsViewEnd() {
    co_await Frames(40);
    int balloon = 0;
    for (const int charaId : _memberList) CallAndAnswer(_endTextData, charaId, balloon);
    co_await Frames(20);
    co_await Until([] { return LocalFileManager::Instance()->BackGroundLoadingNum() == 0; });
    StartManga();
}

// Width goes from 0.25 through 0.27, 0.31, 0.38, 0.51 and 0.75 to full in the sixth frame, and
// alpha reaches 1 in the fifth.
Routine SoccerLoadScene::ShowClock() {
    float scale = 0.25f, step = FirstTurnStep;
    _clockGroup->SetAlpha(0);
    for (int frame = 0; frame < ClockTurnFrames; ++frame, step *= TurnGrowth) {
        SetWidthScale(_clockGroup->GetNode(), scale += step);
        _clockGroup->SetAlpha(_clockGroup->Alpha() + 0.2f);
        co_await NextFrame();
    }
}

// Width is down to 0.04 in the sixth frame and 0 in the seventh, by which alpha has run out too.
Routine SoccerLoadScene::HideClock() {
    float scale = 1, step = FirstTurnStep;
    _clockGroup->SetAlpha(1);
    for (int frame = 0; frame < ClockTurnFrames; ++frame, step *= TurnGrowth) {
        SetWidthScale(_clockGroup->GetNode(), scale -= step);
        _clockGroup->SetAlpha(_clockGroup->Alpha() - 0.15f);
        co_await NextFrame();
    }
}

Routine SoccerLoadScene::RunHalf() {
    constexpr int HalfFrames = 60;
    constexpr float DegreesPerFrame = -3.5f;
    // Counting from 1 lets the last frame land on the full sweep, 60 times -3.5, or -210 degrees.
    for (int frame = 1; frame <= HalfFrames; ++frame) {
        _clockNeedleImage->GetNode().SetRotation(DegreesPerFrame * frame);
        co_await NextFrame();
    }
}

Routine SoccerLoadScene::UpdateClock() {
    co_await RunHalf();
    _infoMessageView->DisplayHalfTime();
    co_await HideClock();
    _clockTimeStateText->SetText("後半");
    // Reset while the clock is at zero width, so the needle's jump back from -210 degrees is not
    // seen.
    _clockNeedleImage->GetNode().SetRotation(0);
    co_await ShowClock();
    _clockTimeText->SetText("45");
    co_await RunHalf();
    co_await Seconds(1);
    co_await HideClock();
}

}  // namespace Orvane::Scene
