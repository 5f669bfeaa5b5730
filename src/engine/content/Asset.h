#pragma once

#include "engine/content/Type.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace Engine {

/// Data loaded from one content file: a single shared, mutable instance for the whole process. Loading should be cheap;
/// pixels, meshes and samples are made when first needed.
class Asset : public Tracked {
public:
    Asset() = default;
    Asset(const Asset&) = delete;

    /// Its path below its folder, without extension: "weapons/Rifle". Empty for one written in place or made in code.
    const std::string& AssetPath() const { return _path; }
    /// The last step of the path: "Rifle".
    std::string AssetName() const { return _path.substr(_path.rfind('/') + 1); }

    std::string LogName() const override { return _path.empty() ? Tracked::LogName() : _path; }

protected:
    /// Runs once, after this asset and everything it refers to has been read. Throwing makes it a load error.
    virtual void OnEnable() {}

private:
    friend class Library;

    std::string _path;
};

}  // namespace Engine
