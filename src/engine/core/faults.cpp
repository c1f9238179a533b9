/*
 * Turns caught exceptions into Fault records. Report logs each one, keeps it while there is room
 * and hands it to the observer; the journal that it fills is runtime state, which Logged, Clear
 * and SetObserver share.
 */
#include "engine/core/faults.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/core/ref.h"
#include "engine/runtime/runtime.h"

namespace Orvane {

void ThrowDestroyed(const std::type_info& type) { Throw("used an empty or destroyed {}", TypeName(type)); }

namespace Faults {
namespace {

constexpr size_t MaxKept = 100;

struct Journal {
    std::vector<Fault> faults;
    std::function<void(const Fault&)> observer;
    bool isObserving = false;
};

std::string Describe(std::exception_ptr exception) {
    try {
        std::rethrow_exception(std::move(exception));
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void Report(std::exception_ptr exception, std::string_view place) {
    const Fault fault{Describe(std::move(exception)), std::string(place)};
    Log::Error("{} (in {})", fault.message, fault.place);

    auto& journal = Runtime::State<Journal>();
    // The 101st fault is still logged and observed, but not kept.
    if (journal.faults.size() < MaxKept) journal.faults.push_back(fault);
    // A fault thrown by the observer comes back here through Guard. The flag lets it be logged and
    // kept without calling the observer again, which could recurse without end.
    if (!journal.observer || std::exchange(journal.isObserving, true)) return;
    // A copy runs, since the observer may replace itself through SetObserver.
    Guard("the fault observer", [&, observer = journal.observer] { observer(fault); });
    journal.isObserving = false;
}

const std::vector<Fault>& Logged() { return Runtime::State<Journal>().faults; }

void Clear() { Runtime::State<Journal>().faults.clear(); }

void SetObserver(std::function<void(const Fault&)> observer) {
    Runtime::State<Journal>().observer = std::move(observer);
}

}  // namespace Faults
}  // namespace Orvane
