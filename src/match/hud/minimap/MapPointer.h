#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
class Visual;
}  // namespace Engine

/// A mark placed on the map, which sounds when it appears and goes once the player walks into it.
class MapPointer : public Engine::Component {
public:
    static void Describe(Engine::Type<MapPointer>& type);

    /// Its tint, see-through.
    void SetColor(const Engine::Color& color);

private:
    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    std::string _playerTag = "Player";
    Engine::Ref<Engine::AudioClip> _spawnSound;
    Engine::Ref<Engine::Visual> _render;
    Engine::Ref<Engine::AudioSource> _source;
};
