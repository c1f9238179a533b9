/*
 * Holds tasks in a fixed array of slots and queues the ones that find no room. EntryThread starts
 * a task at once or puts it at the end of the line; NextThreadTask frees a slot and pulls waiting
 * tasks in. The pool is state of the Runtime, shared by the functions here. Nothing is locked, so
 * calls must stay on the main thread.
 */
#include "foundation/threads/thread_manager.h"

#include "base/log.h"
#include "engine/runtime/runtime.h"

namespace Orvane::Halvery::ThreadManager {
namespace {

struct Pool {
    int maxTaskNum = LIMIT_TASK_NUM;
    int searchTaskIndex = 0;
    std::array<Shared<ThreadTask>, LIMIT_TASK_NUM> taskPool;
    std::deque<Shared<ThreadTask>> taskWaitList;
    Status threadStatus = Status::NONE;

    // No worker may outlive the Runtime, whoever still holds its task.
    ~Pool() {
        for (const auto& task : taskPool)
            if (task) task->ResetThread();
    }
};

Pool& ThePool() { return Runtime::State<Pool>(); }

void ChangeStatus(Status status) { ThePool().threadStatus = status; }

// Counts held slots, so a finished task whose result was not collected still takes up room.
bool IsTaskNumOver() { return TaskNum() >= ThePool().maxTaskNum; }

std::optional<int> SlotOf(const ThreadTask& task) {
    const auto& slots = ThePool().taskPool;
    const auto found = std::ranges::find(slots, &task, [](const auto& held) { return held.Pointer().get(); });
    return found != slots.end() ? std::optional(static_cast<int>(found - slots.begin())) : std::nullopt;
}

// Starts the task in a free slot, if there is one.
bool EntryThreadPool(const Shared<ThreadTask>& task) {
    Pool& pool = ThePool();
    // The count check also guards the search below: it ensures a free slot under the limit and
    // keeps the remainder from dividing by zero.
    if (pool.threadStatus == Status::STOP || pool.threadStatus == Status::DELETE || IsTaskNumOver()) return false;
    int& slot = pool.searchTaskIndex;
    // If the limit drops to 3 while the index is 4 and slots 0 and 1 are taken, the search starts
    // at 4 % 3 = 1 and settles on 2.
    for (slot %= pool.maxTaskNum; pool.taskPool.at(slot);) slot = (slot + 1) % pool.maxTaskNum;
    pool.taskPool.at(slot) = task;
    task->StartThread(slot);
    ChangeStatus(Status::RUN);
    return true;
}

void EntryThreadFromWait() {
    auto& line = ThePool().taskWaitList;
    // A task leaves the line here only once it has started or its owner is gone; if no slot is
    // free, the front one keeps its place.
    for (; !line.empty(); line.pop_front()) {
        if (!line.front()->Belong())
            line.front()->ResetThread();
        else if (!EntryThreadPool(line.front()))
            break;
    }
}

void DropWaitingTasks() {
    for (const auto& task : std::exchange(ThePool().taskWaitList, {})) task->ResetThread();
}

void AbortWhere(bool (*isMeant)(const ThreadTask&)) {
    for (int slot = 0; slot < LIMIT_TASK_NUM; ++slot)
        if (const auto task = ThePool().taskPool.at(slot); task && isMeant(*task)) AbortThread(slot);
}

}  // namespace

Shared<ThreadTask> EntryThread(Ref<Component> belong, ThreadTask::threadFunctionDelegate threadFunction,
                               ThreadTask::ThreadEndDelegate threadEndCall,
                               ThreadTask::ThreadCancelDelegate threadCancelCall, std::any threadData1,
                               std::any threadData2, std::any threadData3, std::any threadData4) {
    const auto task = MakeShared<ThreadTask>(
        *belong, std::move(threadFunction), std::move(threadEndCall), std::move(threadCancelCall),
        std::array{std::move(threadData1), std::move(threadData2), std::move(threadData3), std::move(threadData4)});
    // Results that nobody will ever collect would otherwise block the pool for good.
    if (IsTaskNumOver()) AbortWhere([](const ThreadTask& held) { return held.IsDone() && held.IsThreadEnd(); });
    if (!EntryThreadPool(task)) ThePool().taskWaitList.push_back(task);
    return task;
}

void AbortThread(const Shared<ThreadTask>& task) {
    if (!task) return;
    if (const auto slot = SlotOf(*task)) return AbortThread(*slot);
    if (std::erase(ThePool().taskWaitList, task) > 0) task->ResetThread();
}

void AbortThread(int taskIndex) {
    if (taskIndex == ThreadTask::NoSlot) return;
    // This copy keeps the task alive while NextThreadTask empties its slot.
    const auto task = ThePool().taskPool.at(taskIndex);
    if (!task) return;
    task->AbortThread();
    NextThreadTask(*task);
}

void AbortThreadAll() {
    // DELETE makes EntryThreadPool refuse; otherwise each freed slot would take a waiting task
    // after the sweep had passed it. Tasks entered meanwhile join the line and are dropped with
    // it.
    ChangeStatus(Status::DELETE);
    AbortWhere([](const ThreadTask&) { return true; });
    DropWaitingTasks();
    ChangeStatus(Status::NONE);
}

void CleanThread() {
    AbortWhere([](const ThreadTask& task) { return task.ThreadIndex() == ThreadTask::NoSlot || !task.Belong(); });
    DropWaitingTasks();
}

void NextThreadTask(const ThreadTask& finished) {
    const auto slot = SlotOf(finished);
    if (!slot) return;
    // May release the last hold on `finished`, so it is not used after this.
    ThePool().taskPool.at(*slot) = {};
    EntryThreadFromWait();
}

int TaskNum() {
    return static_cast<int>(std::ranges::count_if(ThePool().taskPool, [](const auto& task) { return bool(task); }));
}

int TaskWaitNum() { return static_cast<int>(ThePool().taskWaitList.size()); }

// Affects later starts only: running tasks above a lowered limit go on, and zero or less leaves
// every new task in line.
void SetMaxTask(int maxNum) { ThePool().maxTaskNum = std::min(maxNum, LIMIT_TASK_NUM); }

Status GetStatus() { return ThePool().threadStatus; }

void ShowActiveThreadDebugLog() { Log::Debug("Worker tasks: {} running, {} waiting", TaskNum(), TaskWaitNum()); }

}  // namespace Orvane::Halvery::ThreadManager
