#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "player/weapons/IWeaponReloading.h"

namespace Trivex {

/// A kit bot's magazine, with a reserve that never runs out.
class AIReloadSystem : public Engine::Component, public IWeaponReloading {
public:
    static void Describe(Engine::Type<AIReloadSystem>& type);

    bool IsReloading() const override { return isReloading; }
    /// The last round starts a reload.
    void BulletSubtraction() override;
    /// False for a full magazine; otherwise true, having added the rounds only if they fit.
    bool AddBullets(int value) override;
    int AddClips(int /*value*/) override { return 0; }
    void SetBulletCount(int value) override { bulletCount = value; }
    int GetBulletCount() const override { return bulletCount; }
    void SetClipCount(int /*value*/) override {}
    int GetClipCount() const override { return -1; }
    void SetMaxBulletCount(int value) override { maxBulletCount = value; }
    int GetMaxBulletCount() const override { return maxBulletCount; }
    void SetMaxClipCount(int /*value*/) override {}
    int GetMaxClipCount() const override { return -1; }
    bool ClipsIsEmpty() const override { return false; }
    bool BulletsIsEmpty() const override { return bulletCount == 0; }
    /// Starts a reload, even over one that runs.
    bool TryReload() override;

    void StartRelading() { Start(ReloadProcess()); }
    float GetReloadTime() const { return reloadTime; }
    void SetReloadTime(float value) { reloadTime = value; }
    Engine::AudioClip* GetReloadSound() const { return reloadSound; }
    void SetReloadSound(Engine::AudioClip* value) { reloadSound = value; }

private:
    void OnCreate() override { audioSource = Find<Engine::AudioSource>(); }
    Engine::Sequence ReloadProcess();

    int bulletCount = 31, maxBulletCount = 31;
    float reloadTime = 3;  ///< Seconds.
    Engine::Ref<Engine::AudioClip> reloadSound;
    Engine::Ref<Engine::AudioSource> audioSource;
    bool isReloading = false;
};

}  // namespace Trivex
