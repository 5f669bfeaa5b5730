#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/Service.h"

namespace Platform {

/// The client of an ad-mediation service. It fetches ads and draws them over the game, and its full-screen ones pause
/// the application. Every event is raised in a later frame than the call that led to it.
class Mediation : public Service<Mediation> {
public:
    enum class AdUnit { RewardedVideo, Interstitial, Banner };

    static std::unique_ptr<Mediation> MakeLocal();

    /// No ad of any other unit will ever load.
    virtual void Initialize(const std::string& applicationKey, std::vector<AdUnit> units) = 0;
    /// Logs what is wrong with the set-up.
    virtual void ValidateIntegration() const = 0;
    virtual void SetUserId(std::string id) = 0;
    /// While this is on, the availability of videos follows the network.
    virtual void WatchNetwork(bool watch) = 0;
    virtual void SetPaused(bool paused) = 0;

    /// Videos load by themselves. A show ends with `OnVideoShowFailed` or with `OnVideoClosed`, which follows the
    /// reward if there is one. After either, the availability is announced again.
    virtual void ShowRewardedVideo() = 0;
    Engine::Event<bool> OnVideoAvailabilityChanged;
    Engine::Event<> OnVideoRewarded, OnVideoClicked, OnVideoClosed;
    Engine::Event<const std::string&> OnVideoShowFailed;

    virtual void LoadInterstitial() = 0;
    /// Always ends with `OnInterstitialClosed`.
    virtual void ShowInterstitial() = 0;
    Engine::Event<> OnInterstitialReady, OnInterstitialClicked, OnInterstitialClosed;
    Engine::Event<const std::string&> OnInterstitialLoadFailed;

    /// The one banner is a 300 by 250 rectangle at the top of the screen. It shows once loaded, unless it is hidden.
    virtual void LoadBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    Engine::Event<> OnBannerLoaded, OnBannerClicked;
    Engine::Event<const std::string&> OnBannerLoadFailed;
};

}  // namespace Platform
