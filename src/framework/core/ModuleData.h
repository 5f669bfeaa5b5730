#pragma once

#include "engine/content/Content.h"

namespace QMFramework {

/// The base of a service's configuration, which is the asset "Configs/" + the name of its type.
class ModuleData : public Engine::Asset {
public:
    /// Null when there is no such asset.
    template <std::derived_from<ModuleData> T>
    static T* Load() {
        return Engine::Content::Find<T>("Configs/" + Engine::ShortTypeName(typeid(T)));
    }

    /// The root key under which remote configuration can replace `configObject`.
    virtual std::string Key() const { return {}; }
    virtual Engine::Json configObject() const { return {}; }
};

}  // namespace QMFramework
