#pragma once

namespace Trivex {

/// A firearm's ammunition. "Bullets" are the rounds in its magazine, and "clips" the rounds in reserve.
class IWeaponReloading {
public:
    virtual ~IWeaponReloading() = default;

    virtual bool IsReloading() const = 0;
    /// Takes one round from the magazine.
    virtual void BulletSubtraction() = 0;
    /// Adds all of them, or none and returns false when they do not fit.
    virtual bool AddBullets(int value) = 0;
    /// Adds at most a magazine's worth, and returns how many that was.
    virtual int AddClips(int value) = 0;

    // The counts are clamped to their maxima, so set those first.
    virtual void SetBulletCount(int value) = 0;
    virtual int GetBulletCount() const = 0;
    virtual void SetClipCount(int value) = 0;
    virtual int GetClipCount() const = 0;
    virtual void SetMaxBulletCount(int value) = 0;
    virtual int GetMaxBulletCount() const = 0;
    virtual void SetMaxClipCount(int value) = 0;
    virtual int GetMaxClipCount() const = 0;

    virtual bool ClipsIsEmpty() const = 0;
    virtual bool BulletsIsEmpty() const = 0;
    /// Returns whether a reload has begun.
    virtual bool TryReload() = 0;
};

}  // namespace Trivex
