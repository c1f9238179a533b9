// A table by number that answers with a fixed value for a number it lacks.
#pragma once

#include <map>

namespace Orvane::Halvery {

template <class T>
class ObjectDictionary {
public:
    explicit ObjectDictionary(T nullObject) : _nullObject(std::move(nullObject)) {}

    const std::map<int, T>& ObjctDictionary() const { return _objects; }
    void AddValue(int index, T obj) { _objects.insert_or_assign(index, std::move(obj)); }
    T GetValue(int index) const {
        const auto found = _objects.find(index);
        return found == _objects.end() ? _nullObject : found->second;
    }
    void DestroyValue(int index) { _objects.erase(index); }
    void DestroyAll() { _objects.clear(); }

private:
    std::map<int, T> _objects;
    T _nullObject;
};

}  // namespace Orvane::Halvery
