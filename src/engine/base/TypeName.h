#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name with its scopes, as log lines show it: "Zor.GameEvents+OnGameEnd". A dot follows a
/// namespace and a plus sign an enclosing class, if `nested` says that there is one.
std::string QualifiedTypeName(const std::type_info& type, bool nested = false);

/// The name without scopes or template arguments: "OnGameEnd".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace Engine
