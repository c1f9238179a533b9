#include "engine/runtime/runtime.h"

#include "base/errors.h"

namespace Orvane {
namespace {

constexpr size_t MaxSlots = 512;

thread_local Runtime* current = nullptr;

}  // namespace

// Workers read while the main thread adds, so lookups go through a fixed table of atomics.
struct Runtime::Slots {
    std::array<std::atomic<void*>, MaxSlots> table{};
    std::mutex mutex;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> owned;
};

Runtime::Scope::Scope(Runtime& runtime) : _previous(std::exchange(current, &runtime)) {}

Runtime::Scope::~Scope() { current = _previous; }

Runtime::Runtime(uint64_t seed) : _scope(*this), _slots(std::make_unique<Slots>()), _random(seed) {}

Runtime::~Runtime() {
    while (!_slots->owned.empty()) {
        auto [slot, value] = std::move(_slots->owned.back());
        _slots->owned.pop_back();
        value.reset();
        _slots->table[slot] = nullptr;
    }
}

Runtime& Runtime::Current() {
    if (!current) Throw("this thread has no Runtime");
    return *current;
}

size_t Runtime::NewSlot() {
    static std::atomic<size_t> next = 0;
    return next++;
}

void Runtime::ThrowNotInstalled(const std::type_info& type) { Throw("no {} is installed", TypeName(type)); }

void* Runtime::Get(size_t slot) const { return _slots->table.at(slot).load(std::memory_order_acquire); }

void Runtime::Put(size_t slot, std::shared_ptr<void> value) {
    const std::scoped_lock lock(_slots->mutex);
    _slots->table.at(slot).store(value.get(), std::memory_order_release);
    // A replaced service stays alive to the end: its callers may be on the stack.
    _slots->owned.emplace_back(slot, std::move(value));
}

}  // namespace Orvane
