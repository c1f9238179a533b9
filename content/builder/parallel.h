// Spreading independent jobs over all cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace Orvane::Content {

// Calls job(0) to job(count - 1). A failure stops it, and that of the lowest index is thrown.
template <class Job>
void ForEachInParallel(size_t count, const Job& job) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                job(index);
            } catch (...) {
                failures[index] = std::current_exception();
                next = count;
            }
        }
    };
    std::vector<std::thread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

}  // namespace Orvane::Content
