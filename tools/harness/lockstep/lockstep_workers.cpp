/*
 * Gives each worker a real thread but lets it advance only when it holds the turn. Step moves the
 * shared clock and walks the roster by slot; it hands each due worker the turn and blocks until
 * that worker sleeps or returns. The roster holds plain pointers, so each worker enters itself
 * when built and leaves when destroyed.
 */
#include "tools/harness/lockstep/lockstep_workers.h"

#include <condition_variable>
#include <thread>

namespace Orvane::Testing {

using Seconds = std::chrono::duration<double>;

struct LockstepWorkers::Roster {
    Seconds now{0};
    // Workers of equal slot stay in the order they were started.
    std::multimap<int, TurnTaker*> bySlot;
};

// Either this worker's thread or the main thread runs, never both.
class LockstepWorkers::TurnTaker final : public Platform::Worker {
public:
    TurnTaker(std::shared_ptr<Roster> roster, int slot, Work work)
        : _roster(std::move(roster)), _entry(_roster->bySlot.emplace(slot, this)) {
        _thread = std::thread([this, work = std::move(work)] {
            Await(Side::Worker);
            work(*this);
            // Set before the turn goes back, so that TakeTurn never waits on a thread that has
            // ended.
            _hasReturned = true;
            HandTo(Side::Main);
        });
    }
    ~TurnTaker() override {
        _isStopping = true;
        // Resumes the work with Sleep now returning at once, and waits until it returns; join
        // needs that. Work that never had a turn runs whole here.
        TakeTurn();
        _thread.join();
        _roster->bySlot.erase(_entry);
    }

    void Sleep(std::chrono::milliseconds duration) override {
        if (_isStopping) return;
        _wakeAt = _roster->now + duration;
        HandTo(Side::Main);
        Await(Side::Worker);
    }

    bool IsDue() const { return _wakeAt <= _roster->now; }
    void TakeTurn() {
        if (_hasReturned) return;
        HandTo(Side::Worker);
        Await(Side::Main);
    }

private:
    enum class Side { Main, Worker };

    void HandTo(Side side) {
        const std::scoped_lock lock(_mutex);
        _turn = side;
        _handedOver.notify_one();
    }
    void Await(Side side) {
        std::unique_lock lock(_mutex);
        _handedOver.wait(lock, [&] { return _turn == side; });
    }

    std::shared_ptr<Roster> _roster;
    std::multimap<int, TurnTaker*>::iterator _entry;
    std::mutex _mutex;
    std::condition_variable _handedOver;
    Side _turn = Side::Main;
    // Zero makes a new worker due at the next Step.
    Seconds _wakeAt{0};
    bool _isStopping = false;
    bool _hasReturned = false;
    std::thread _thread;
};

LockstepWorkers::LockstepWorkers() : _roster(std::make_shared<Roster>()) {}

void LockstepWorkers::Step(float seconds) {
    _roster->now += Seconds(seconds);
    for (const auto& [slot, worker] : _roster->bySlot)
        if (worker->IsDue()) worker->TakeTurn();
}

std::unique_ptr<Platform::Worker> LockstepWorkers::Start(int slot, Work work) {
    return std::make_unique<TurnTaker>(_roster, slot, std::move(work));
}

}  // namespace Orvane::Testing
