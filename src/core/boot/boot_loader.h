// Brings the game up: makes the managers, finds the servers and fetches what every screen needs. It comes with the
// first scene and outlives it. When that scene is the title, the title does the big download and the sign-in.
#pragma once

#include <optional>

#include "engine/core/component.h"

namespace Orvane::Core {

class BootLoader : public Component {
public:
    // For the template of a scene that the game may start in. One that comes after the first removes itself.
    static void AddTo(Node& sceneRoot) { sceneRoot.AddChild("BootLoader").With<BootLoader>(); }
    static Ref<BootLoader> Instance();

    bool IsReady() const { return _isBootEnd; }

    // After an error it asks again, for as long as its caller lives.
    Routine DomainGetAPICoroutine(bool initializeAssetBundle);
    Routine PreDownloadCoroutine() { return DownloadList("pre_download.txt", 30); }
    Routine DownloadCoroutine() { return DownloadList("initial_download.txt", 30); }
    Routine MovieDonwloadCoroutine() { return DownloadList("movie_download_android.txt", 120); }
    Routine InitializeAssetBundleManager();
    Routine LoadSoundEffects();
    // Signs in, or registers when the device has no account. After an error, and its dialog, it gives false.
    RoutineOf<bool> UserRegister();
    // The same for start-up, which cannot go on after an error.
    Routine InitializeRequest();
    void Cleanup();
    // After Cleanup, fetches again what start-up had; otherwise it ends at once. If it is cut off, it is still due.
    Routine RestoreAfterCleanup();

    // The ids of the one-time markers that earlier versions left in the preferences: "2,5".
    static std::string GetUserSaveIdStr();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool isPaused) override;

    Routine Boot();
    Routine DownloadList(std::string name, float timeOutSec);
    Routine GetGAIDRoutine();

    // The device's time when the game went to the background.
    std::optional<double> _suspend_time;
    bool _isBootEnd = false;
    bool _isEndGetAdId = false;
    bool _isCleanedUp = false;
    bool _isRestoring = false;
};

}  // namespace Orvane::Core
