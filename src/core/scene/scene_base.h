// The base of every screen's controller. A screen builds its nodes in `Build(Node& root)` and sets itself up in Start:
//
//     Routine PostScene::Start() {
//         co_await Initialize();
//         Loading::Instance()->Show(0);
//         ...
//         Loading::Instance()->Hide(0.5f);
//     }
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Core {

// Frames that a screen's design spends before it takes input, which are not waits for a reply, a file or work.
enum class DesignedHold {
    // The story player takes its manifest in one line a frame.
    StoryManifestLine,
    // The login bonus fills each grid one pooled cell a frame.
    LoginBonusGridCell,
};

class SceneBase : public ViewComponent {
public:
    // Makes this the active scene and waits for start-up.
    virtual Routine Initialize();
    // An ordinary switch calls the first and then waits for the second.
    virtual void OnSceneEnd() { OnBaseSceneEnd(); }
    virtual bool IsEndSceneOK() { return true; }
    // A forced switch uses these two instead.
    void OnBaseSceneEnd();
    bool IsEndBaseSceneOK() const { return true; }

    Routine BootLoaderCoroutine();
    bool IsLoaded() const { return _isLoaded; }

    // Called by the code that holds, once for each frame in which it holds this screen's start.
    void CountHeldFrame(DesignedHold hold);
    int HeldFrames(DesignedHold hold) const;
    // Frames held on every screen since the start: a frame in which this grows was a hold.
    static int64_t AllHeldFrames() { return _allHeldFrames; }

protected:
    virtual Routine Start() { return Initialize(); }
    void SetIsLoaded(bool isLoaded) { _isLoaded = isLoaded; }

private:
    void OnStart() final { StartRoutine(Start()); }

    bool _isLoaded = false;
    std::map<DesignedHold, int> _heldFrames;
    static inline int64_t _allHeldFrames = 0;
};

}  // namespace Orvane::Core
