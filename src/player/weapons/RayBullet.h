/*
 * Holds the figures of a ray bullet as an asset to be read through IBullet, with setters that drop
 * a damage's sign and keep at least one pellet.
 */
#pragma once

#include "player/weapons/DecalProperties.h"
#include "player/weapons/IBullet.h"

namespace Trivex {

/// A bullet that arrives at once. A shot takes its damage from the weapon's stats, not from here.
class RayBullet : public Engine::Asset, public IBullet {
public:
    static void Describe(Engine::Type<RayBullet>& type);

    // Variance, pellets and decals are not compared, so two bullets that differ only there count
    // as equal.
    bool operator==(const RayBullet& other) const { return _damage == other._damage && _model == other._model; }

    const std::string& GetModel() const override { return _model; }
    void SetModel(std::string value) { _model = std::move(value); }
    int GetDamage() const override { return _damage; }
    // The 64-bit step is for the lowest int, whose magnitude of 2147483648 does not fit an int.
    void SetDamage(int value) { _damage = Engine::Math::Saturate(std::abs(std::int64_t{value})); }
    float GetVariance() const override { return _variance; }
    void SetVariance(float value) { _variance = value; }
    int GetNumberBullet() const override { return _numberbullet; }
    // Both 0 and -3 become 1.
    void SetNumberBullet(int value) { _numberbullet = std::max(value, 1); }
    DecalProperties* GetDecalProperties() const override { return _decalProperties; }
    void SetDecalProperties(DecalProperties* value) { _decalProperties = value; }

private:
    std::string _model;
    int _damage = 0;
    float _variance = 0;
    int _numberbullet = 1;
    Engine::Ref<DecalProperties> _decalProperties;
};

}  // namespace Trivex
