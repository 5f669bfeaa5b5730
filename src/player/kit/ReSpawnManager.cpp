/*
 * Counts down while the player is dead, then respawns them at once or on a key press, depending on
 * the spawn type. `OnLateFrame` drives the countdown through `savedTime` and `readyToSpawn`, and
 * resets both after asking for the respawn. `ReSpawn` starts the sequence that restores health,
 * moves the player, plays the sound and closes the panel. It can also be called directly with a
 * wait of its own, which bypasses the countdown.
 */
#include "player/kit/ReSpawnManager.h"

#include "engine/core/Format.h"
#include "engine/core/Names.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "player/controller/FPController.h"
#include "player/controller/UMathf.h"

using namespace Engine;

namespace Trivex {

REGISTER_TYPE(ReSpawnManager);

void ReSpawnManager::ShapeProperties::Describe(Type<ShapeProperties>& type) {
    type.Field("shape", &ShapeProperties::shape)
        .Field("radius", &ShapeProperties::radius)
        .Field("length", &ShapeProperties::length)
        .Field("weight", &ShapeProperties::weight);
}

void ReSpawnManager::SpawnUI::Describe(Type<SpawnUI>& type) {
    type.Field("panel", &SpawnUI::panel).Field("text", &SpawnUI::text).Field("message", &SpawnUI::message);
}

void ReSpawnManager::Describe(Type<ReSpawnManager>& type) {
    type.Field("spawnType", &ReSpawnManager::spawnType)
        .Field("player", &ReSpawnManager::player)
        .Field("respawnHealth", &ReSpawnManager::respawnHealth)
        .Field("reSpawnRotation", &ReSpawnManager::reSpawnRotation)
        .Field("randomRotation", &ReSpawnManager::randomRotation)
        .Field("respawnDelay", &ReSpawnManager::respawnDelay)
        .Field("shapeProperties", &ReSpawnManager::shapeProperties)
        .Field("spawnKey", &ReSpawnManager::spawnKey)
        .Field("soundEffect", &ReSpawnManager::soundEffect)
        .Field("spawnUI", &ReSpawnManager::spawnUI)
        .Readout("savedTime", &ReSpawnManager::savedTime)
        .Readout("readyToSpawn", &ReSpawnManager::readyToSpawn)
        .Readout("respawning", [](const ReSpawnManager& manager) { return manager.respawn.IsRunning(); });
}

void ReSpawnManager::OnCreate() {
    health = player ? player->Find<IHealth>() : nullptr;
    audioSource = Find<AudioSource>();
    savedTime = respawnDelay;
}

void ReSpawnManager::OnLateFrame() {
    if (!health || health->IsAlive()) return;

    ShowCountdown();
    // The frame that ends the countdown only sets the flag. With 0.01 s left, a frame of 0.016 s
    // brings `savedTime` to -0.006, and the respawn can start on the next frame at the earliest.
    if (!readyToSpawn) {
        savedTime -= Time::Delta();
        readyToSpawn = savedTime <= 0;
        return;
    }
    // The key is read only after the countdown, so an earlier press does not count.
    if (spawnType == SpawnType::ByKey && !Input::WasPressed(spawnKey)) return;

    // No further wait, as the delay has just been counted down.
    ReSpawn(0);
    readyToSpawn = false;
    savedTime = respawnDelay;
}

void ReSpawnManager::ShowCountdown() const {
    if (spawnUI.message.IsEmpty() || !spawnUI.panel || !spawnUI.text) return;

    std::string text = spawnUI.message.Text() + ": ";
    // With the message "Respawn" and 4.27 s left this shows "Respawn: 4.3". At zero the number
    // gives way to the key's name, or to nothing when the respawn is automatic.
    if (savedTime > 0) {
        text += FormatNumber(savedTime, "0.0");
    } else if (spawnType == SpawnType::ByKey) {
        text += EnumName(spawnKey);
    }
    spawnUI.text->SetText(std::move(text));
    spawnUI.panel->SetActive(true);
}

void ReSpawnManager::ReSpawn(float time) {
    // A request made during a running respawn is dropped along with its time: `ReSpawn(0)` does
    // not shorten a pending `ReSpawn(3)`.
    if (!respawn.IsRunning()) respawn = Start(Respawning(time));
}

Vec3 ReSpawnManager::RandomPoint() const {
    switch (shapeProperties.shape) {
        case Shape::Rectangle:
            return UMathf::RandomPositionInRectangle(Owner().Position(), shapeProperties.length,
                                                     shapeProperties.weight);
        case Shape::Circle: return UMathf::RandomPositionInCircle(Owner().Position(), shapeProperties.radius);
    }
    return Vec3{0};
}

Sequence ReSpawnManager::Respawning(float time) {
    // The pose is chosen before the wait, so moving the manager meanwhile does not change it,
    // whereas the health to set is read afterwards.
    const Vec3 position = RandomPoint();
    const Quat rotation = randomRotation ? Random::Rotation() : Math::Euler(reSpawnRotation);
    if (time > 0) co_await Seconds(time);

    if (health) health->SetHealth(respawnHealth);
    if (player) {
        player->SetPose(position, rotation);
        // The look keeps its own aim, which would turn the body straight back.
        if (auto* controller = player->Find<FPController>()) controller->GetCameraLook().SetPlayerTargetRot(rotation);
    }
    if (audioSource && soundEffect) audioSource->PlayOneShot(soundEffect);
    // `OnLateFrame` leaves the panel alone once the player lives, so it has to be closed here.
    if (spawnUI.panel) spawnUI.panel->SetActive(false);
}

}  // namespace Trivex
