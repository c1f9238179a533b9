// Shared ownership of a model or record. Unlike a bare shared_ptr, using an empty one throws.
#pragma once

#include <memory>
#include <typeinfo>

namespace Orvane {

[[noreturn]] void ThrowAbsent(const std::type_info& type);

template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(std::shared_ptr<U> pointer) : _pointer(std::move(pointer)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(const Shared<U>& other) : _pointer(other.Pointer()) {}

    T& operator*() const {
        if (!_pointer) ThrowAbsent(typeid(Shared));
        return *_pointer;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _pointer != nullptr; }
    // Compares identity, not contents.
    bool operator==(const Shared&) const = default;

    const std::shared_ptr<T>& Pointer() const { return _pointer; }

private:
    std::shared_ptr<T> _pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace Orvane
