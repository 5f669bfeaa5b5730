/*
 * Keeps the local player's health and decides what a blow does to it. Blows from bullets, bots,
 * falls and the map pass the `CanBeHurt` test, which spawn protection and death both fail, and
 * meet in `Suffer`. That stores the new health and then either flinches or, in multiplayer at
 * zero, runs the death. Changes of health go through `Store`, which tells the listeners and plays
 * the restore effect on a rise. Fall damage is worked out in the late frame from the highest point
 * reached in the air.
 */
#include "player/controller/FPHealth.h"

#include "engine/render/effects/ParticleSystem.h"
#include "framework/app/App.h"
#include "framework/audio/SoundManager.h"
#include "match/bots/brain/TargetScript.h"
#include "match/hud/HUDPlayerHitMaker.h"
#include "match/hud/KillCam.h"
#include "match/kills/KillCredit.h"
#include "match/modes/DamageData.h"
#include "match/modes/EventHandler.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/GameRuntime.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/modes/RemoteBodyManager.h"
#include "match/room/QMNetwork.h"
#include "player/controller/FPController.h"
#include "player/controller/FPSoundScript.h"
#include "player/controller/PlayerOrder.h"
#include "player/controller/ShakeCamera.h"
#include "player/inventory/IInventory.h"
#include "progression/profile/ProfileData.h"
#include "progression/talents/TalenetManager.h"

using namespace Engine;
using namespace QMFramework;

