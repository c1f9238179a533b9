// Worker threads made repeatable: they run only inside Step, one at a time in slot order, and sleep in game time.
#pragma once

#include "platform/workers/workers.h"

namespace Orvane::Testing {

class LockstepWorkers final : public Platform::WorkerScheduler {
public:
    LockstepWorkers();

    // Call once before each frame. Lets that much time pass, then runs each worker that is new or has slept long
    // enough until it returns or sleeps again.
    void Step(float seconds = 1.0f / 30);

    std::unique_ptr<Platform::Worker> Start(int slot, Work work) override;

private:
    class TurnTaker;
    struct Roster;

    // Shared with the workers, which may outlive the scheduler.
    std::shared_ptr<Roster> _roster;
};

}  // namespace Orvane::Testing
