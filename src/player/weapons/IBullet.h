#pragma once

#include <string>

namespace Trivex {

class DecalProperties;

/// What a firearm fires.
class IBullet {
public:
    virtual ~IBullet() = default;

    virtual const std::string& GetModel() const = 0;
    virtual int GetDamage() const = 0;
    /// The most degrees by which a pellet strays, about each axis.
    virtual float GetVariance() const = 0;
    /// Pellets to a shot.
    virtual int GetNumberBullet() const = 0;
    virtual DecalProperties* GetDecalProperties() const = 0;
};

}  // namespace Trivex
