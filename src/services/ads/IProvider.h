#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "services/ads/AdTypes.h"

namespace Engine {
class Component;
}

/// A source of ads, which also derives from the capabilities that it offers. A registered type can be named in
/// `AdsConfig::regProviders`.
class IProvider : public Engine::Tracked {
public:
    /// Its name in the priority lists.
    virtual std::string Id() const = 0;
    virtual void Initialize(Engine::Component& host) = 0;
    virtual void PauseChanged(bool paused) = 0;
    /// Once a frame, also before `Initialize`.
    virtual void Tick() = 0;
};

// In each capability, `Cache` asks for an ad when there is none and may be called at any rate. `IsReady` only looks.

class IInterstitial {
public:
    virtual ~IInterstitial() = default;

    virtual void Show(const std::string& placement) = 0;
    virtual bool IsReady() const = 0;
    virtual void Cache() = 0;
    /// From `Show` until the ad has closed or failed to open.
    virtual bool IsShowing() const = 0;
};

class IVideo {
public:
    /// Told whether the reward was earned.
    using Completed = std::function<void(bool)>;

    virtual ~IVideo() = default;

    virtual void Show(const std::string& placement, Completed completed) = 0;
    virtual void Cache() = 0;
    virtual bool IsReady() const = 0;
};

class IBanner {
public:
    virtual ~IBanner() = default;

    virtual void Cache() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(BannerPosition position) = 0;
    virtual void Hide() = 0;
};

class IRectangleBanner {
public:
    virtual ~IRectangleBanner() = default;

    virtual void Cache() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(BannerPosition position) = 0;
    virtual void Hide() = 0;
};
