/*
 * Plays the part of an ad network, answering load and show requests with events and with sample
 * ads built from content templates. Most requests set a flag or two and post a step to the
 * mailbox, so results arrive in a later frame, and a provider destroyed in the meantime gets none
 * of them. CanFill decides whether an ad exists at that moment. Rewarded videos and interstitials
 * share one full-screen slot, the banner has its own, and a step that reposts itself watches for
 * changes in video availability.
 */
#include "engine/content/Content.h"
#include "engine/core/Calendar.h"
#include "platform/Mediation.h"
#include "platform/Network.h"
#include "platform/local/Conditions.h"
#include "platform/local/SampleAd.h"

using namespace Engine;

namespace Platform {
namespace {

constexpr double NetworkCheckInterval = 0.5;  ///< Real seconds.
constexpr const char* NoFill = "No ad is available";

SampleAd& Present(std::string_view templateName) {
    // A record of what a player was shown, and when.
    Log::Info("Sample ad {} at {}", templateName, Calendar::UtcNow().ToString());
    return Instantiate(Content::Template(templateName)).Require<SampleAd>();
}

/// With no network to sell the space to, it shows the samples of the templates below "ads/".
class LocalMediation final : public Mediation, public Tracked {
public:
    void Initialize(const std::string& applicationKey, std::vector<AdUnit> units) override {
        _hasKey = !applicationKey.empty();
        _units = std::move(units);
        // The first announcement goes through the mailbox too, so a listener that subscribes right
        // after Initialize still hears it.
        Later(&LocalMediation::AnnounceVideo);
        CheckNetworkLater();
    }

    void ValidateIntegration() const override {
        if (!_hasKey) Log::Warning("The ad client has no application key, so no ad will load");
    }

    // The samples are the same for everybody, and they stand still whenever no frames run.
    void SetUserId(std::string) override {}
    void SetPaused(bool) override {}

    void WatchNetwork(bool watch) override { _watchesNetwork = watch; }

    void ShowRewardedVideo() override {
        // Set at once rather than in StartVideo, so that CheckNetwork announces nothing between
        // the request and its outcome.
        _videoIsOut = true;
        Later(&LocalMediation::StartVideo);
    }

    void LoadInterstitial() override {
        // Fill is judged when the step runs, not when the load is asked for, so a network lost
        // during the delay fails the load.
        Later([](LocalMediation& self) {
            if (!self.CanFill(AdUnit::Interstitial)) return self.OnInterstitialLoadFailed.Raise(NoFill);

            self._hasInterstitial = true;
            self.OnInterstitialReady.Raise();
        });
    }

    void ShowInterstitial() override { Later(&LocalMediation::StartInterstitial); }

    void LoadBanner() override {
        // Cleared now and not in the step, so a HideBanner that comes before the load finishes
        // still holds.
        _bannerIsHidden = false;
        Later([](LocalMediation& self) {
            if (!self.CanFill(AdUnit::Banner)) return self.OnBannerLoadFailed.Raise(NoFill);

            self._hasBanner = true;
            self.UpdateBanner();
            self.OnBannerLoaded.Raise();
        });
    }

    void DestroyBanner() override {
        _hasBanner = false;
        UpdateBanner();
    }

    void DisplayBanner() override {
        _bannerIsHidden = false;
        UpdateBanner();
    }

    void HideBanner() override {
        _bannerIsHidden = true;
        UpdateBanner();
    }

private:
    using Step = std::function<void(LocalMediation&)>;

    /// Runs a step in a later frame, unless another provider has taken over by then.
    void Later(Step step, double delay = Conditions<Mediation>::Get().delay) {
        Mailbox::Post(
            [self = Ref(this), step = std::move(step)] {
                if (self) step(*self);
            },
            delay);
    }

    bool CanFill(AdUnit unit) const {
        return _hasKey && std::ranges::count(_units, unit) > 0 && Network::IsReachable() &&
               !Conditions<Mediation>::Get().failing;
    }

    void CheckNetworkLater() { Later(&LocalMediation::CheckNetwork, NetworkCheckInterval); }

    void CheckNetwork() {
        // Until the first announcement _hasVideo is empty and nothing counts as a change. After
        // true was announced, a lost network makes CanFill false, the two differ, and the new
        // state goes out once because AnnounceVideo stores it.
        const bool hasChanged = _hasVideo && *_hasVideo != CanFill(AdUnit::RewardedVideo);
        if (_watchesNetwork && hasChanged && !_videoIsOut) AnnounceVideo();
        CheckNetworkLater();
    }

    void AnnounceVideo() {
        _videoIsOut = false;
        _hasVideo = CanFill(AdUnit::RewardedVideo);
        OnVideoAvailabilityChanged.Raise(*_hasVideo);
    }

    void StartVideo() {
        // A refusal ends with a fresh announcement as well, which clears _videoIsOut and lets
        // CheckNetwork speak again.
        if (_fullScreenAd || !CanFill(AdUnit::RewardedVideo)) {
            OnVideoShowFailed.Raise(_fullScreenAd ? "Another ad is showing" : NoFill);
            return AnnounceVideo();
        }

        _fullScreenAd = &Present("ads/Video");
        _fullScreenAd->OnClicked.Subscribe(this, [this] { OnVideoClicked.Raise(); });
        // By the next frame the ad has gone, so the game hears the outcome while it runs again.
        _fullScreenAd->OnClosed.Subscribe(
            this, [this](bool watched) { Later([watched](LocalMediation& self) { self.EndVideo(watched); }); });
    }

    void EndVideo(bool watched) {
        if (watched) OnVideoRewarded.Raise();
        OnVideoClosed.Raise();
        AnnounceVideo();
    }

    void StartInterstitial() {
        // The exchange comes first so that it runs in either case: a loaded interstitial is spent
        // by the attempt even when another ad holds the screen. A refused show still raises the
        // close, so a game waiting for it goes on.
        if (!std::exchange(_hasInterstitial, false) || _fullScreenAd) return EndInterstitial();

        _fullScreenAd = &Present("ads/Interstitial");
        _fullScreenAd->OnClicked.Subscribe(this, [this] { OnInterstitialClicked.Raise(); });
        _fullScreenAd->OnClosed.Subscribe(this, [this] { Later(&LocalMediation::EndInterstitial); });
    }

    void EndInterstitial() { OnInterstitialClosed.Raise(); }

    void UpdateBanner() {
        const bool shows = _hasBanner && !_bannerIsHidden;
        // The reference is emptied along with the destruction, so a later call in the same frame
        // can build a new banner.
        if (!shows && _banner) Destroy(std::exchange(_banner, nullptr)->Owner());
        if (!shows || _banner) return;

        _banner = &Present("ads/Rectangle");
        _banner->OnClicked.Subscribe(this, [this] { OnBannerClicked.Raise(); });
    }

    bool _hasKey = false;
    std::vector<AdUnit> _units;
    bool _watchesNetwork = false;

    std::optional<bool> _hasVideo;  ///< As last announced.
    bool _videoIsOut = false;       ///< From the request to show one until its outcome.
    bool _hasInterstitial = false;
    Ref<SampleAd> _fullScreenAd;

    bool _hasBanner = false;
    bool _bannerIsHidden = false;
    Ref<SampleAd> _banner;
};

}  // namespace

std::unique_ptr<Mediation> Mediation::MakeLocal() {
    return std::make_unique<LocalMediation>();
}

}  // namespace Platform
