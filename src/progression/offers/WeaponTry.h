#pragma once

#include "progression/offers/IOffer.h"

class WeaponData;

/// When the weapon try-out is offered.
struct WeaponTryConfig {
    static const WeaponTryConfig Default;

    bool Enabled = true;
    int LevelNumberToStartCount = 0;
    std::vector<int> MaxPlayCounts{2, 2, 3, 1, 2};  ///< Level loads between try-outs; the last repeats.
};

/// The loan of a weapon for one mission, for a video. It starts afresh in every run.
class WeaponTry : public IOffer {
public:
    static const WeaponTryConfig& Config() { return WeaponTryConfig::Default; }

    bool CanShowOffer() const override;
    /// Draws a weapon to try, never the same twice in a row. Null when there is none.
    WeaponData* CurrentWeapon();
    /// Uses the offer up.
    void Showed();

    int PlayCount() const { return _playCount; }
    int MaxPlayCount() const { return WaitAt(Config().MaxPlayCounts, _currentMaxPlayCountIndex); }
    int CurrentPlayCountIndex() const { return _currentMaxPlayCountIndex; }

    OfferSaveTag SaveTag() const override { return OfferSaveTag::WeaponTry; }
    void Init() override;
    void Deinit() override;
    QMFramework::SaveValue Save(QMFramework::SaveDocument&) override { return QMFramework::SaveObject(); }
    void Load(const QMFramework::SaveValue&, QMFramework::SaveDocument&) override {}

private:
    void OnLevelLoaded();

    int _playCount = 0;
    int _currentMaxPlayCountIndex = 0;
    bool _canShowOffer = false;
    Engine::Ref<WeaponData> _lastGivenItem;
};
