/*
 * Registers the talent kinds, binds each kind's content name to the shared strength coefficients,
 * and lets the weapon kinds change a weapon's stats. `TalentData::Apply` calls the private
 * `Improve`, which reads a stat from the params, passes it with `Gain` through `Boosted` and
 * writes the result back. A second `Apply` on the same params therefore starts from the improved
 * value.
 */
#include "progression/talents/Talents.h"

#include "progression/items/Params.h"

using namespace Engine;

namespace QMFramework {

REGISTER_TYPE(MorePowerTalent);
REGISTER_TYPE(RapidFireTalent);
REGISTER_TYPE(RapidReloadTalent);
REGISTER_TYPE(MoreBulletsTalent);
REGISTER_TYPE(StrongHealthTalent);
REGISTER_TYPE(ValuableCoinTalent);

void MorePowerTalent::Describe(Type<MorePowerTalent>& type) {
    type.Base<TalentData>().Field("powerCoff", &MorePowerTalent::_coefficients);
}

void MorePowerTalent::Improve(IParams& params) const {
    params.SetDamage(Math::RoundToInt(Boosted(params.Damage(), Gain())));
}

void RapidFireTalent::Describe(Type<RapidFireTalent>& type) {
    type.Base<TalentData>().Field("fireRateCoff", &RapidFireTalent::_coefficients);
}

void RapidFireTalent::Improve(IParams& params) const {
    // A boosted rate of 7.6 is stored as 8, while 0.3 would round to 0 and is stored as 0.3.
    const float rate = Boosted(params.FireRate(), Gain());
    // A weapon whose rate was rounded to nothing would never fire again.
    params.SetFireRate(Math::Round(rate) > 0 ? Math::Round(rate) : rate);
}

void RapidReloadTalent::Describe(Type<RapidReloadTalent>& type) {
    type.Base<TalentData>().Field("reloadCoff", &RapidReloadTalent::_coefficients);
}

void RapidReloadTalent::Improve(IParams& params) const {
    params.SetReloadTime(Boosted(params.ReloadTime(), Gain()));
}

void MoreBulletsTalent::Describe(Type<MoreBulletsTalent>& type) {
    type.Base<TalentData>().Field("bulletCoff", &MoreBulletsTalent::_coefficients);
}

void MoreBulletsTalent::Improve(IParams& params) const {
    // Both counts take the same gain but are rounded separately: at a gain of 0.1, 12 becomes 13
    // and 96 becomes 106.
    params.SetClipSize(Math::RoundToInt(Boosted(params.ClipSize(), Gain())));
    params.SetMaxBullet(Math::RoundToInt(Boosted(params.MaxBullet(), Gain())));
}

void StrongHealthTalent::Describe(Type<StrongHealthTalent>& type) {
    type.Base<TalentData>().Field("healthCoff", &StrongHealthTalent::_coefficients);
}

void ValuableCoinTalent::Describe(Type<ValuableCoinTalent>& type) {
    type.Base<TalentData>().Field("coinCoff", &ValuableCoinTalent::_coefficients);
}

}  // namespace QMFramework
