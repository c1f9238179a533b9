/*
 * Runs tasks on real worker threads and checks which slot each gets, which of its two callbacks
 * runs, and when. Work runs on a worker; its result is handed to the main thread while the engine
 * steps. Enter makes a task that records its end or cancel by name in calls, so a test reads back
 * both outcome and order.
 */
#include "base/log.h"
#include "tests/threads/threaded_client.h"

namespace Orvane::Halvery {
namespace {

using namespace ThreadManager;
using testing::ElementsAre;

struct ThreadPool : ThreadedClient {
    std::vector<std::string> calls;

    // The callbacks belong to host even when another owner is given, so a test still hears of a
    // task whose owner was destroyed or hidden. Empty work returns at once.
    Shared<ThreadTask> Enter(std::string name, ThreadTask::threadFunctionDelegate work = {}, Ref<Host> owner = {}) {
        return EntryThread(owner ? owner : host, std::move(work), {host, [=, this] { calls.push_back(name + " end"); }},
                           {host, [=, this] { calls.push_back(name + " cancel"); }});
    }
    // Does not step the engine: the work has returned, but no frame has collected its result yet.
    static void AwaitReturn(const Shared<ThreadTask>& task) {
        while (!task->IsThreadEnd()) std::this_thread::yield();
    }
};

TEST_F(ThreadPool, HandsEveryResultToTheMainThreadInALaterFrame) {
    const auto mainThread = std::this_thread::get_id();
    const auto square = [&](ThreadTask& task) {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        task.commonParam = std::any_cast<int>(task.threadData1) * std::any_cast<int>(task.threadData1);
    };
    int sum = 0;
    const auto add = [&](ThreadTask& task) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_GT(Time::Frame(), 0);
        sum += task.Result<int>();
    };
    // Twenty tasks run and the other 30 wait. The squares of 1 to 50 add up to 42925, so a lost or
    // doubled result would show.
    for (int i = 1; i <= 50; ++i) EntryThread(host, square, {host, add}, {}, i);
    EXPECT_EQ(std::pair(TaskNum(), TaskWaitNum()), std::pair(20, 30));
    StepUntil([] { return TaskNum() == 0; });
    EXPECT_EQ(sum, 42925);
}

TEST_F(ThreadPool, TheOldestWaitingTaskTakesTheFreedSlot) {
    FillPool();
    const auto first = Enter("first", Idle), second = Enter("second", Idle);
    AbortThread(7);
    EXPECT_EQ(first->ThreadIndex(), 7);
    EXPECT_EQ(second->ThreadIndex(), ThreadTask::NoSlot);

    AbortThreadAll();
    // second was still waiting and had never started, so it goes without a callback.
    EXPECT_THAT(calls, ElementsAre("first cancel"));
    EXPECT_EQ(std::tuple(TaskNum(), TaskWaitNum(), GetStatus()), std::tuple(0, 0, Status::NONE));
}

TEST_F(ThreadPool, AbortingWhatIsNotThereHarmsNobody) {
    const auto finished = Enter("finished");
    Finish(finished);
    const auto heir = Enter("heir", Idle);
    ASSERT_EQ(heir->ThreadIndex(), finished->ThreadIndex());

    // finished still names the slot that heir now holds, so a stale task must not abort whatever
    // runs there today.
    AbortThread(finished);
    finished->AbortThread();
    AbortThread(5);
    AbortThread(ThreadTask::NoSlot);
    AbortThread(Shared<ThreadTask>());
    EXPECT_EQ(TaskNum(), 1);
    EXPECT_TRUE(heir->IsThreadStart());
    EXPECT_THAT(calls, ElementsAre("finished end"));
}

TEST_F(ThreadPool, ATaskAbortedAfterItsWorkReturnedIsCancelledAndFreesItsSlotOnce) {
    const auto late = Enter("late");
    AwaitReturn(late);
    AbortThread(late);
    // heir takes the slot before late's return is collected. If a later frame freed that slot
    // again, heir would be gone from the count.
    const auto heir = Enter("heir", Idle);
    for (int frame = 0; frame < 3; ++frame) engine.Step();
    EXPECT_THAT(calls, ElementsAre("late cancel"));
    EXPECT_EQ(TaskNum(), 1);
    EXPECT_TRUE(heir->IsThreadStart());
}

TEST_F(ThreadPool, AWaitingTaskThatIsAbortedOrOrphanedNeverStarts) {
    FillPool();
    const auto never = [](ThreadTask&) { ADD_FAILURE() << "it started"; };
    AbortThread(Enter("aborted", never));
    const Ref<Host> doomed = NewHost();
    Enter("orphan", never, doomed);
    const auto next = Enter("next");
    Destroy(doomed->GetNode());
    engine.Step();

    // The freed slot passes over orphan, which is ahead of next in the line but has lost its
    // owner.
    AbortThread(0);
    Finish(next);
    EXPECT_THAT(calls, ElementsAre("next end"));
}

TEST_F(ThreadPool, CleaningAbortsOrphansAndDropsTheLine) {
    const Ref<Host> doomed = NewHost();
    Enter("orphan", Idle, doomed);
    // orphan already runs, so this adds 19 tasks and the next two wait. Cleaning gives orphan's
    // slot to promoted and forgets dropped without a callback.
    FillPool();
    Enter("promoted", Idle);
    Enter("dropped");
    Destroy(doomed->GetNode());
    engine.Step();

    CleanThread();
    EXPECT_THAT(calls, ElementsAre("orphan cancel"));
    EXPECT_EQ(std::pair(TaskNum(), TaskWaitNum()), std::pair(20, 0));
}

TEST_F(ThreadPool, ResultsThatNobodyCollectsDoNotBlockAFullPool) {
    SetMaxTask(1);
    const Ref<Host> hidden = NewHost();
    AwaitReturn(Enter("unwatched", {}, hidden));
    // Hidden only after the work has returned, so the single slot holds a result that nobody will
    // collect.
    hidden->SetActive(false);
    Finish(Enter("next"));
    EXPECT_THAT(calls, ElementsAre("unwatched cancel", "next end"));
}

TEST_F(ThreadPool, AnExceptionOnEitherSideStillFreesTheSlot) {
    const Log::ExpectedError onTheWorker("on the worker"), inTheCallback("in the callback");
    Finish(Enter("failing", [](ThreadTask&) { throw std::runtime_error("on the worker"); }));
    Finish(EntryThread(host, {}, {host, [] { throw std::runtime_error("in the callback"); }}));
    EXPECT_EQ(onTheWorker.Count(), 1);
    EXPECT_EQ(inTheCallback.Count(), 1);
    EXPECT_THAT(calls, ElementsAre("failing cancel"));
    EXPECT_EQ(TaskNum(), 0);
    // Two errors are logged but only one fault, cleared here because TearDown turns each remaining
    // fault into a failure.
    EXPECT_EQ(Faults::Logged().size(), 1u);
    Faults::Clear();
}

}  // namespace
}  // namespace Orvane::Halvery
