/*
 * Declares the component that holds both offers by value and handles them alike as IOffer
 * pointers, for life cycle and saving.
 */
#pragma once

#include "engine/scene/Component.h"
#include "progression/offers/VideoBonus.h"
#include "progression/offers/WeaponTry.h"

/// Owns the offers, tells them of the application's life, and saves them.
class Offers : public Engine::Component, public QMFramework::ISaveable {
public:
    ::WeaponTry& WeaponTry() { return _weaponTry; }
    ::VideoBonus& VideoBonus() { return _videoBonus; }
    // The pointers last as long as this component. An offer missing from this list would get no
    // Init, no session calls and no saving.
    std::array<IOffer*, 2> CurrentOffers() { return {&_weaponTry, &_videoBonus}; }

    QMFramework::SaveValue Save(QMFramework::SaveDocument& document) override;
    void Load(const QMFramework::SaveValue& saved, QMFramework::SaveDocument& document) override;

private:
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    ::WeaponTry _weaponTry;
    ::VideoBonus _videoBonus;
};
