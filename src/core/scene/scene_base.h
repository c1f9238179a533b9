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

protected:
    virtual Routine Start() { return Initialize(); }
    void SetIsLoaded(bool isLoaded) { _isLoaded = isLoaded; }

private:
    void OnStart() final { StartRoutine(Start()); }

    bool _isLoaded = false;
};

}  // namespace Orvane::Core
