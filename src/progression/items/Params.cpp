/*
 * Looks stats up by Param, both the current value and the full-bar value. Each result keeps the
 * stat's own type, so damage and round counts come back as int and the rest as float; ParamValue's
 * equality tells the two apart.
 */
#include "progression/items/Params.h"

void Params::Describe(Engine::Type<Params>& type) {
    type.Field("range", &Params::_range)
        .Field("fireRate", &Params::_fireRate)
        .Field("damage", &Params::_damage)
        .Field("clipSize", &Params::_clipSize)
        .Field("maxBullet", &Params::_maxBullet)
        .Field("reloadTime", &Params::_reloadTime)
        .Field("zoom", &Params::_zoom);
}

ParamValue Params::GetValue(Param param) const {
    switch (param) {
        case Param::Range: return {_range};
        case Param::FireRate: return {_fireRate};
        case Param::Damage: return {_damage};
        case Param::MaxBullet: return {_maxBullet};
        case Param::ClipSize: return {_clipSize};
        case Param::ReloadTime: return {_reloadTime};
        case Param::Zoom: return {_zoom};
        // ShotCount has no field and ends up here. Against the 1.0 from GetMaxValue, it fills a
        // tenth of a bar.
        default: return {0.1f};
    }
}

// These are scales for display, not limits: the setters do not clamp to them.
ParamValue Params::GetMaxValue(Param param) const {
    switch (param) {
        case Param::Range: return {MaxRange};
        case Param::FireRate: return {MaxFireRate};
        case Param::Damage: return {MaxDamage};
        case Param::ClipSize: return {MaxClipSize};
        case Param::ReloadTime: return {MaxReloadTime};
        case Param::Zoom: return {MaxZoom};
        default: return {1.0f};
    }
}
