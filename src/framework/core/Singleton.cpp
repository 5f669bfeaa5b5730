/*
 * Builds a type's dotted name by replacing one "::" per pass until none is left.
 */
#include "framework/core/Singleton.h"

namespace QMFramework {

std::string QualifiedName(const std::type_info& type) {
    std::string name = Engine::FullTypeName(type);
    for (std::size_t scope; (scope = name.find("::")) != std::string::npos;) name.replace(scope, 2, ".");
    return name;
}

}  // namespace QMFramework
