/*
 * Drives each started routine as a stack of coroutine frames. Awaiting a nested routine pushes its
 * frame and awaiting a Wait records it in the run; both return control to the loop in Resume,
 * which continues the top frame until a wait is recorded or the stack is empty. Poll tests that
 * wait and calls Resume once it is over. Stopping or failing ends in Release, which destroys the
 * frames.
 */
#include "base/errors.h"
#include "engine/core/routine_run.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Orvane {

void Detail::Frame::Enter(Frame& inner) const {
    inner.run = run;
    run->_stack.push_back(&inner);
}

void Wait::Begin(const Detail::Frame& waiter) {
    RoutineRun& run = *waiter.run;
    run._wait = this;
    // Asked for in frame 10, an end-of-frame wait is due in frame 10, or in 11 if isEndOfFrame is
    // already set. Conditions are next tested in frame 11, as await_ready has just tried them.
    const bool isDueThisFrame = isEndOfFrame && !World::Current().isEndOfFrame;
    run._dueFrame = Time::Frame() + (isDueThisFrame ? 0 : std::max(frames, 1));
    if (const auto other = awaited.lock()) other->_waiters.push_back(run.weak_from_this());
}

Wait Seconds(float seconds) {
    // The margin keeps 0.1 s at three frames, which rounding would make four.
    constexpr float Margin = 1e-3f, Longest = 1e9f;
    const float frames = std::ceil(seconds * Time::FramesPerSecond - Margin);
    return Frames(frames > 1 ? static_cast<int>(std::min(frames, Longest)) : 1);
}

Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Wait Forever() {
    return Until([] { return false; });
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock()) run->Stop();
}

Wait RoutineHandle::operator co_await() const {
    // A run stopped while it waits wakes no waiters; they notice through the condition at a later
    // poll.
    return {.condition = [handle = *this] { return !handle.IsRunning(); }, .awaited = _run};
}

RoutineRun::RoutineRun(Routine routine, const std::type_info& ownerType)
    : _routine(std::move(routine)), _ownerType(ownerType), _stack{_routine._frame} {
    _stack.front()->run = this;
}

void RoutineRun::Resume() {
    const auto keepAlive = shared_from_this();
    _isResuming = true;
    _wait = nullptr;
    while (!_wait && DropOrphans() && !_stack.empty()) {
        Detail::Frame& frame = *_stack.back();
        frame.handle.resume();
        if (!frame.handle.done()) continue;
        _stack.pop_back();
        // An inner frame's exception is rethrown in its caller by await_resume; the outermost has
        // no caller left.
        if (_stack.empty() && frame.exception) Fail(frame.exception, frame);
    }
    _isResuming = false;

    const bool hasEnded = _stack.empty();
    if (hasEnded || _isStopped) Release();
    if (!hasEnded) return;
    for (const auto& weak : std::exchange(_waiters, {})) {
        const auto waiter = weak.lock();
        // The waiter may have moved on since it signed up, and resuming it would cut short a
        // different wait.
        if (waiter && waiter->_wait && waiter->_wait->awaited.lock().get() == this) waiter->Resume();
    }
}

void RoutineRun::Poll(bool isEndOfFrame) {
    if (_isStopped) return;
    if (!DropOrphans()) return Release();
    if (_wait) {
        if (_wait->isEndOfFrame != isEndOfFrame || Time::Frame() < _dueFrame) return;
        // Flagged as running, so that a condition which stops this routine is not freed under itself.
        _isResuming = true;
        bool isOver = false;
        try {
            isOver = !_wait->condition || _wait->condition();
        } catch (...) {
            Fail(std::current_exception(), *_stack.back());
        }
        _isResuming = false;
        if (_isStopped) return Release();
        if (!isOver) return;
    }
    Resume();
}

void RoutineRun::Stop() {
    _isStopped = true;
    if (!_isResuming) Release();
}

// Leaves the frames of destroyed components, and those nested in them. False when the whole routine has to end.
bool RoutineRun::DropOrphans() {
    const auto orphan = std::ranges::find_if(_stack, [](const Detail::Frame* frame) { return frame->self.IsGone(); });
    if (orphan == _stack.end()) return true;
    // If A awaits B, B awaits C and B's component is gone, B and C are dropped and A goes on; if B
    // owes a result, A ends too.
    const bool canGoOn = orphan != _stack.begin() && !(*orphan)->hasResult;
    _stack.erase(canGoOn ? orphan : _stack.begin(), _stack.end());
    _wait = nullptr;
    return canGoOn;
}

void RoutineRun::Fail(std::exception_ptr exception, const Detail::Frame& frame) {
    _isStopped = true;
    Faults::Report(std::move(exception), "a routine of " + TypeName(frame.selfType ? *frame.selfType : _ownerType));
}

// Clears the pointers first, as they lead into the frames destroyed with _routine. It must not run
// while a frame executes, hence the _isResuming checks.
void RoutineRun::Release() {
    _isStopped = true;
    _wait = nullptr;
    _stack.clear();
    _routine = {};
}

}  // namespace Orvane
