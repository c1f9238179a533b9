// How to keep hold of a node or component that may be destroyed first.
#pragma once

#include <memory>
#include <typeinfo>

namespace Orvane {

// The base of nodes and components: something whose death its references notice.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Expires when the object is destroyed.
    std::weak_ptr<const void> Life() const { return _life; }

protected:
    Object() = default;
    ~Object() = default;

private:
    friend struct World;
    void EndLife() { _life.reset(); }

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowDestroyed(const std::type_info& type);

// A weak reference: false once the object is destroyed, and throwing when used then. T may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) _life = object->Life();
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when empty or destroyed. For use on the spot, never to be stored.
    T* Get() const { return _life.expired() ? nullptr : _object; }
    explicit operator bool() const { return !_life.expired(); }
    T& operator*() const {
        if (_life.expired()) ThrowDestroyed(typeid(Ref));
        return *_object;
    }
    T* operator->() const { return &**this; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    std::weak_ptr<const void> Life() const { return _life; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace Orvane
