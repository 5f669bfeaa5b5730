#pragma once

#include "engine/scene/Component.h"
#include "services/ads/ProviderList.h"

struct AdsConfig;

/// The one door through which the game shows ads; see `App::Ads`. It holds the rules of pacing and audience, and leaves
/// the ads themselves to the providers that its configuration names.
class AdsController : public Engine::Component {
public:
    using PayingUserDelegate = std::function<bool()>;
    using FirstSessionDelegate = std::function<bool()>;
    using CurrentLevelNumberDelegate = std::function<int()>;

    static void Describe(Engine::Type<AdsController>& type);
    /// That of the remote configuration, or else of the asset.
    static const AdsConfig& Config();

    Engine::Event<> OnVideoStart;
    Engine::Event<> OnVideoClosed;  ///< After each request's callback, also when its video never started.

    /// Asks for a video to be loaded when there is none.
    bool CanShowIncentivizedVideo() const { return HasAvailableVideos(); }
    /// Tells `completed` whether the reward was earned: at once when there is no video, and otherwise after it has
    /// gone. By then the caller may have gone too, so the callback holds it by a `Ref`.
    void ShowIncentivizedVideo(VideoLocation location, IVideo::Completed completed);

    /// Returns whether one is shown.
    bool TryShowInterstitial(IntersitialLocation location);
    /// Whether an interstitial covers the game, from its show until it has closed.
    bool InterstitialShowing() const;

    bool BannerReady() const { return CanShowBanner() && _banners.AnyReady(); }
    void TryShowBanner(BannerPosition position) const { TryShowFrom(_banners, position); }
    void HideBanner() const;

    bool RectangleBannerReady() const { return CanShowBanner() && _rectangleBanner.AnyReady(); }
    void TryShowRectangleBanner(BannerPosition position) const { TryShowFrom(_rectangleBanner, position); }
    void HideRectangleBanner() const;
    /// Whether the last interstitial, or else the start, is long enough ago.
    bool CanShowRectBetweenScreenChange() const;

    /// `SetDelegate`, and then sets the configured providers up.
    void Initialize(PayingUserDelegate payingUser, FirstSessionDelegate firstSession,
                    CurrentLevelNumberDelegate currentLevel);
    void SetDelegate(PayingUserDelegate payingUser, FirstSessionDelegate firstSession,
                     CurrentLevelNumberDelegate currentLevel);
    /// It serves from the next `Initialize` on. One whose id is taken is dropped, and so is any while ads are off.
    void RegisterProvider(std::unique_ptr<IProvider> provider);
    bool HasRegisteredProvider(const IProvider& provider) const;

    bool PayingUser() const { return _payingUser && _payingUser(); }
    bool FirstSession() const { return _firstSession && _firstSession(); }
    int CurrentLevelNumber() const { return _currentLevelNumber ? _currentLevelNumber() : 1; }

protected:
    virtual bool CanShowInterstitial() const;

private:
    void OnFrame() override;
    void OnAppPause(bool paused) override;

    void CreateProvider(const std::string& typeName);
    void InitializeInstanceProviders();
    void InitializeProvider(IProvider& provider);

    bool CanShowVideo() const;
    bool HasAvailableVideos() const { return CanShowVideo() && _videos.FirstReady(); }
    bool TryToShowVideo(const std::string& placement, IVideo::Completed completed) const;

    void ShowInterstitial(IInterstitial& provider, const std::string& placement);

    bool CanShowBanner() const;
    template <class Banner>
    void TryShowFrom(const ProviderList<Banner>& banners, BannerPosition position) const {
        if (!CanShowBanner()) return Engine::Log::Debug("Can't show banner");
        if (Banner* banner = banners.FirstReady()) banner->Show(position);
    }

    FirstSessionDelegate _firstSession;
    CurrentLevelNumberDelegate _currentLevelNumber;
    PayingUserDelegate _payingUser;

    std::vector<std::unique_ptr<IProvider>> _registeredProviders;
    ProviderList<IInterstitial> _interstitials;
    ProviderList<IBanner> _banners;
    ProviderList<IVideo> _videos;
    ProviderList<IRectangleBanner> _rectangleBanner;

    int _numerInterstitialsShownInSession = 0;
    double _lastInterstitialShowTime = -1;  ///< Real time.
};

namespace QMFramework {

/// A controller that also holds interstitials back from beginners. The game uses the plain one.
class Ads : public AdsController {
private:
    bool CanShowInterstitial() const override;
};

}  // namespace QMFramework
