// Throwing with a formatted message, and naming types in such messages.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Orvane {

template <class... Args>
[[noreturn]] void Throw(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// The type's name as written in code, with its namespaces.
std::string TypeName(const std::type_info& type);
// The same without namespaces: "NetworkManager".
std::string SimpleTypeName(const std::type_info& type);

}  // namespace Orvane
