/*
 * Registers the asset type and describes the values of one distance band, which the grenade looks
 * up for each collider it reaches.
 */
#include "player/weapons/ExplosionProperties.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(ExplosionProperties);

// Does no damage and gives no push. The grenade uses it for a distance outside its bands.
const ExplosionProperty ExplosionProperty::Empty{};

void ExplosionProperty::Describe(Type<ExplosionProperty>& type) {
    type.Field("damage", &ExplosionProperty::_damage)
        .Field("amplitude", &ExplosionProperty::_amplitude)
        .Field("impulse", &ExplosionProperty::_impulse)
        .Field("upwardsModifier", &ExplosionProperty::_upwardsModifier)
        .Field("minDistance", &ExplosionProperty::_minDistance)
        .Field("maxDistance", &ExplosionProperty::_maxDistance);
}

// The values are stored as given; the order of the two distances is not checked.
ExplosionProperty::ExplosionProperty(int damage, float amplitude, float impulse, float upwardsModifier,
                                     float minDistance, float maxDistance)
    : _damage(damage),
      _amplitude(amplitude),
      _impulse(impulse),
      _upwardsModifier(upwardsModifier),
      _minDistance(minDistance),
      _maxDistance(maxDistance) {}

}  // namespace Trivex
