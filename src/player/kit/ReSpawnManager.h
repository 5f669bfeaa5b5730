#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Label.h"
#include "engine/content/Localization.h"
#include "engine/input/Key.h"
#include "engine/scene/Component.h"
#include "player/controller/IHealth.h"

namespace Trivex {

class IReSpawnManager {
public:
    /// Brings the player back after `time` seconds, unless that is under way.
    virtual void ReSpawn(float time) = 0;

protected:
    ~IReSpawnManager() = default;
};

/// Watches one player's health, and after a dead player's countdown puts them back, at a random point of an area
/// around itself and with a set health.
class ReSpawnManager : public Engine::Component, public IReSpawnManager {
public:
    enum class SpawnType { Auto, ByKey };
    enum class Shape { Rectangle, Circle };

    /// The area, on the floor around the manager.
    struct ShapeProperties {
        static void Describe(Engine::Type<ShapeProperties>& type);
        bool operator==(const ShapeProperties&) const = default;

        Shape shape = Shape::Rectangle;
        float radius = 0, length = 0, weight = 0;  ///< Metres; the rectangle is `weight` along x and `length` along z.
    };

    /// Where the countdown shows.
    struct SpawnUI {
        static void Describe(Engine::Type<SpawnUI>& type);
        bool operator==(const SpawnUI&) const = default;

        Engine::Ref<Engine::Object> panel;
        Engine::Ref<Engine::Label> text;
        Engine::TextKey message;
    };

    static void Describe(Engine::Type<ReSpawnManager>& type);

    void ReSpawn(float time) override;

    SpawnType GetSpawnType() const { return spawnType; }
    void SetSpawnType(SpawnType value) { spawnType = value; }
    Engine::Object* GetPlayer() const { return player; }
    void SetPlayer(Engine::Object* value) { player = value; }
    int GetRespawnHealth() const { return respawnHealth; }
    void SetRespawnHealth(int value) { respawnHealth = value; }
    Engine::Vec3 GetReSpawnRotation() const { return reSpawnRotation; }
    void SetReSpawnRotation(Engine::Vec3 value) { reSpawnRotation = value; }
    bool RandomRotation() const { return randomRotation; }
    void RandomRotation(bool value) { randomRotation = value; }
    float GetRespawnDelay() const { return respawnDelay; }
    void SetRespawnDelay(float value) { respawnDelay = value; }
    const ShapeProperties& GetShapeProperties() const { return shapeProperties; }
    void SetShapeProperties(const ShapeProperties& value) { shapeProperties = value; }
    Engine::Key GetSpawnKey() const { return spawnKey; }
    void SetSpawnKey(Engine::Key value) { spawnKey = value; }
    Engine::AudioClip* GetSoundEffect() const { return soundEffect; }
    void SetSoundEffect(Engine::AudioClip* value) { soundEffect = value; }
    const SpawnUI& GetSpawnUI() const { return spawnUI; }
    void SetSpawnUI(const SpawnUI& value) { spawnUI = value; }
    Engine::AudioSource* GetAudioSource() const { return audioSource; }
    void SetAudioSource(Engine::AudioSource* value) { audioSource = value; }
    IHealth* GetHealth() const { return health; }

    /// A random point of the area; the world's origin for a shape that is neither.
    Engine::Vec3 RandomPoint() const;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void ShowCountdown() const;
    Engine::Sequence Respawning(float time);

    SpawnType spawnType = SpawnType::Auto;
    Engine::Ref<Engine::Object> player;
    int respawnHealth = 100;
    Engine::Vec3 reSpawnRotation{0};  ///< Degrees.
    bool randomRotation = false;
    float respawnDelay = 5;  ///< Seconds.
    ShapeProperties shapeProperties;
    Engine::Key spawnKey = Engine::Key::None;
    Engine::Ref<Engine::AudioClip> soundEffect;
    SpawnUI spawnUI;

    Engine::Ref<IHealth> health;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::SequenceHandle respawn;
    float savedTime = 0;
    bool readyToSpawn = false;
};

}  // namespace Trivex
