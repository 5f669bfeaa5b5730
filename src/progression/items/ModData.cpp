/*
 * Each kind of mod reads a stat through IParams, scales it with Boosted and writes it back, while
 * ModItem supplies the share. Mods on the same stat therefore compound: two of 0.25 multiply a
 * fire rate by 1.5625.
 */
#include "progression/items/ModData.h"

#include "progression/items/Params.h"

using namespace Engine;

REGISTER_TYPE(MorePowerMod);
REGISTER_TYPE(RapidFireMod);
REGISTER_TYPE(InstantReloadMod);
REGISTER_TYPE(EvenMoreBulletsMod);

void ModData::Describe(Type<ModData>& type) {
    type.Field("titleKey", &ModData::_titleKey)
        .Field("descriptionKey", &ModData::_descriptionKey)
        .Field("icon", &ModData::_icon);
}

void MorePowerMod::ApplyMode(IParams& params, float multiply) const {
    // Rounds up, so that a small share still counts: damage 10 at 0.01 becomes 11.
    params.SetDamage(Math::CeilToInt(Boosted(params.Damage(), multiply)));
}

void RapidFireMod::ApplyMode(IParams& params, float multiply) const {
    params.SetFireRate(Boosted(params.FireRate(), multiply));
}

void InstantReloadMod::ApplyMode(IParams& params, float multiply) const {
    // The share is negated because a better reload is a shorter one: 2 seconds at 0.25 become 1.5.
    params.SetReloadTime(Boosted(params.ReloadTime(), -multiply));
}

void EvenMoreBulletsMod::ApplyMode(IParams& params, float multiply) const {
    // Rounds down, so a magazine of 30 at 0.25 holds 37, and one of 3 stays at 3.
    params.SetClipSize(Math::FloorToInt(Boosted(params.ClipSize(), multiply)));
    params.SetMaxBullet(Math::FloorToInt(Boosted(params.MaxBullet(), multiply)));
}

void ModItem::Describe(Type<ModItem>& type) {
    type.Field("mod", &ModItem::_mod).Field("multiply", &ModItem::_multiply);
}

void ModItem::Apply(IParams& params) const {
    if (_mod) _mod->ApplyMode(params, _multiply);
}
