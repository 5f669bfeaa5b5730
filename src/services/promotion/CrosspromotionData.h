#pragma once

#include "framework/core/ModuleData.h"

/// Where the promotion manifest comes from and where its local copy is kept.
struct CrosspromotionConfig {
    static void Describe(Engine::Type<CrosspromotionConfig>& type);

    /// The value of an HTTP header for `auth`, or nothing when that is empty.
    std::string Authorization() const;

    std::string severUrl;                    ///< Of a manifest server. The game reads the backend instead.
    std::string configName = "cp";           ///< The manifest's key in the backend's title data.
    std::string auth;                        ///< "user:password" at that server.
    std::string fileName = "Ruv5TpKoWe8Xn";  ///< Of the built-in manifest and of the local copy.
    std::string fileExt = ".txt";            ///< Of the local copy.
    float idleTime = 5;
    int maxConnection = 5;  ///< Downloads at a time.
};

/// The promotion's asset; remote configuration under `RemoteKey` can replace its configuration.
class CrosspromotionData : public QMFramework::ModuleData {
public:
    static constexpr const char* RemoteKey = "CrossPromotion";
    static constexpr std::string_view LocalCopyExtension = ".txt";

    static void Describe(Engine::Type<CrosspromotionData>& type);
    /// That of the remote configuration, or else of the asset. A local copy's name that is not plain, or has another
    /// extension, is refused with a warning, and the asset's name stands.
    static const CrosspromotionConfig& Config();
    static bool IsPlainFile(const CrosspromotionConfig& config);

    std::string Key() const override { return RemoteKey; }
    Engine::Json configObject() const override { return Engine::Codec<CrosspromotionConfig>::Write(_config); }

private:
    CrosspromotionConfig _config;
};
