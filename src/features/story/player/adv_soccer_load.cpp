/*
 * Prepares a match manga while a story is still running, plays it when asked, and then lets the
 * user restart it or leave the scene. LoadStart picks the music and loads the manga from the
 * record; CutAndPlay covers the screen, brings the manga up behind the cover and starts it. When
 * the animation ends, both buttons appear: restart runs CutAndPlay again, and exit loads another
 * scene. LoadStart has to come first, because it sets _record, which the exit reads, and _bgm,
 * which the playing needs.
 */
#include "features/story/player/adv_soccer_load.h"

#include "base/strings.h"
#include "config/define_audio.h"
#include "core/audio/audio_asset_manager.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "domain/story/adv.h"
#include "domain/story/story_user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/camera.h"
#include "features/manga/manga_playback.h"
#include "features/manga/manga_text_choice.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/threads/thread_manager.h"

namespace Orvane::View::Adv {
namespace {

using Domain::Store;
using Record = Master::MasterSoccerMangaDataRecord;

constexpr int TARGET_TYPE_RIVAL = 2;
constexpr int FramesBeforeThreadLog = 1200;

// Empty pieces are dropped, so a separator at the end adds nothing: "1,2,30|" split at '|' gives
// one player.
std::vector<std::string> Pieces(std::string_view text, char separator) {
    auto pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

WebAPI::SoccerMangaResponse ChoiceOf(const Record& record) {
    WebAPI::SoccerMangaResponse choice{.mangaType = record.MangaType,
                                       .isFailed = record.IsFailed,
                                       .kind = record.Kind,
                                       .variation = record.Variation,
                                       .groundType = record.GroundType,
                                       .placeType = record.PlaceType,
                                       .wazaId = record.WazaId};
    // "1,2,30|2,1,45" gives two entries, the first with affiliation 1, relation 2 and charaId 30.
    // A player with fewer than three numbers makes at() throw; numbers after the third are
    // ignored.
    for (const std::string& player : Pieces(record.PlayerData, '|')) {
        const auto numbers = Pieces(player, ',');
        choice.charaDataList.push_back({.affiliation = ParseInt(numbers.at(0)),
                                        .relation = ParseInt(numbers.at(1)),
                                        .charaId = ParseInt(numbers.at(2))});
    }
    return choice;
}

// Checks once a frame and has no time limit. The equality test makes the thread log appear once,
// after 1200 frames of waiting, and the wait then goes on.
Routine WaitForForegroundReads() {
    for (int frames = 0; Halvery::LocalFileManager::Instance()->LoadingNum() > 0; ++frames) {
        if (frames == FramesBeforeThreadLog) Halvery::ThreadManager::ShowActiveThreadDebugLog();
        co_await NextFrame();
    }
}

}  // namespace

void AdvSoccerLoad::Build(Node& root) {
    _playback = root.Create<Manga::MangaPlayback>("Manga");
    _playback->ExitButton().OnClick().Add({this, &AdvSoccerLoad::onButtonExit});
    _playback->RestartButton().OnClick().Add({this, &AdvSoccerLoad::OnButtonRestart});
}

Routine AdvSoccerLoad::LoadStart(Shared<const Record> record) {
    // From here on IsMangaLoadStart() is true, long before IsMangaLoadEnd() need be.
    _record = record;
    _playback->BeginLoad();
    if (const auto lastMatch = Domain::GlobalSoccerEnd::CreateInstance(); lastMatch->IsEndAPI()) lastMatch->Reset();
    const bool isRival = Store().StoryUser()->GetNowStoryTargetTeamType() == TARGET_TYPE_RIVAL;
    _bgm = isRival ? DefineBGM::GAME_RIVAL : DefineBGM::GAME_MOB;
    co_await Core::AudioAssetManager::Instance()->LoadBGM(_bgm, false);
    co_await WaitForForegroundReads();

    // Done before SoccerManga is made below. A target of 0 or less presets nothing, 1 passes
    // false, and 2 or more passes true.
    if (record->TextTargetCommon > 0)
        Manga::MangaTextChoice::Preset(record->TextTargetCommon != 1, record->TextVariationMain,
                                       record->TextVariationOther);
    co_await NextFrame();
    co_await _playback->Load(MakeShared<Manga::SoccerManga>(ChoiceOf(*record), false));
}

bool AdvSoccerLoad::IsMangaLoadEnd() const { return _playback->IsLoadEnd(); }

Routine AdvSoccerLoad::CutAndPlay() {
    // Play may be asked for before loading has ended; the loading display then goes up first.
    if (!IsMangaLoadEnd()) _playback->ShowDataLoad();
    // A story that ends in a flashback must not tone the manga.
    Camera::Main().SetSepia(false);
    co_await _playback->Cover(Camera::Main());
    co_await _playback->ShowBehindCover(Camera::Main());
    co_await _playback->Uncover();
    // After a restart the right music may still be playing, and it then runs on instead of
    // beginning anew.
    if (const auto audio = Halvery::AudioManager::Instance(); !audio->IsPlayingBGM(_bgm)) {
        audio->StopAllBGM();
        audio->PlayBGM(_bgm);
    }
    const Callback<> hideExit(this, [this] { _playback->ExitButton().SetActive(false); });
    _playback->Start({this, &AdvSoccerLoad::SoccerMangaAnimEnd}, hideExit, hideExit);
}

void AdvSoccerLoad::OnButtonRestart() {
    // Hidden at once, so that a second tap cannot start another CutAndPlay beside the first.
    ShowButtons(false);
    MangaStart();
}

void AdvSoccerLoad::onButtonExit() {
    // The arguments are rewritten below, which a second tap must not do again.
    ShowButtons(false);
    const auto adv = Store().Adv();
    // Without a closing scenario the story's own next scene follows, and the arguments stay
    // untouched.
    if (_record->EndStoryScenarioId <= 0) return Core::OrvaneSceneManager::Instance()->LoadScene(adv->NextSceneName());
    // Reset comes before SetAdvId, so that it cannot clear the new id.
    adv->Reset();
    adv->SetAdvId(_record->EndStoryScenarioId);
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Adv);
}

void AdvSoccerLoad::ShowButtons(bool isShown) {
    _playback->ExitButton().SetActive(isShown);
    _playback->RestartButton().SetActive(isShown);
}

}  // namespace Orvane::View::Adv
