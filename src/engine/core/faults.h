// Where the engine puts the exceptions that it catches at hooks, handlers and routines before it carries on.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

struct Fault {
    std::string message;
    // What was running: a component's type and hook, a routine, a listener.
    std::string place;
};

namespace Faults {

void Report(std::exception_ptr exception, std::string_view place);
// The faults of this run, oldest first. Only the first hundred are kept.
const std::vector<Fault>& Logged();
void Clear();
// Told of each fault as it is reported.
void SetObserver(std::function<void(const Fault&)> observer);

template <class Work>
void Guard(std::string_view place, Work&& work) {
    try {
        work();
    } catch (...) {
        Report(std::current_exception(), place);
    }
}

}  // namespace Faults
}  // namespace Orvane
