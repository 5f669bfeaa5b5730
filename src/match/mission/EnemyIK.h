#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}
namespace Ostrel {
class BaseScript;
}

/// Keeps an enemy's left hand on its weapon, except while it reloads.
class EnemyIK : public Engine::Component {
public:
    static void Describe(Engine::Type<EnemyIK>& type);

private:
    void OnCreate() override;
    void OnAnimatorIK() override;

    Engine::Ref<Engine::Object> _leftHandIk;
    Engine::Ref<Ostrel::BaseScript> _baseScript;
    Engine::Ref<Engine::Animator> _animator;
};
