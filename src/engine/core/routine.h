// Routines: coroutines that a component runs a step at a time.
//
//     Routine Banner::Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             co_await Fade(0);
//             co_await Seconds(0.5f);
//         }
//     }
//
// Calling one only makes a value. Component::StartRoutine runs it on its own; co_await runs it as part of the caller,
// which then gets its result or its exception.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "base/shared.h"
#include "engine/core/callback.h"

namespace Orvane {

class RoutineRun;

namespace Detail {

// What the scheduler knows of one coroutine frame.
struct Frame {
    std::coroutine_handle<> handle;
    RoutineRun* run = nullptr;
    std::exception_ptr exception;
    // The object whose member the routine is: watched if it is a component, kept if it is shared.
    Owner self = Owner::None();
    std::shared_ptr<const void> kept;
    const std::type_info* selfType = nullptr;
    bool hasResult = false;

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    // Runs `inner` next, and this frame again when it has ended.
    void Enter(Frame& inner) const;
};

template <class T>
struct FrameOf : Frame {
    std::optional<T> result;
    FrameOf() { hasResult = true; }
    void return_value(T value) { result.emplace(std::move(value)); }
};

template <>
struct FrameOf<void> : Frame {
    void return_void() {}
};

}  // namespace Detail

// A routine that ends with a T. When the component of a nested routine is destroyed, a plain one counts as ended; one
// that owes a result ends its caller too.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    // The empty routine ends at once.
    RoutineOf() = default;
    explicit RoutineOf(Detail::FrameOf<T>& frame) : _frame(&frame) {}
    RoutineOf(RoutineOf&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    RoutineOf& operator=(RoutineOf other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~RoutineOf() {
        if (_frame) _frame->handle.destroy();
    }

    explicit operator bool() const { return _frame != nullptr; }

    bool await_ready() const { return !_frame || _frame->handle.done(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller) {
        caller.promise().Enter(*_frame);
    }
    T await_resume() {
        if (_frame && _frame->exception) std::rethrow_exception(_frame->exception);
        if constexpr (!std::is_void_v<T>) {
            if (!_frame) ThrowAbsent(typeid(RoutineOf));
            return std::move(_frame->result).value();
        }
    }

private:
    friend class RoutineRun;
    Detail::FrameOf<T>* _frame = nullptr;
};

using Routine = RoutineOf<void>;

// What a routine can wait for; make one with the functions below.
struct [[nodiscard]] Wait {
    int frames = 0;
    bool isEndOfFrame = false;
    std::function<bool()> condition;
    // A routine whose end resumes the waiter in that same frame.
    std::weak_ptr<RoutineRun> awaited;

    bool await_ready() const { return condition ? condition() : frames <= 0 && !isEndOfFrame; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Begin(waiter.promise());
    }
    void await_resume() const {}

private:
    void Begin(const Detail::Frame& waiter);
};

inline Wait NextFrame() { return {.frames = 1}; }
// No wait for a count of 0 or less.
inline Wait Frames(int count) { return {.frames = count}; }
// Rounded up to whole frames, and at least one.
Wait Seconds(float seconds);
// After this frame's late updates.
inline Wait EndOfFrame() { return {.isEndOfFrame = true}; }
// Tests at once and then once per frame. The condition may capture the routine's locals by reference.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
Wait Forever();

// A load operation, or anything else with IsDone(), can be awaited.
template <class T>
    requires requires(T& operation) { operation.IsDone(); }
Wait operator co_await(Shared<T> operation) {
    return Until([operation] { return operation->IsDone(); });
}

// A started routine. Dropping the handle does not stop it; awaiting the handle waits until it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    // A routine stopped while it runs goes on to its next wait and ends there.
    void Stop() const;
    Wait operator co_await() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

namespace Detail {

template <class Parameter>
inline constexpr bool IsBorrowed = std::is_reference_v<Parameter> || std::is_same_v<Parameter, std::string_view> ||
                                   (std::is_pointer_v<Parameter> && std::is_class_v<std::remove_pointer_t<Parameter>>);
template <class Element, size_t Extent>
inline constexpr bool IsBorrowed<std::span<Element, Extent>> = true;

template <class T, class... Parameters>
struct Promise : FrameOf<T> {
    static_assert(!(IsBorrowed<Parameters> || ...),
                  "a routine takes its parameters by value: use Ref, Shared or std::string");

    RoutineOf<T> get_return_object() { return Bind(*this); }

protected:
    template <class Self>
    static RoutineOf<T> Bind(Self& promise) {
        promise.handle = std::coroutine_handle<Self>::from_promise(promise);
        return RoutineOf<T>(promise);
    }
};

// A member function's `this` arrives as a leading reference.
template <class T, class Self, class... Parameters>
struct Promise<T, Self&, Parameters...> : Promise<T, void, Parameters...> {
    static constexpr bool IsShared = requires(Self& self) { self.shared_from_this(); };
    static_assert(std::is_base_of_v<Object, Self> || IsShared || std::is_empty_v<Self>,
                  "a routine is a free function or a member of a component or of an enable_shared_from_this class; it "
                  "takes no references and is never a capturing lambda");

    Promise(Self& object, const auto&...) {
        this->selfType = &typeid(Self);
        if constexpr (std::is_base_of_v<Object, Self>) {
            this->self = Owner(static_cast<const Object&>(object));
        } else if constexpr (IsShared) {
            this->kept = object.shared_from_this();
        }
    }
    RoutineOf<T> get_return_object() { return this->Bind(*this); }
};

}  // namespace Detail
}  // namespace Orvane

template <class T, class... Parameters>
struct std::coroutine_traits<Orvane::RoutineOf<T>, Parameters...> {
    using promise_type = Orvane::Detail::Promise<T, Parameters...>;
};
