/*
 * Declares the kinds of talent as thin subclasses of `TalentData`, which keeps the level, the
 * coefficients and the strength. A kind supplies its `TalentType`, and a weapon kind also
 * overrides `Improve` to change weapon params.
 */
#pragma once

#include "progression/talents/TalentData.h"

// The kinds of talent.
namespace QMFramework {

class MorePowerTalent : public TalentData {
public:
    static void Describe(Engine::Type<MorePowerTalent>& type);

    QMFramework::TalentType TalentType() const override { return QMFramework::TalentType::MorePower; }

private:
    void Improve(IParams& params) const override;
};

class RapidFireTalent : public TalentData {
public:
    static void Describe(Engine::Type<RapidFireTalent>& type);

    QMFramework::TalentType TalentType() const override { return QMFramework::TalentType::RapidFire; }

private:
    void Improve(IParams& params) const override;
};

class RapidReloadTalent : public TalentData {
public:
    static void Describe(Engine::Type<RapidReloadTalent>& type);

    QMFramework::TalentType TalentType() const override { return QMFramework::TalentType::RapidReload; }

private:
    void Improve(IParams& params) const override;
    // Turns the strength into a cut, since a better reload is a shorter one: a strength of 0.2
    // gives a gain of -0.2, a factor of 0.8, and a 2 second reload takes 1.6.
    float Gain() const override { return -_multiplier; }
};

class MoreBulletsTalent : public TalentData {
public:
    static void Describe(Engine::Type<MoreBulletsTalent>& type);

    QMFramework::TalentType TalentType() const override { return QMFramework::TalentType::MoreBullets; }

private:
    void Improve(IParams& params) const override;
};

// Has no `Improve`, so weapon params pass through it unchanged; its strength is applied through
// the `Apply` that takes a type and a value.
class StrongHealthTalent : public TalentData {
public:
    static void Describe(Engine::Type<StrongHealthTalent>& type);

    QMFramework::TalentType TalentType() const override { return QMFramework::TalentType::MoreHealth; }
};

class ValuableCoinTalent : public TalentData {
public:
    static void Describe(Engine::Type<ValuableCoinTalent>& type);

    QMFramework::TalentType TalentType() const override { return QMFramework::TalentType::MoreCoin; }
};

}  // namespace QMFramework
