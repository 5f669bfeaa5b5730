/*
 * Decides when an ad may appear and which provider serves it. `Initialize` stores the delegates,
 * creates the configured providers and offers them to the capability lists. Later requests check
 * the configuration and the player first, and then look for a ready provider in order of priority.
 * `_registeredProviders` owns the providers, while the lists only refer to them. The time of the
 * last interstitial is shared by the interstitial rules and the pause for rectangles.
 */
#include "services/ads/AdsController.h"

#include "services/ads/AdsAnalytics.h"
#include "services/ads/AdsData.h"
#include "services/remoteconfig/RemoteConfig.h"

using namespace Engine;
using AdsAnalytics::InterstitialEvent;
using AdsAnalytics::LogAdEvent;
using QMFramework::Ads;

namespace {

constexpr double RectanglePause = 30;  ///< Real seconds after an interstitial.

}  // namespace

REGISTER_TYPE(AdsController);
REGISTER_TYPE(Ads);

void AdsController::Describe(Type<AdsController>& type) {
    type.Readout("interstitialsShown", &AdsController::_numerInterstitialsShownInSession);
}

const AdsConfig& AdsController::Config() {
    return RemoteConfig::Get(AdsData::RemoteKey, AdsData::Config());
}

void AdsController::ShowIncentivizedVideo(VideoLocation location, IVideo::Completed completed) {
    // Both outcomes end here: with no video `TryToShowVideo` calls it at once with false, and
    // otherwise it goes to the provider to be called later. The controller may be gone by then,
    // hence the `Ref`.
    const auto finish = [self = Ref(this), completed = std::move(completed)](bool rewarded) {
        // Whatever becomes of the caller, the overlay that waits for the event must go.
        if (completed) Guarded(self, [&] { completed(rewarded); });
        if (self) self->OnVideoClosed.Raise();
    };
    if (TryToShowVideo(EnumName(location), finish)) OnVideoStart.Raise();
}

bool AdsController::TryToShowVideo(const std::string& placement, IVideo::Completed completed) const {
    // With `AnyReady` checked here, `FirstReady` below has a provider to return and needs no null
    // check.
    if (!CanShowVideo() || !_videos.AnyReady()) {
        completed(false);
        return false;
    }
    _videos.FirstReady()->Show(placement, std::move(completed));
    return true;
}

bool AdsController::CanShowVideo() const {
    const AdsConfig& config = Config();
    return config.enable && config.videosEnable && (config.videosAllowFirstSession || !FirstSession()) &&
           !_videos.IsEmpty();
}

bool AdsController::TryShowInterstitial(IntersitialLocation location) {
    const std::string placement = EnumName(location);
    LogAdEvent(InterstitialEvent::TryShow, "interstitial", placement);
    if (!CanShowInterstitial()) {
        Log::Debug("Can't show intersitital");
        return false;
    }

    bool isShown = false;
    // The loop goes on after a show so that unready providers still get to load. With A unready, B
    // and C ready and D unready, A and D are asked to cache, B is shown and C keeps its ad.
    for (IInterstitial* provider : _interstitials) {
        if (!provider->IsReady()) {
            provider->Cache();
        } else if (!std::exchange(isShown, true)) {
            ShowInterstitial(*provider, placement);
        }
    }
    if (!isShown) LogAdEvent(InterstitialEvent::NoFill, "All");
    return isShown;
}

bool AdsController::CanShowInterstitial() const {
    const AdsConfig& config = Config();
    if (!config.enable || !config.intersitialsEnable) return false;

    // With an interval of 30 and a last show at 100, the next is due from 130 on. Before the first
    // show the time is -1: a user who does not pay may see one at once, while a paying one, if
    // allowed any, waits until the clock reaches 29.
    const bool hasWaited = Time::Real() - _lastInterstitialShowTime >= config.interstitialsMinIntervalSec;
    if (PayingUser()) return config.intersitialsShowForPayingUser && hasWaited;
    return _lastInterstitialShowTime <= 0 || hasWaited;
}

bool AdsController::InterstitialShowing() const {
    return std::ranges::any_of(_interstitials,
                               [](const IInterstitial* provider) { return provider && provider->IsShowing(); });
}

void AdsController::ShowInterstitial(IInterstitial& provider, const std::string& placement) {
    provider.Show(placement);
    LogAdEvent(InterstitialEvent::Show, _interstitials.IdOf(provider), placement);
    // The interval runs from the show, not from the close.
    _lastInterstitialShowTime = Time::Real();
    ++_numerInterstitialsShownInSession;
}

void AdsController::HideBanner() const {
    for (IBanner* banner : _banners) banner->Hide();
}

