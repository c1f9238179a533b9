// The bases of app-wide services: `class Thing : public Singleton<Thing>`. Each client has its own instances.
// Only the main thread creates or drops one.
#pragma once

#include "base/errors.h"
#include "base/shared.h"
#include "engine/core/component.h"
#include "engine/core/scenes.h"
#include "engine/runtime/runtime.h"

namespace Orvane::Halvery {

// For a plain class. It is a shared object, so it can own callbacks and have routines.
template <class T>
class Singleton : public std::enable_shared_from_this<T> {
public:
    // Empty until CreateInstance; it never creates.
    static Shared<T> Instance() { return Stored(); }
    static Shared<T> CreateInstance() {
        if (!Stored()) Stored() = MakeShared<T>();
        return Stored();
    }
    // Forgets the instance; whoever still holds it keeps it alive.
    static void DestroyInstance() { Stored() = nullptr; }
    static bool IsInstanceNull() { return !Stored(); }

protected:
    Singleton() = default;

private:
    struct Statics {
        Shared<T> instance;
    };
    static Shared<T>& Stored() { return Runtime::State<Statics>().instance; }
};

// For a component. Once the application quits, there is no instance and none is created.
template <class T>
class SingletonComponent : public Component {
public:
    // Empty until CreateInstance; it never creates.
    static Ref<T> Instance() { return State().isApplicationQuit ? nullptr : State().instance; }

    // Takes a T that a loaded scene already has, which then dies with that scene. Otherwise makes one that survives
    // scene changes, with its `Build(Node& root)` as the template if it has one.
    static Ref<T> CreateInstance() {
        Statics& state = State();
        if (state.isApplicationQuit) return nullptr;
        if (!state.instance) state.instance = Scenes::Find<T>();
        if (!state.instance) Scenes::PersistentRoot().Instantiate(SimpleTypeName(typeid(T)), &BuildInstance);
        return state.instance;
    }

protected:
    SingletonComponent() = default;

    // An override must call this.
    void OnQuit() override { State().isApplicationQuit = true; }

private:
    struct Statics {
        Ref<T> instance;
        bool isApplicationQuit = false;
    };
    static Statics& State() { return Runtime::State<Statics>(); }

    // Stored inside the template, so that the component's first hooks already find it.
    static void BuildInstance(Node& root) {
        T& instance = root.Add<T>();
        State().instance = instance;
        if constexpr (requires { instance.Build(root); }) instance.Build(root);
    }
};

}  // namespace Orvane::Halvery