namespace Trivex {
namespace {

// Each talent works on the rounded result of the one before it, so their order can change the
// total. Null entries are skipped.
int WithTalents(int maxHealth) {
    if (!App::Talents().Enabled()) return maxHealth;

    for (const TalentData* talent : App::Talents().AllTalents()) {
        if (talent) maxHealth = Math::RoundToInt(talent->Apply(TalentType::MoreHealth, static_cast<float>(maxHealth)));
    }
    return maxHealth;
}

void ReportAlive(bool alive) {
    if (GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance()) match->SetIsLocalAlive(alive);
}

}  // namespace

REGISTER_TYPE(FPHealth);

void FPHealth::FallDamageProperties::Describe(Type<FallDamageProperties>& type) {
    type.Field("damage", &FallDamageProperties::damage)
        .Field("minHeight", &FallDamageProperties::minHeight)
        .Field("maxHeight", &FallDamageProperties::maxHeight);
}

void FPHealth::DamageCameraEffect::Describe(Type<DamageCameraEffect>& type) {
    type.Field("startPoint", &DamageCameraEffect::startPoint)
        .Field("resetSmooth", &DamageCameraEffect::resetSmooth)
        .Field("chromaticAberrationSpeed", &DamageCameraEffect::chromaticAberrationSpeed)
        .Field("vignetteSmooth", &DamageCameraEffect::vignetteSmooth)
        .Field("vignetteMinValue", &DamageCameraEffect::vignetteMinValue)
        .Field("vignetteMaxValue", &DamageCameraEffect::vignetteMaxValue);
}

// `Damage` and `SingleHitBoxDamage` are registered by name because bots reach them as messages.
void FPHealth::Describe(Type<FPHealth>& type) {
    type.Field("health", &FPHealth::_health)
        .Field("maxHealth", &FPHealth::_maxHealth)
        .Field("minHealth", &FPHealth::_minHealth)
        .Field("useRegeniration", &FPHealth::_useRegeniration)
        .Field("fallDamageProperties", &FPHealth::_fallDamageProperties)
        .Field("regenerationSystem", &FPHealth::_regenerationSystem)
        .Field("deathCamera", &FPHealth::_deathCamera)
        .Field("damageCameraEffect", &FPHealth::_damageCameraEffect)
        .Field("healthRestoreEffect", &FPHealth::_healthRestoreEffect)
        .Field("healthRestoreSound", &FPHealth::_healthRestoreSound)
        .Field("bodyManager", &FPHealth::_bodyManager)
        .Readout("protectTime", &FPHealth::_protectTime)
        .Method("Damage", &FPHealth::Damage)
        .Method("SingleHitBoxDamage", &FPHealth::SingleHitBoxDamage)
        .Order(PlayerOrder::Health);
}

void FPHealth::OnCreate() {
    _controller = Find<IPlayerController>();
    _soundScript = Find<FPSoundScript>();
    _maxHealth = WithTalents(_maxHealth);
    // The effect is still switched off here, so filling up from 100 to a talent-raised 120 raises
    // the event but plays no effect or sound.
    Store(_maxHealth);
    _canShowEffect = true;
    _regenerationSystem.Initialize(*this, *this);
    _deathCamera.Initialize(*this);
    _protectTime = MultiPlayerGameData::Instance()->PlayerSpawnProtectTime;
}

void FPHealth::OnFirstFrame() {
    ReportAlive(true);
    if (IsProtectEnable()) Start(ProtectedRoutine());
}

// Counts whole seconds: from 3, the player is protected for three waits. `CanBeHurt` reads the
// counter itself, so protection ends when it reaches zero, whoever listens to the broadcasts.
Sequence FPHealth::ProtectedRoutine() {
    Owner().Broadcast("OnProtectEnable");
    for (; _protectTime > 0; --_protectTime) co_await Seconds(1);
    Owner().Broadcast("OnProtectDisable");
}

void FPHealth::OnLateFrame() {
    if (!IsAlive() || !_controller) return;

    if (_controller->GetClimbSystem().IsClimbing()) {
        // Climbing moves the start of the fall along with the player, so that a climb down does
        // not count as a drop.
        _lastHeightPosition = Owner().Position().y;
    } else {
        FallDamageProcessing(_controller->IsGrounded());
    }
}

// In the air this only raises the peak. The first grounded frame below the peak measures the drop
// and resets the peak, so one fall is charged once. From a peak of 12 to a floor at 4 the drop is
// 8, which a band of 5 to 10 charges. A drop of exactly 10 misses that band, and overlapping bands
// each do their damage.
void FPHealth::FallDamageProcessing(bool isGrounded) {
    const float height = Owner().Position().y;
    if (!isGrounded) _lastHeightPosition = std::max(_lastHeightPosition, height);
    if (!isGrounded || _lastHeightPosition <= height) return;

    const float drop = std::exchange(_lastHeightPosition, height) - height;
    for (const FallDamageProperties& band : _fallDamageProperties) {
        if (band.minHeight < drop && drop < band.maxHeight) TakePlainDamage(band.damage, DamageCause::FallDamage);
    }
}

float FPHealth::GetHealthPercent() const {
    // Health of 30 out of 120 gives 25. A maximum of zero gives 0 instead of a division by zero.
    return _maxHealth > 0 ? static_cast<float>(_health) / static_cast<float>(_maxHealth) * 100 : 0;
}

float FPHealth::DamageFactor() {
    if (!_damageFactor) {
        const auto wins = static_cast<float>(App::User().Statistics().Wins());
        _damageFactor = MultiPlayerGameData::Instance()->PlayerDamageFactorByWin.Evaluate(wins);
        Log::Debug("DamageFactor:{}", *_damageFactor);
    }
    return *_damageFactor;
}

void FPHealth::TakeDamage(int amount) {
    TakePlainDamage(amount, DamageCause::Map);
}

void FPHealth::TakeDamage(int amount, Object* from) {
    // Tested here as well, so that a blow that does no harm shows no marker.
    if (!CanBeHurt()) return;

    TakeDamage(amount);
    // The plain blow above does not carry `from`, so the marker that points to it is made here.
    HUDPlayerHitMaker::CreateHitMarkerObject(&Owner(), from, false);
}

bool FPHealth::TakeDamage(const DamageData& data) {
    if (!CanBeHurt()) return false;

    // Only the health lost is scaled: with a factor of 1.2, a blow of 25 takes 30, while `data`
    // goes on with its 25.
    Suffer(Math::RoundToInt(DamageFactor() * static_cast<float>(data.Damage)), data);
    return true;
}

void FPHealth::SingleHitBoxDamage(float amount) {
    // The exchange returns the frame of the previous blast and records this one. If five colliders
    // pass on a blast in frame 900, the first finds an older frame and does damage, and the other
    // four find 900 and stop. Two separate blasts in one frame also count as one.
    if (std::exchange(_lastBlastFrame, Time::FrameCount()) == Time::FrameCount()) return;

    Damage(amount);
}

void FPHealth::TakePlainDamage(int amount, DamageCause cause) {
    // The sign is dropped, so -15 takes 15 health. Widening first matters because the lowest int
    // has no positive counterpart in an int.
    if (CanBeHurt()) Suffer(Math::Saturate(std::abs(std::int64_t{amount})), {.Damage = amount, .Cause = cause});
}

void FPHealth::Suffer(int amount, const DamageData& blow) {
    // Subtracting in 64 bits cannot overflow. A blow of 50 on 30 health stops at the minimum, and
    // a minimum above zero means that damage cannot kill.
    Store(std::max(Math::Saturate(std::int64_t{_health} - amount), _minHealth));
    Object* attacker = blow.SourceActor ? blow.SourceActor->Actor.Get() : nullptr;
    // Outside multiplayer, health can reach zero without a death here; the player just flinches.
    // In multiplayer, zero health makes `CanBeHurt` fail, so later blows cannot start a second
    // death.
    if (IsAlive() || !GameRuntime::IsMultiplayer) {
        Flinch();
        return HUDPlayerHitMaker::CreateHitMarkerObject(&Owner(), attacker, false);
    }

    ReportAlive(false);
    EventHandler::FireLocalPlayerDeath();
    Die(blow);
    HUDPlayerHitMaker::CreateHitMarkerObject(&Owner(), attacker, true);
}

void FPHealth::Flinch() {
    ShakeCamera::Shake(ShakeCamera::HitShakeProperties());
    if (_soundScript) _soundScript->PlayDamageClip();
    if (_useRegeniration) _regenerationSystem.StartRegeneraionProcessing();
}

void FPHealth::Die(const DamageData& blow) {
    // Health is normally zero by now and this does nothing; it matters if the settings hold a
    // negative minimum.
    Store(0);
    PlayerExtensions::PostDeath(QMNetwork::LocalPlayer(), 1);
    // Only the children are switched off. The owner stays active, and its components are still
    // looked up below.
    for (Object* child : Owner().Children()) child->SetActive(false);
    if (_soundScript) _soundScript->PlayDeathClip();
    if (_bodyManager) _bodyManager->SetLocalRagdoll();
    if (auto* target = Find<Ostrel::TargetScript>()) target->SetEnabled(false);
    ShowKillCamera(blow);

    if (auto* inventory = Find<IInventory>()) inventory->Drop();
    KillCredit::LocalPlayerKilled(blow, Owner().Name());
}

void FPHealth::ShowKillCamera(const DamageData& blow) const {
    const Ref<MultiPlayerGameData> data = MultiPlayerGameData::Instance();
    GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    if (!data || !data->KillCamPrefab || !match) return;

    Object& camera = Instantiate(*data->KillCamPrefab, Owner().Position(), Owner().Rotation());
    // Handed to the match before the view is looked up, so that it can remove the camera even if
    // the template has no `KillCam`.
    match->KillCameraCache = &camera;
    auto* view = camera.Find<KillCam>();
    if (!view) return;

    if (data->killCameraType == KillCameraType::OrbitTarget) view->SetTarget(blow.Actor, blow.Cause, blow.From);
    if (data->killCameraType == KillCameraType::ObserveDeath) view->PositionedAndLookAt(Owner());
}

void FPHealth::Store(int value) {
    // The new value is in place before the event, so listeners that read the health see it. They
    // also receive the signed change: 80 to 65 gives -15.
    const int previous = std::exchange(_health, value);
    if (value == previous) return;

    OnHealthChanged.Raise(*this, Math::Saturate(std::int64_t{value} - previous));
    // Reads the field again, so a change made by a listener during the event counts.
    if (_health > previous && _canShowEffect) PlayRestoreEffect();
}

void FPHealth::PlayRestoreEffect() const {
    if (_healthRestoreEffect) {
        for (ParticleSystem* part : _healthRestoreEffect->Owner().FindAllInChildren<ParticleSystem>()) part->Play();
    }
    // The sound does not depend on the particles and is played without them too.
    SoundManager::Play(_healthRestoreSound, 1);
}

}  // namespace Trivex
