/*
 * Demangles type names, cuts them at the first template bracket or pointer star, and then either
 * rewrites the scope separators or drops the scopes.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {
namespace {

std::string ScopedName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    return name.substr(0, name.find_first_of("<*"));
}

} // namespace

std::string QualifiedTypeName(const std::type_info& type, bool nested) {
    std::string name = ScopedName(type);
    // Works from the right, so that only the innermost separator can become a plus: A::B::C with
    // `nested` set gives A.B+C.
    for (auto at = name.rfind("::"); at != std::string::npos; at = name.rfind("::")) {
        name.replace(at, 2, nested ? "+" : ".");
        nested = false;
    }
    return name;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = ScopedName(type);
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

} // namespace Engine
