// One started routine with the routines nested in it. Internal to the engine.
#pragma once

#include <vector>

#include "engine/core/routine.h"

namespace Orvane {

class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    RoutineRun(Routine routine, const std::type_info& ownerType);

    bool IsRunning() const { return !_isStopped; }
    // Runs to the next wait.
    void Resume();
    // Resumes if the wait is over.
    void Poll(bool isEndOfFrame);
    void Stop();

private:
    friend struct Detail::Frame;
    friend struct Wait;

    bool DropOrphans();
    void Fail(std::exception_ptr exception, const Detail::Frame& frame);
    void Release();

    Routine _routine;
    const std::type_info& _ownerType;
    // The outermost frame first. Each frame owns the next one.
    std::vector<Detail::Frame*> _stack;
    // Lives in the innermost frame; null unless that frame is waiting.
    const Wait* _wait = nullptr;
    int64_t _dueFrame = 0;
    std::vector<std::weak_ptr<RoutineRun>> _waiters;
    bool _isResuming = false;
    bool _isStopped = false;
};

}  // namespace Orvane
