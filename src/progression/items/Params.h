#pragma once

#include <memory>
#include <variant>

#include "engine/content/Type.h"

enum class Param { Range, FireRate, Damage, MaxBullet, ClipSize, ReloadTime, ShotCount, Zoom };

/// The value of a stat, which is whole or not according to the stat.
struct ParamValue {
    float AsFloat() const {
        return std::visit([](auto value) { return static_cast<float>(value); }, number);
    }
    bool operator==(const ParamValue&) const = default;

    std::variant<int, float> number;
};

/// A weapon's stats.
class IParams {
public:
    virtual ~IParams() = default;

    /// Metres.
    virtual float Range() const = 0;
    virtual void SetRange(float range) = 0;
    /// Shots a second.
    virtual float FireRate() const = 0;
    virtual void SetFireRate(float fireRate) = 0;
    /// Of one hit.
    virtual int Damage() const = 0;
    virtual void SetDamage(int damage) = 0;
    /// Rounds in reserve.
    virtual int MaxBullet() const = 0;
    virtual void SetMaxBullet(int maxBullet) = 0;
    /// Rounds in a magazine.
    virtual int ClipSize() const = 0;
    virtual void SetClipSize(int clipSize) = 0;
    /// Seconds.
    virtual float ReloadTime() const = 0;
    virtual void SetReloadTime(float reloadTime) = 0;
    virtual float Zoom() const = 0;
    virtual void SetZoom(float zoom) = 0;

    virtual ParamValue GetValue(Param param) const = 0;
    /// The value that fills the stat's bar in the shop.
    virtual ParamValue GetMaxValue(Param param) const = 0;
    virtual std::unique_ptr<IParams> Clone() const = 0;
};

class Params final : public IParams {
public:
    static constexpr float MaxRange = 1000;
    static constexpr float MaxFireRate = 30;
    static constexpr int MaxDamage = 120;
    static constexpr int MaxClipSize = 200;
    static constexpr float MaxReloadTime = 5;
    static constexpr float MaxZoom = 30;

    static void Describe(Engine::Type<Params>& type);

    float Range() const override { return _range; }
    void SetRange(float range) override { _range = range; }
    float FireRate() const override { return _fireRate; }
    void SetFireRate(float fireRate) override { _fireRate = fireRate; }
    int Damage() const override { return _damage; }
    void SetDamage(int damage) override { _damage = damage; }
    int MaxBullet() const override { return _maxBullet; }
    void SetMaxBullet(int maxBullet) override { _maxBullet = maxBullet; }
    int ClipSize() const override { return _clipSize; }
    void SetClipSize(int clipSize) override { _clipSize = clipSize; }
    float ReloadTime() const override { return _reloadTime; }
    void SetReloadTime(float reloadTime) override { _reloadTime = reloadTime; }
    float Zoom() const override { return _zoom; }
    void SetZoom(float zoom) override { _zoom = zoom; }

    ParamValue GetValue(Param param) const override;
    ParamValue GetMaxValue(Param param) const override;
    std::unique_ptr<IParams> Clone() const override { return std::make_unique<Params>(*this); }

private:
    float _range = 0;
    float _fireRate = 0;
    int _damage = 0;
    int _clipSize = 0;
    int _maxBullet = 0;
    float _reloadTime = 0;
    float _zoom = 0;
};

/// A stat raised by a share of itself. Rounding follows, so it matters that this is single precision.
constexpr float Boosted(auto stat, float share) {
    return (1 + share) * static_cast<float>(stat);
}
