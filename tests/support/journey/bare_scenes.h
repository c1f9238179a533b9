// Empty screens, for tests of where a switch leads that do not care what is there.
#pragma once

#include "config/scene_name.h"
#include "core/loading/loading.h"
#include "core/scene/scene_base.h"

namespace Orvane::Testing {

struct BareScene : Core::SceneBase {
    void Build(Node&) {}
    Routine Start() override {
        co_await Initialize();
        Core::Loading::Instance()->Show(0);
        Core::Loading::Instance()->Hide(0.5f);
    }
    void OnSceneEnd() override { hasEnded = true; }
    bool IsEndSceneOK() override { return mayEnd; }

    bool hasEnded = false, mayEnd = true;
};

// Replaces every screen but the debug menu and `kept`, until the next restart.
inline void UseBareScenes(std::string_view kept = {}) {
    for (const char* name : SceneName::All)
        if (name != kept && name != std::string_view(SceneName::DebugMenu)) Scenes::Register<BareScene>(name);
}

}  // namespace Orvane::Testing
