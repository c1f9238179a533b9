// One piece of work on a thread of its own. It never calls back from there: a routine of its owner notices the end
// and calls back on the main thread. Tasks are made by ThreadManager::EntryThread.
#pragma once

#include <any>
#include <atomic>
#include <chrono>

#include "engine/core/component.h"

namespace Orvane::Platform {
class Worker;
}

namespace Orvane::Halvery {

class ThreadTask : public std::enable_shared_from_this<ThreadTask> {
public:
    static constexpr int NoSlot = -1;

    // Runs on the worker, so it must leave nodes and components alone. One that throws counts as aborted.
    using threadFunctionDelegate = std::function<void(ThreadTask&)>;
    using ThreadEndDelegate = Callback<ThreadTask&>;
    using ThreadCancelDelegate = Callback<>;

    ThreadTask(Ref<Component> belong, threadFunctionDelegate threadFunction, ThreadEndDelegate threadEndCall,
               ThreadCancelDelegate threadCancelCall, std::array<std::any, 4> threadData);
    ~ThreadTask();

    // The caller's input, and the work's result. The main thread reads the result only in the end callback.
    std::any threadData1, threadData2, threadData3, threadData4;
    std::any commonParam;
    // Throws when the result is of another type.
    template <class T>
    T& Result() {
        return std::any_cast<T&>(commonParam);
    }

    Ref<Component> Belong() const { return _belong; }
    // NoSlot while waiting and after an abort: work that loops must return once it reads that.
    int ThreadIndex() const { return _index; }
    bool IsThreadStart() const { return _isRunning && !_isThreadEnd; }
    bool IsThreadEnd() const { return !IsThreadStart(); }
    // Whether the end callback has run, or never will. This makes a task something to co_await.
    bool IsDone() const { return _isDone; }

    // The only way in which the work may sleep. An abort cuts it short.
    void Sleep(std::chrono::milliseconds duration);

    void StartThread(int taskIndex);
    // Waits for the work to return and runs the cancel callback. ThreadManager::AbortThread frees the slot as well.
    void AbortThread();
    // Stops the work and forgets everything, without any callback.
    void ResetThread();

private:
    struct Watch;

    void ThreadFanction();
    Routine WaitThreadLoopEnd(std::unique_ptr<Watch> watch);
    void Join();

    Ref<Component> _belong;
    threadFunctionDelegate _threadFunction;
    ThreadEndDelegate _threadEndCall;
    ThreadCancelDelegate _threadCancelCall;
    std::unique_ptr<Platform::Worker> _thread;
    bool _isDone = false;

    // The worker writes these two, the second before it publishes _isThreadEnd.
    Platform::Worker* _self = nullptr;
    std::exception_ptr _failure;

    std::atomic<int> _index = NoSlot;
    std::atomic<bool> _isRunning = false;
    std::atomic<bool> _isThreadEnd = false;
};

}  // namespace Orvane::Halvery
