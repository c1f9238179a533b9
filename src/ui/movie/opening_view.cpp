/*
 * Plays the opening movie by checking the player's status on each update. PlayOpeningMovie
 * prepares the file and starts a routine that waits until the player is ready, starts it and sets
 * _isPlaying; from then on OnUpdate runs StepStatus. A movie that has run out and one that was
 * skipped both end through the Stopped status, where the end action is called.
 */
#include "ui/movie/opening_view.h"

#include "config/application/application_config.h"
#include "config/scene_name.h"
#include "engine/movie/movie_player.h"
#include "engine/widgets/button.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/preference_store.h"

namespace Orvane::View {
namespace {

bool CanSkip() { return Scenes::ActiveName() == SceneName::Album; }

}  // namespace

void OpeningView::Initialize() {
    _isPlaying = false;
    SetActive(false);
}

void OpeningView::PlayOpeningMovie() {
    SetActive(true);
    _skipButton->SetActive(CanSkip());
    const std::string folder =
        Halvery::LocalFileManager::Instance()->Path() + "\\" + ApplicationConfig::DownloadFilePath;
    _player->Prepare(folder + MovieFolderName() + MovieFileName(), _targetGraphic);
    // A volume that was never saved counts as full.
    _player->SetVolume(PreferenceStore::GetFloat(PreferenceKey::BGM_VOLUME, 1));
    StartRoutine(PlayCoroutine());
}

Routine OpeningView::PlayCoroutine() {
    co_await Until([this] { return _player->GetStatus() == MoviePlayer::Status::Ready; });
    _player->Start();
    // Set only after the start, because a Stopped status seen earlier would be taken for the end.
    _isPlaying = true;
}

void OpeningView::OnUpdate() {
    if (_isPlaying) StepStatus();
}

void OpeningView::StepStatus() {
    using enum MoviePlayer::Status;
    switch (_player->GetStatus()) {
        case Stopped: EndOpening(); break;
        case Playing: _player->Advance(); break;
        // Only stops the player; the end action follows in a later step, once the status is
        // Stopped.
        case PlayEnd: _player->Stop(); break;
        case Ready: break;
    }
}

void OpeningView::EndOpening() {
    // Cleared first, so that later updates do not call the end action again.
    _isPlaying = false;
    _endAction();
}

void OpeningView::OnSkip() {
    if (!CanSkip() || !_isPlaying) return;
    _player->Stop();
    // Steps at once, so the end need not wait for the next update if the player has already
    // stopped.
    StepStatus();
}

}  // namespace Orvane::View
