// Calling back later without outliving the receiver.
#pragma once

#include <functional>
#include <vector>

#include "base/shared.h"
#include "engine/core/faults.h"
#include "engine/core/ref.h"

namespace Orvane {

// Whose life a callback is tied to: a node or component, or a shared object. It keeps none of them alive.
class Owner {
public:
    Owner(const Object* object) : _life(object->Life()) {}
    Owner(const Object& object) : _life(object.Life()) {}
    template <class T>
    Owner(const Ref<T>& object) : _life(object.Life()) {}
    template <class T>
    Owner(const std::shared_ptr<T>& object) : _life(object) {}
    template <class T>
    Owner(const Shared<T>& object) : _life(object.Pointer()) {}
    template <class T>
    Owner(const std::enable_shared_from_this<T>* object) : _life(object->weak_from_this()) {}

    // For a callback that touches only what it captured by value and what lives as long as the client.
    static Owner None() { return {}; }

    bool IsGone() const { return _isBound && _life.expired(); }
    // Keeps a shared owner alive for the length of a call.
    std::shared_ptr<const void> Hold() const { return _life.lock(); }

private:
    Owner() : _isBound(false) {}

    std::weak_ptr<const void> _life;
    bool _isBound = true;
};

// A function made with its owner, and skipped once the owner is gone:
//
//     button->OnClick().Add({this, [this] { Close(); }});
//     loader.Load(id, {this, &MemberCell::SetIcon});
//
// The function may leave out the arguments. Calling an empty callback does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(std::invocable<Function&, Args...> || std::invocable<Function&>)
    Callback(Owner owner, Function function) : _owner(std::move(owner)) {
        if constexpr (std::invocable<Function&, Args...>) {
            _function = [function = std::move(function)](Args... args) mutable {
                function(std::forward<Args>(args)...);
            };
        } else {
            _function = [function = std::move(function)](Args...) mutable { function(); };
        }
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* owner, Method method) : Callback(Owner(owner), std::bind_front(method, owner)) {}

    // Whether a call would run anything.
    explicit operator bool() const { return _function && !_owner.IsGone(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto held = _owner.Hold();
        // A copy runs, since the function may replace the very callback that holds it.
        auto function = _function;
        function(std::forward<Args>(args)...);
    }

private:
    Owner _owner = Owner::None();
    std::function<void(Args...)> _function;
};

// Listeners, called in the order in which they were added. One that throws is reported and the rest still run.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(_listeners, [](const auto& known) { return !known; });
        _listeners.push_back(std::move(listener));
    }
    void Clear() { _listeners.clear(); }
    // Makes this the only listener.
    void Set(Callback<Args...> listener) { _listeners = {std::move(listener)}; }
    bool IsEmpty() const { return _listeners.empty(); }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(_listeners)) Faults::Guard("a listener", [&] { listener(args...); });
    }

private:
    std::vector<Callback<Args...>> _listeners;
};

}  // namespace Orvane
