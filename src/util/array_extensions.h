// Sorting a list in place by one or two keys. Equal elements keep their order, so a list looks the same every time.
#pragma once

#include <algorithm>
#include <functional>

namespace Orvane::Halvery::ArrayExtensions {

template <class Array, class Selector>
void Sort(Array& array, Selector selector, bool isDescent = false) {
    std::ranges::stable_sort(array, [&](const auto& a, const auto& b) {
        return std::invoke(selector, isDescent ? b : a) < std::invoke(selector, isDescent ? a : b);
    });
}

template <class Array, class Selector1, class Selector2>
void Sort(Array& array, Selector1 selector1, Selector2 selector2, bool isDescent1, bool isDescent2) {
    Sort(array, selector2, isDescent2);
    Sort(array, selector1, isDescent1);
}

}  // namespace Orvane::Halvery::ArrayExtensions
