#pragma once

#include "engine/scene/Component.h"
#include "framework/audio/AudioClipInfo.h"

/// A pooled casing, which may clink when it first lands.
class Shell : public Engine::Component {
public:
    static void Describe(Engine::Type<Shell>& type);

    void OnSpawned() override { _collised = false; }
    void OnCollisionEnter(const Engine::Collision&) override;

private:
    QMFramework::AudioClipInfo _collisionClip;
    float _rate = 0.5f;  ///< The chance of a clink.
    bool _collised = false;
};
