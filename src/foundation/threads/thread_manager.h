// Runs work that would stall a frame on up to twenty threads; further tasks wait in line. Main thread only.
#pragma once

#include "foundation/threads/thread_task.h"

namespace Orvane::Halvery::ThreadManager {

inline constexpr int LIMIT_TASK_NUM = 20;

enum class Status { NONE, RUN, STOP, DELETE };

// The end callback comes in a later frame, and only while `belong` stays active. Work that touches its owner must be
// aborted in the owner's OnDestroy.
Shared<ThreadTask> EntryThread(Ref<Component> belong, ThreadTask::threadFunctionDelegate threadFunction,
                               ThreadTask::ThreadEndDelegate threadEndCall = {},
                               ThreadTask::ThreadCancelDelegate threadCancelCall = {}, std::any threadData1 = {},
                               std::any threadData2 = {}, std::any threadData3 = {}, std::any threadData4 = {});

// Aborts a running task, or takes a waiting one out of the line without any callback. A finished one is left alone.
void AbortThread(const Shared<ThreadTask>& task);
// Aborts whichever task has the slot. Prefer the form above: a waiting task has no slot, and a finished one's old
// slot may be another's by now.
void AbortThread(int taskIndex);
void AbortThreadAll();
// Aborts the tasks whose owner is gone, and drops every waiting task.
void CleanThread();

int TaskNum();
int TaskWaitNum();
void SetMaxTask(int maxNum);
Status GetStatus();
void ShowActiveThreadDebugLog();

// For a task that has finished: frees its slot for the next in line.
void NextThreadTask(const ThreadTask& finished);

}  // namespace Orvane::Halvery::ThreadManager