void AdsController::HideRectangleBanner() const {
    for (IRectangleBanner* banner : _rectangleBanner) banner->Hide();
}

bool AdsController::CanShowRectBetweenScreenChange() const {
    // Uses its own fixed pause instead of the configured interval. Before any interstitial the
    // time is -1, so this turns true once the clock passes 29.
    return Time::Real() > _lastInterstitialShowTime + RectanglePause;
}

bool AdsController::CanShowBanner() const {
    const auto refuse = [](int step) {
        Log::Debug("Banner Step {}", step);
        return false;
    };
    const AdsConfig& config = Config();
    if (!config.enable) return refuse(1);
    if (!config.bannersEnable) return refuse(2);
    if (PayingUser() && !config.bannersShowForPayingUser) return refuse(3);
    return true;
}

void AdsController::Initialize(PayingUserDelegate payingUser, FirstSessionDelegate firstSession,
                               CurrentLevelNumberDelegate currentLevel) {
    // The delegates come first because setting up a provider asks whether the user pays.
    SetDelegate(std::move(payingUser), std::move(firstSession), std::move(currentLevel));
    if (!Config().autoInitProviders) return;

    for (const std::string& typeName : Config().regProviders) CreateProvider(typeName);
    InitializeInstanceProviders();
}

void AdsController::SetDelegate(PayingUserDelegate payingUser, FirstSessionDelegate firstSession,
                                CurrentLevelNumberDelegate currentLevel) {
    _payingUser = std::move(payingUser);
    _firstSession = std::move(firstSession);
    _currentLevelNumber = std::move(currentLevel);
}

void AdsController::RegisterProvider(std::unique_ptr<IProvider> provider) {
    // A second `Initialize` creates the configured providers again, and the id check drops the
    // copies.
    if (!provider || !Config().enable || HasRegisteredProvider(*provider)) return;
    _registeredProviders.push_back(std::move(provider));
}

bool AdsController::HasRegisteredProvider(const IProvider& provider) const {
    return std::ranges::count(_registeredProviders, provider.Id(), &IProvider::Id) > 0;
}

void AdsController::CreateProvider(const std::string& typeName) {
    // A failure is logged and goes no further, so the remaining names are still tried.
    try {
        const TypeInfo* type = TypeInfo::Find(typeName);
        if (!type || !type->create) throw std::runtime_error("There is no such type");

        std::unique_ptr<Tracked> made = type->create();
        // The cast is tested before `release`, so an object of another type stays with `made` and
        // is destroyed.
        if (dynamic_cast<IProvider*>(made.get()))
            RegisterProvider(std::unique_ptr<IProvider>(static_cast<IProvider*>(made.release())));
    } catch (const std::exception& failure) {
        Log::Error("Fail to initial ads provider:{} with message:{}", typeName, failure.what());
    }
}

void AdsController::InitializeInstanceProviders() {
    Log::Debug("InitializeInstanceProviders");
    if (!Config().enable) return;

    for (const auto& provider : _registeredProviders) InitializeProvider(*provider);
}

void AdsController::InitializeProvider(IProvider& provider) {
    const AdsConfig& config = Config();
    // Read before the offers, which add the provider to the lists. It keeps a provider that is
    // already in use from being initialised again.
    const bool wasSetUp = _videos.Holds(provider) || _interstitials.Holds(provider) || _banners.Holds(provider) ||
                          _rectangleBanner.Holds(provider);

    bool isTaken = _videos.Offer(provider, config.providers.videos);
    // Paying is judged here only for joining the list; `CanShowInterstitial` asks again at each
    // attempt. Under the default settings a paying user's providers are offered for banners but
    // not for interstitials.
    if (!PayingUser() || config.intersitialsShowForPayingUser) {
        isTaken |= _interstitials.Offer(provider, config.providers.interstitials);
    }
    if (!PayingUser() || config.bannersShowForPayingUser) {
        isTaken |= _banners.Offer(provider, config.providers.banners);
        isTaken |= _rectangleBanner.Offer(provider, config.providers.rectangleBanners);
    }
    if (isTaken && !wasSetUp) provider.Initialize(*this);
}

void AdsController::OnFrame() {
    for (const auto& provider : _registeredProviders) provider->Tick();
}

void AdsController::OnAppPause(bool paused) {
    for (const auto& provider : _registeredProviders) provider->PauseChanged(paused);
}

bool Ads::CanShowInterstitial() const {
    const AdsConfig& config = Config();
    // With the default start level of 7, level 6 is refused and level 7 passes. Without a level
    // delegate the level counts as 1, so interstitials are held back.
    return AdsController::CanShowInterstitial() && CurrentLevelNumber() >= config.intersitialStartLevel &&
           (config.intersitialsAllowFirstSession || !FirstSession());
}
