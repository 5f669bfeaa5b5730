#pragma once

#include "framework/core/ModuleData.h"

/// The ids of the providers that serve each capability, best first.
struct ProviderPriorities {
    static void Describe(Engine::Type<ProviderPriorities>& type);

    std::vector<std::string> banners, rectangleBanners, videos, interstitials;
};

/// Which kinds of ad are shown to whom, and how often.
struct AdsConfig {
    static void Describe(Engine::Type<AdsConfig>& type);

    bool enable = true;
    bool autoInitProviders = true;
    std::vector<std::string> regProviders;  ///< The type names of the providers to create.

    bool bannersEnable = true;
    bool bannersAllowFirstSession = true;  ///< No rule consults it.
    bool bannersShowForPayingUser = true;

    bool intersitialsEnable = true;
    int intersitialStartLevel = 7;              ///< For `QMFramework::Ads` only.
    bool intersitialsAllowFirstSession = true;  ///< Likewise.
    bool intersitialsShowForPayingUser = false;
    int interstitialsMinIntervalSec = 30;  ///< Of real time.

    bool videosEnable = true;
    bool videosAllowFirstSession = true;

    ProviderPriorities providers;
    std::map<std::string, std::map<std::string, std::string>> providersSetup;  ///< By provider.
};

/// The ads' asset; remote configuration under `RemoteKey` can replace its configuration.
class AdsData : public QMFramework::ModuleData {
public:
    static constexpr const char* RemoteKey = "QMAds";

    static void Describe(Engine::Type<AdsData>& type);
    /// The asset's record. Without the asset it is the default one, which has no providers.
    static const AdsConfig& Config();

    std::string Key() const override { return RemoteKey; }
    Engine::Json configObject() const override { return Engine::Codec<AdsConfig>::Write(adsConfig); }

    AdsConfig adsConfig;
};
