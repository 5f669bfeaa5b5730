/*
 * Serves rewarded videos, interstitials and the rectangle through the shared `Mediation` client.
 * `Show` and `Cache` send requests, the client's events report the outcome, and the handlers
 * subscribed in each `Connect` turn it into the flags that `IsReady` and `Cache` look at. `Tick`
 * does nothing until `Initialize` has run; from then on it asks for a missing interstitial or
 * rectangle every frame while the network is reachable.
 */
#include "services/ads/MediationProvider.h"

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "platform/Device.h"
#include "platform/Mediation.h"
#include "platform/Network.h"
#include "services/ads/AdsAnalytics.h"

using namespace Engine;
using namespace AdsAnalytics;
using Platform::Mediation;

namespace {

constexpr const char* ProviderId = "mediation";
constexpr double RetryDelay = 20;  ///< Real seconds after a failed load.

Mediation& Client() {
    return Mediation::Provider();
}

// Keeps the calls made every frame from repeating a failed load at once: after a failure at 100 it
// holds until 120. With no failure recorded it is false.
bool IsBackingOff(std::optional<double> lastFailed) {
    return lastFailed && Time::Real() < *lastFailed + RetryDelay;
}

}  // namespace

REGISTER_TYPE(MediationProvider);

void Placement::Describe(Type<Placement>& type) {
    type.Field("Name", &Placement::Name).Field("Id", &Placement::Id);
}

std::string MediationProvider::Id() const {
    return ProviderId;
}

void MediationProvider::Initialize(Component& /*host*/) {
    using enum Mediation::AdUnit;

    Log::Debug("Mediation: initialising");
    Client().Initialize(Content::Table("settings")["APP_KEY"].AsString(), {RewardedVideo, Interstitial, Banner});
    Client().ValidateIntegration();
    Client().SetUserId(Platform::Device::UniqueId());
    Client().WatchNetwork(true);

    MediationVideo::Connect(this);
    // Subscribing comes before the first `Cache`, here and for the rectangle, so that the answer
    // to the load reaches the flags.
    MediationInterstitial::Connect(this);
    MediationInterstitial::Cache();
    MediationRectangle::Connect(this);
    MediationRectangle::Cache();
    _initialized = true;
}

void MediationProvider::PauseChanged(bool paused) {
    Client().SetPaused(paused);
}

void MediationProvider::Tick() {
    // The rectangle's `Cache` does not look at the network itself, so this check does it for the
    // calls from here.
    if (!_initialized || !Platform::Network::IsReachable()) return;

    MediationInterstitial::Cache();
    MediationRectangle::Cache();
}

void MediationVideo::Show(const std::string& /*placement*/, Completed completed) {
    // Stored before the client is called, so that a failure reported during the call still finds
    // it.
    _videoCallback = std::move(completed);
    Client().ShowRewardedVideo();
    LogAdEvent(VideoEvent::TryShow, ProviderId);
    _rewardedVideoLoaded = false;
}

// The capability is not `Tracked` itself, so the provider that it is part of is passed as the
// owner of the subscriptions.
void MediationVideo::Connect(const Tracked* owner) {
    Client().OnVideoAvailabilityChanged.Subscribe(owner, [this](bool available) {
        Log::Debug("Mediation: video available: {}", available);
        _rewardedVideoLoaded = available;
        if (available) LogAdEvent(VideoEvent::Cache, ProviderId);
    });
    Client().OnVideoRewarded.Subscribe(owner, [this] {
        Log::Debug("Mediation: video rewarded");
        Complete(true);
        LogAdEvent(VideoEvent::View, ProviderId);
    });
    Client().OnVideoShowFailed.Subscribe(owner, [this] {
        Complete(false);
        LogAdEvent(VideoEvent::Fail, ProviderId);
    });
    Client().OnVideoClicked.Subscribe(owner, [] { LogAdEvent(VideoEvent::Click, ProviderId); });
    Client().OnVideoClosed.Subscribe(owner, [this] {
        Log::Debug("Mediation: video closed");
        // A reward comes before this, so a callback that still waits has had its video skipped.
        Complete(false);
        LogAdEvent(VideoEvent::Close, ProviderId);
    });
}

void MediationVideo::Complete(bool rewarded) {
    // The member is emptied before the call, so a callback is answered once and may itself start
    // another video. After a reward, the close finds nothing left to answer.
    if (const Completed callback = std::exchange(_videoCallback, nullptr)) callback(rewarded);
}

void MediationInterstitial::Show(const std::string& /*placement*/) {
    _isIntersShowing = true;
    Client().ShowInterstitial();
    // Lets `Cache` load the next one, even while this one is still on screen.
    _intersLoaded = false;
    LogAdEvent(InterstitialEvent::TryShow, ProviderId);
}

void MediationInterstitial::Cache() {
    if (_intersLoaded || _intersitialLoading) return;
    if (!Platform::Network::IsReachable() || IsBackingOff(_lastInterstitialFailed)) return;

    // Set before the call, because an answer raised within it has to be able to clear the flag.
    _intersitialLoading = true;
    Client().LoadInterstitial();
}

void MediationInterstitial::Connect(const Tracked* owner) {
    Client().OnInterstitialReady.Subscribe(owner, [this] {
        _intersitialLoading = false;
        _intersLoaded = true;
        // A success ends the back-off, so the next load need not wait for an old failure.
        _lastInterstitialFailed.reset();
        Log::Debug("Mediation: interstitial ready");
    });
    Client().OnInterstitialLoadFailed.Subscribe(owner, [this](const std::string& error) {
        Log::Debug("Mediation: no interstitial: {}", error);
        _intersitialLoading = _intersLoaded = false;
        _lastInterstitialFailed = Time::Real();
    });
    Client().OnInterstitialClicked.Subscribe(owner, [] { LogAdEvent(InterstitialEvent::Click, ProviderId); });
    Client().OnInterstitialClosed.Subscribe(owner, [this] {
        _isIntersShowing = false;
        LogAdEvent(InterstitialEvent::Close, ProviderId);
        // Asks for the next one without waiting for `Tick`.
        Cache();
    });
}

void MediationRectangle::Show(BannerPosition /*position*/) {
    Log::Debug("Mediation: showing the rectangle");
    Client().DisplayBanner();
    _isBannerShowing = true;
}

void MediationRectangle::Hide() {
    // The client is called only if the rectangle was shown, so repeated calls do nothing.
    if (std::exchange(_isBannerShowing, false)) Client().HideBanner();
}

void MediationRectangle::Cache() {
    // Showing does not clear `_isBannerLoaded`, so a loaded rectangle is not requested again
    // unless a load failure is reported later.
    if (_isBannerLoaded || _isBannerShowing || _isBannerLoading || IsBackingOff(_bannerLastFailed)) return;

    _isBannerLoading = true;
    Client().DestroyBanner();
    Client().LoadBanner();
    // Hidden here and again once loaded, so that the rectangle waits for `Show` to appear.
    Client().HideBanner();
}

void MediationRectangle::Connect(const Tracked* owner) {
    Client().OnBannerLoaded.Subscribe(owner, [this] {
        Log::Debug("Mediation: rectangle loaded");
        Client().HideBanner();
        _isBannerLoaded = true;
        _isBannerShowing = _isBannerLoading = false;
        _bannerLastFailed.reset();
    });
    Client().OnBannerLoadFailed.Subscribe(owner, [this](const std::string& error) {
        Log::Debug("Mediation: no rectangle: {}", error);
        _isBannerLoaded = _isBannerShowing = _isBannerLoading = false;
        _bannerLastFailed = Time::Real();
    });
}
