#pragma once

#include <algorithm>

#include "engine/core/Ref.h"
#include "framework/core/save/SaveValue.h"

/// The keys of the offers in the save.
enum class OfferSaveTag { WeaponTry, VideoBonus };

/// Something that is offered for a rewarded video every few levels.
class IOffer : public Engine::Tracked, public QMFramework::ISaveable {
public:
    virtual bool CanShowOffer() const = 0;
    virtual OfferSaveTag SaveTag() const = 0;

    virtual void Init() = 0;
    virtual void Deinit() = 0;
    virtual void OnStartSession() {}
    virtual void OnEndSession() {}

protected:
    /// The level loads that the wait with this index lasts; the last entry stands for all later ones.
    static int WaitAt(const std::vector<int>& maxPlayCounts, int index) {
        const int last = static_cast<int>(maxPlayCounts.size()) - 1;
        return last < 0 ? 0 : maxPlayCounts[std::clamp(index, 0, last)];
    }
};
