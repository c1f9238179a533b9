// Worker threads, and the only way in which they may sleep. The scheduler is a service of the Runtime, so that tests
// can make workers take turns with the frames.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace Orvane::Platform {

// One thread. Destroying it cuts its sleep short and waits until its work has returned.
class Worker {
public:
    virtual ~Worker() = default;

    // For the work itself to call. Returns at once when the worker is being destroyed.
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
};

class WorkerScheduler {
public:
    using Work = std::function<void(Worker&)>;

    virtual ~WorkerScheduler() = default;

    // The work must not throw. `slot` ranks the worker where workers take turns.
    virtual std::unique_ptr<Worker> Start(int slot, Work work) = 0;
};

// Threads that run freely and sleep in real time.
std::shared_ptr<WorkerScheduler> MakeWorkerScheduler();

}  // namespace Orvane::Platform
