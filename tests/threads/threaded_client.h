// A bare client with free-running workers, so that ThreadSanitizer sees real races.
#pragma once

#include <thread>

#include "base/files.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "foundation/threads/thread_manager.h"
#include "platform/storage/folders.h"

namespace Orvane::Halvery {

struct ThreadedClient : testing::Test {
    struct Host : Component {};

    // The order matters: members die in reverse, so the folder outlives the engine that uses it,
    // and the host needs the engine's scene to exist first.
    TemporaryFolder folder;
    Engine engine;
    Ref<Host> host = NewHost();

    ThreadedClient() {
        Runtime::Install<Platform::Folders>(
            std::make_shared<Platform::Folders>(Platform::Folders::Under(folder.Path())));
    }
    // Runs before the fixtures' members are destroyed, so cancel callbacks can still write to
    // them. Faults are read last to include those raised by the aborts.
    void TearDown() override {
        ThreadManager::AbortThreadAll();
        for (const Fault& fault : Faults::Logged()) ADD_FAILURE() << fault.place << ": " << fault.message;
    }

    static Ref<Host> NewHost() { return Scenes::ActiveRoot().AddChild("Host").With<Host>(); }

    // Tests the condition before the first step, so one that already holds costs no frame. The
    // deadline is in real time because the workers do not follow the engine's frames.
    void StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
            engine.Step();
            std::this_thread::yield();
        }
    }
    void Finish(const Shared<ThreadTask>& task) {
        StepUntil([&] { return task->IsDone(); });
    }

    // Takes a slot until it is aborted.
    static void Idle(ThreadTask& task) {
        while (task.ThreadIndex() != ThreadTask::NoSlot) task.Sleep(std::chrono::hours(1));
    }
    // TaskNum leaves out waiting tasks, so this stops with every slot taken and nobody added to
    // the line.
    void FillPool() {
        while (ThreadManager::TaskNum() < ThreadManager::LIMIT_TASK_NUM) ThreadManager::EntryThread(host, Idle);
    }
};

}  // namespace Orvane::Halvery
