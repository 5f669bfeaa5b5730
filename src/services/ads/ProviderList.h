#pragma once

#include <algorithm>
#include <vector>

#include "services/ads/IProvider.h"

/// The providers that serve one capability, such as `IVideo`, best first.
template <class Capability>
class ProviderList {
public:
    bool IsEmpty() const { return _providers.empty(); }
    bool Holds(const IProvider& provider) const {
        return std::ranges::count(_providers, dynamic_cast<const Capability*>(&provider)) > 0;
    }

    /// Takes a provider that has the capability and is among the priorities, and returns whether it is such a one.
    bool Offer(IProvider& provider, const std::vector<std::string>& priorities) {
        const auto priorityOf = [&](const Capability* each) {
            return std::ranges::find(priorities, IdOf(*each)) - priorities.begin();
        };
        auto* capable = dynamic_cast<Capability*>(&provider);
        if (!capable || priorityOf(capable) == std::ssize(priorities)) return false;

        if (!Holds(provider)) _providers.emplace_back(capable);
        std::ranges::stable_sort(_providers, {}, priorityOf);
        return true;
    }

    bool AnyReady() const { return std::ranges::any_of(_providers, &Capability::IsReady); }

    /// The best one that has an ad, or null. Those before it are asked to load one.
    Capability* FirstReady() const {
        for (Capability* provider : _providers) {
            if (provider->IsReady()) return provider;
            provider->Cache();
        }
        return nullptr;
    }

    auto begin() const { return _providers.begin(); }
    auto end() const { return _providers.end(); }

    static std::string IdOf(const Capability& provider) { return dynamic_cast<const IProvider&>(provider).Id(); }

private:
    std::vector<Engine::Ref<Capability>> _providers;
};
