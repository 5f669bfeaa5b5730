#pragma once

#include <string>
#include <vector>

#include "engine/content/TypeInfo.h"

namespace Engine {

/// One object of a scene or template with all "from" and "set" worked in, and its values still JSON.
struct Blueprint {
    struct Part {
        const TypeInfo* type;
        std::string label;  ///< Tells apart several components of one type: "Tween#fade".
        Json fields = Json::Members();
    };

    std::string name;
    std::string origin;  ///< The template it was placed from, for error messages.
    Json properties;     ///< Tag, layer, active flag and pose.
    std::vector<Part> parts;
    std::vector<Blueprint> children;

    /// Expands a file, such as "scenes/Menu.json". The templates that it places are expanded once and kept.
    static Blueprint Read(const std::string& path);
    /// Lets go of the templates kept expanded; they are expanded again when next placed.
    static void ForgetExpanded();
};

}  // namespace Engine
