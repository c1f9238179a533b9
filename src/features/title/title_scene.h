// The first scene, and the one that errors return to. It shows the progress of start-up, and after a tap leads through
// the terms, the downloads, the opening movie and the sign-in to the club room, or back to what was interrupted.
#pragma once

#include <optional>
#include <string>

#include "core/downloads/pre_download_manager.h"
#include "core/scene/scene_base.h"
#include "engine/widgets/widgets.h"

namespace Orvane::View {
class DownloadScreen;
class OpeningView;
class PopUpWindow;
class TitleMenuView;
class TitleUserPolicyView;
}  // namespace Orvane::View

namespace Orvane::Scene {

class TitleScene : public Core::SceneBase {
public:
    void Build(Node& root);
    void OnSceneEnd() override;

    // Shows the progress of start-up in place of the buttons, and the reverse.
    void StartDownload();
    void EndDownload();
    void ExecuteMigrationCallback() { ShowUserId(); }

private:
    using DownloadState = Core::PreDownloadManager::State;
    // The files of the current list, and the opening story as one more while it is preloaded.
    struct DownloadCount {
        int now = 0, max = 0;
        std::string Text() const;
    };

    void BuildProgress(Node& canvas);

    Routine Start() override;
    void ShowUserId();
    void PlayTitleCall();
    void CallbackTitle();

    void OnUpdate() override;
    void ShowFileProgress();
    void ShowInitialising();
    DownloadState GetTotalState() const;
    DownloadCount GetTotalCount() const;

    void OnClickStartButton();
    void OnClickTitleMenuButton();

    Routine TitleToClubroomCoroutine();
    RoutineOf<bool> AskUserPolicy();
    RoutineOf<bool> AppliStateAPICoroutine();
    RoutineOf<bool> IAPCoroutine();
    Routine DownloadingMovieFile();
    void PlayOpeningMovie();
    Routine CallbackMovieEnd();
    Routine DownloadingFile();

    void GoToNextScene();
    // Whether anything was interrupted. Of several things, the last one's offer stands.
    bool PrepareResumeOffers();
    void SetResumeOffer(std::string text, std::function<void()> forget, std::function<void()> resume);

    Ref<Node> _startButtonObject, _titleMenuButtonObject;
    Ref<View::TitleMenuView> _titleMenuPanel;
    Ref<Slider> _preDownloadProgress;
    Ref<Text> _applicationVersionText, _userIdText, _preDownloadText;
    Ref<View::PopUpWindow> _popUpWindow;
    Ref<View::TitleUserPolicyView> _titleUserPolicyView;
    Ref<View::OpeningView> _openingView;
    Ref<View::DownloadScreen> _downloadScreen;

    // The preload of the opening story, on the first run.
    std::optional<RoutineHandle> _advDataLoad;
    RoutineHandle _entry;
    int _initCount = 0;
    bool _isDownloading = false;
};

}  // namespace Orvane::Scene
