// An engine with a data folder, and HTTP and workers in lockstep, but without the game's start-up: for tests of what
// start-up is made of.
#pragma once

#include "base/files.h"
#include "engine/core/component.h"
#include "tools/harness/lockstep/lockstep_http.h"
#include "tools/harness/lockstep/lockstep_workers.h"
#include "tools/harness/player/player.h"

namespace Orvane::Testing {

class ConnectedSandbox : public Player {
public:
    ConnectedSandbox() { Restart(); }

    Engine& GetEngine() override { return *_engine; }
    void Step() override;
    // A new client on the same data.
    void Restart();

    LockstepHttp& Http() { return *_http; }
    const std::filesystem::path& Folder() const { return _folder.Path(); }

    // On a component that survives scene changes.
    RoutineHandle Start(Routine routine);
    void Await(RoutineHandle routine);
    void Complete(Routine routine) { Await(Start(std::move(routine))); }

private:
    TemporaryFolder _folder;
    std::shared_ptr<LockstepHttp> _http;
    std::shared_ptr<LockstepWorkers> _workers;
    std::optional<Engine> _engine;
};

}  // namespace Orvane::Testing
