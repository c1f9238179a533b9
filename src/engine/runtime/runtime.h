// Everything that one running client would otherwise keep in statics. Singletons and static classes keep their static
// calls and find their state here, so a test can start a client, drop it and start another in one process.
#pragma once

#include <memory>
#include <typeinfo>

#include "base/random.h"

namespace Orvane {

class Runtime {
public:
    // Becomes this thread's current runtime until it is destroyed.
    explicit Runtime(uint64_t seed = 0);
    // Drops states and services, the newest first.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Throws when the thread has none.
    static Runtime& Current();

    // Makes a runtime current for a while: on a worker thread, or where two clients share a thread.
    class Scope {
    public:
        explicit Scope(Runtime& runtime);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Runtime* _previous;
    };

    // The one T of this client, default-constructed on first use. A static class keeps its fields in such a struct.
    template <class T>
    static T& State() {
        if (T* state = FindService<T>()) return *state;
        return Install<T>(std::make_shared<T>());
    }

    // Services are interfaces that someone else supplies: the platform's, and those through which a layer calls up.
    template <class T>
    static T& Install(std::type_identity_t<std::shared_ptr<T>> service) {
        T& installed = *service;
        Current().Put(SlotOf<T>(), std::move(service));
        return installed;
    }
    template <class T>
    static T* FindService() {
        return static_cast<T*>(Current().Get(SlotOf<T>()));
    }
    // Throws when none is installed.
    template <class T>
    static T& Service() {
        T* service = FindService<T>();
        if (!service) ThrowNotInstalled(typeid(T));
        return *service;
    }

    // The main thread's random source.
    static RandomSource& Random() { return Current()._random; }

private:
    struct Slots;

    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NewSlot();
        return slot;
    }
    static size_t NewSlot();
    [[noreturn]] static void ThrowNotInstalled(const std::type_info& type);
    void* Get(size_t slot) const;
    void Put(size_t slot, std::shared_ptr<void> value);

    Scope _scope;
    std::unique_ptr<Slots> _slots;
    RandomSource _random;
};

}  // namespace Orvane
