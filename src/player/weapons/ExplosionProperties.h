#pragma once

#include "player/controller/IProperties.h"

namespace Trivex {

/// What a blast does within one band of distances, both ends included.
class ExplosionProperty {
public:
    static void Describe(Engine::Type<ExplosionProperty>& type);
    static const ExplosionProperty Empty;

    ExplosionProperty() = default;
    ExplosionProperty(int damage, float amplitude, float impulse, float upwardsModifier, float minDistance,
                      float maxDistance);

    bool operator==(const ExplosionProperty& other) const {
        return _minDistance == other._minDistance && _maxDistance == other._maxDistance;
    }

    int GetDamage() const { return _damage; }
    void SetDamage(int value) { _damage = value; }
    float GetAmplitude() const { return _amplitude; }
    void SetAmplitude(float value) { _amplitude = value; }
    float GetImpulse() const { return _impulse; }
    void SetImpulse(float value) { _impulse = value; }
    float GetUpwardsModifier() const { return _upwardsModifier; }
    void SetUpwardsModifier(float value) { _upwardsModifier = value; }
    float GetMinDistance() const { return _minDistance; }
    void SetMinDistance(float value) { _minDistance = value; }
    float GetMaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float value) { _maxDistance = value; }

private:
    int _damage = 0;
    float _amplitude = 0;  ///< Not used by the grenade.
    float _impulse = 0;
    float _upwardsModifier = 0;                ///< Metres below the centre from which the push seems to come.
    float _minDistance = 0, _maxDistance = 0;  ///< Metres.
};

class ExplosionProperties : public PropertiesAsset<ExplosionProperty> {};

}  // namespace Trivex
