#pragma once

#include "engine/content/Type.h"
#include "services/ads/IProvider.h"

/// Names one of the mediation service's placements in configuration data.
struct Placement {
    static void Describe(Engine::Type<Placement>& type);

    std::string Name, Id;
};

// The capabilities have `Cache` and `IsReady` in common, so each is a base of its own, with its own state.

/// Rewarded videos, which the mediation client loads by itself.
class MediationVideo : public IVideo {
public:
    void Show(const std::string& placement, Completed completed) override;
    void Cache() override {}
    bool IsReady() const override { return _rewardedVideoLoaded; }

protected:
    void Connect(const Engine::Tracked* owner);

private:
    /// Answers the pending callback, if there is one.
    void Complete(bool rewarded);

    Completed _videoCallback;
    bool _rewardedVideoLoaded = false;
};

class MediationInterstitial : public IInterstitial {
public:
    void Show(const std::string& placement) override;
    void Cache() override;
    bool IsReady() const override { return _intersLoaded; }
    bool IsShowing() const override { return _isIntersShowing; }

protected:
    void Connect(const Engine::Tracked* owner);

private:
    bool _intersitialLoading = false, _intersLoaded = false, _isIntersShowing = false;
    std::optional<double> _lastInterstitialFailed;  ///< Real time.
};

/// The rectangle, which stays loaded between shows, and is always at the top of the screen.
class MediationRectangle : public IRectangleBanner {
public:
    void Show(BannerPosition position) override;
    void Hide() override;
    void Cache() override;
    bool IsReady() const override { return _isBannerLoaded; }

protected:
    void Connect(const Engine::Tracked* owner);

private:
    bool _isBannerLoaded = false, _isBannerShowing = false, _isBannerLoading = false;
    std::optional<double> _bannerLastFailed;  ///< Real time.
};

/// Serves the ad controller from `Platform::Mediation`, and keeps an ad of each kind loaded.
class MediationProvider : public IProvider,
                          public MediationInterstitial,
                          public MediationVideo,
                          public MediationRectangle {
public:
    std::string Id() const override;
    void Initialize(Engine::Component& host) override;
    void PauseChanged(bool paused) override;
    void Tick() override;

private:
    bool _initialized = false;
};
