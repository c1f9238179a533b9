/*
 * Turns type information into readable names for error messages, and throws when an empty value is
 * used.
 */
#include "base/errors.h"

#include <cxxabi.h>

#include "base/shared.h"

namespace Orvane {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence the free. It gives null on failure, and the raw
    // name is returned then.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Starting at the first '<' keeps namespaces inside template arguments out of the search:
    // A::B<C::D> gives B<C::D>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowAbsent(const std::type_info& type) { Throw("used an empty {}", TypeName(type)); }

}  // namespace Orvane
