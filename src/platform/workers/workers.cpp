/*
 * Gives each piece of work a thread of its own, which its worker's destructor wakes from Sleep and
 * then joins.
 */
#include "platform/workers/workers.h"

#include <condition_variable>
#include <thread>

namespace Orvane::Platform {
namespace {

class FreeWorker final : public Worker {
public:
    explicit FreeWorker(WorkerScheduler::Work work) : _thread(std::move(work), std::ref<Worker>(*this)) {}
    ~FreeWorker() override {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _stopped.notify_one();
        _thread.join();
    }

    void Sleep(std::chrono::milliseconds duration) override {
        std::unique_lock lock(_mutex);
        // The predicate is tested before waiting too, so a Sleep begun after the stop returns at
        // once.
        _stopped.wait_for(lock, duration, [this] { return _isStopping; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _stopped;
    bool _isStopping = false;
    // Declared last, so that the mutex, condition and flag exist before the thread can use them.
    std::thread _thread;
};

class FreeScheduler final : public WorkerScheduler {
public:
    std::unique_ptr<Worker> Start(int, Work work) override { return std::make_unique<FreeWorker>(std::move(work)); }
};

}  // namespace

std::shared_ptr<WorkerScheduler> MakeWorkerScheduler() { return std::make_shared<FreeScheduler>(); }

}  // namespace Orvane::Platform
