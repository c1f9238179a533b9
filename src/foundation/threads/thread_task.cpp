/*
 * Runs a task's function on a worker and brings its end back to the main thread. StartThread hands
 * ThreadFanction to the scheduler and starts WaitThreadLoopEnd as a routine of the owner. The
 * worker stores _failure first and then sets _isThreadEnd; the routine waits for that and goes on
 * to the end callback or, after an exception, to an abort. AbortThread, ResetThread and the
 * destructor stop the work through Join.
 */
#include "foundation/threads/thread_task.h"

#include "base/log.h"
#include "engine/runtime/runtime.h"
#include "foundation/threads/thread_manager.h"
#include "foundation/threads/unhandled_exceptions.h"
#include "platform/workers/workers.h"

namespace Orvane::Halvery {
namespace {

Platform::WorkerScheduler& Scheduler() {
    if (auto* installed = Runtime::FindService<Platform::WorkerScheduler>()) return *installed;
    return Runtime::Install<Platform::WorkerScheduler>(Platform::MakeWorkerScheduler());
}

}  // namespace

// Ends with the watching routine, also when the owner cuts that off or is too inactive to start it. The end callback
// cannot run from then on, so whatever it holds is let go.
struct ThreadTask::Watch {
    // Keeps the task alive for as long as the routine holds its Watch, since the routine works on
    // a bare this.
    std::shared_ptr<ThreadTask> task;

    ~Watch() {
        task->_isDone = true;
        task->_threadEndCall = {};
    }
};

ThreadTask::ThreadTask(Ref<Component> belong, threadFunctionDelegate threadFunction, ThreadEndDelegate threadEndCall,
                       ThreadCancelDelegate threadCancelCall, std::array<std::any, 4> threadData)
    : threadData1(std::move(threadData[0])),
      threadData2(std::move(threadData[1])),
      threadData3(std::move(threadData[2])),
      threadData4(std::move(threadData[3])),
      _belong(std::move(belong)),
      _threadFunction(std::move(threadFunction)),
      _threadEndCall(std::move(threadEndCall)),
      _threadCancelCall(std::move(threadCancelCall)) {}

// Joins before the members go, since the worker still uses them.
ThreadTask::~ThreadTask() { Join(); }

void ThreadTask::Sleep(std::chrono::milliseconds duration) { _self->Sleep(duration); }

void ThreadTask::StartThread(int taskIndex) {
    _index = taskIndex;
    _isRunning = true;
    // The runtime is looked up here, on the calling thread, and made current on the worker by the
    // Scope.
    _thread = Scheduler().Start(taskIndex, [this, &runtime = Runtime::Current()](Platform::Worker& self) {
        const Runtime::Scope scope(runtime);
        // The work may begin before _thread is assigned, so Sleep goes through _self.
        _self = &self;
        ThreadFanction();
    });
    _belong->StartRoutine(WaitThreadLoopEnd(std::unique_ptr<Watch>(new Watch{shared_from_this()})));
}

void ThreadTask::ThreadFanction() {
    try {
        if (_threadFunction) _threadFunction(*this);
    } catch (const std::exception& error) {
        Log::Error("A worker task failed: {}", error.what());
        _failure = std::current_exception();
    }
    if (_isRunning) _isThreadEnd.store(true, std::memory_order_release);
}

Routine ThreadTask::WaitThreadLoopEnd(std::unique_ptr<Watch>) {
    co_await NextFrame();
    co_await Until([this] { return IsThreadEnd(); });
    // Join makes IsThreadEnd true as well, by clearing _isRunning; a task stopped that way gets no
    // end callback.
    if (!_isRunning) co_return;
    if (_failure) {
        UnhandledExceptions()(_failure);
        co_return ThreadManager::AbortThread(shared_from_this());
    }

    // Without a thread the task cannot be aborted any more, not even from its own end callback.
    _thread.reset();
    _threadCancelCall = {};
    Faults::Guard("the end of a worker task", [this] { std::exchange(_threadEndCall, {})(*this); });
    _isRunning = false;
    ThreadManager::NextThreadTask(*this);
}

void ThreadTask::AbortThread() {
    if (!_thread) return;
    Join();
    Faults::Guard("the cancellation of a worker task", std::exchange(_threadCancelCall, {}));
    ResetThread();
}

void ThreadTask::ResetThread() {
    Join();
    _belong = {};
    _threadFunction = {};
    _threadEndCall = {};
    _threadCancelCall = {};
    for (std::any* slot : {&threadData1, &threadData2, &threadData3, &threadData4, &commonParam}) slot->reset();
    _isThreadEnd = false;
    _isDone = true;
}

void ThreadTask::Join() {
    // Index and flag change before the worker is dropped, since dropping it waits: work that loops
    // until it reads NoSlot would otherwise never return.
    _index = NoSlot;
    _isRunning = false;
    _thread.reset();
}

}  // namespace Orvane::Halvery
