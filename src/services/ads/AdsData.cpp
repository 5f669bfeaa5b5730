/*
 * Maps the ad settings to named fields for reading and writing, and loads the asset that holds
 * them. `AdsData` contains one `AdsConfig`, which in turn contains the `ProviderPriorities`, so
 * each type describes only its own level.
 */
#include "services/ads/AdsData.h"

REGISTER_TYPE(AdsData);

void ProviderPriorities::Describe(Engine::Type<ProviderPriorities>& type) {
    type.Field("banners", &ProviderPriorities::banners)
        .Field("rectangleBanners", &ProviderPriorities::rectangleBanners)
        .Field("videos", &ProviderPriorities::videos)
        .Field("interstitials", &ProviderPriorities::interstitials);
}

void AdsConfig::Describe(Engine::Type<AdsConfig>& type) {
    // These strings are the keys in the data, spelling included: renaming "intersitialsEnable"
    // here alone would leave existing values unmatched.
    type.Field("enable", &AdsConfig::enable)
        .Field("autoInitProviders", &AdsConfig::autoInitProviders)
        .Field("regProviders", &AdsConfig::regProviders)
        .Field("bannersEnable", &AdsConfig::bannersEnable)
        .Field("bannersAllowFirstSession", &AdsConfig::bannersAllowFirstSession)
        .Field("bannersShowForPayingUser", &AdsConfig::bannersShowForPayingUser)
        .Field("intersitialsEnable", &AdsConfig::intersitialsEnable)
        .Field("intersitialStartLevel", &AdsConfig::intersitialStartLevel)
        .Field("intersitialsAllowFirstSession", &AdsConfig::intersitialsAllowFirstSession)
        .Field("intersitialsShowForPayingUser", &AdsConfig::intersitialsShowForPayingUser)
        .Field("interstitialsMinIntervalSec", &AdsConfig::interstitialsMinIntervalSec)
        .Field("videosEnable", &AdsConfig::videosEnable)
        .Field("videosAllowFirstSession", &AdsConfig::videosAllowFirstSession)
        .Field("providers", &AdsConfig::providers)
        .Field("providersSetup", &AdsConfig::providersSetup);
}

void AdsData::Describe(Engine::Type<AdsData>& type) {
    type.Field("adsConfig", &AdsData::adsConfig);
}

const AdsConfig& AdsData::Config() {
    // Static because callers receive a reference to it.
    static const AdsConfig builtIn;
    // Loaded once, on the first call. A null result is kept as well, so the defaults then serve
    // for the rest of the run.
    static const AdsData* data = Load<AdsData>();
    return data ? data->adsConfig : builtIn;
}
