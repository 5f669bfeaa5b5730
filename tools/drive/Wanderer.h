#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine

/// For test scenes: sends the soldier that it stands on from one random point of the navigation mesh to the next.
class Wanderer : public Engine::Component {
public:
    static void Describe(Engine::Type<Wanderer>& type);

    int Arrivals() const { return _arrivals; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Engine::Vec3 _area{60, 0, 60};  ///< The size of the box around the origin that the points are drawn from.
    Engine::Ref<Engine::NavAgent> _agent;
    Engine::Ref<Engine::Animator> _animator;
    int _arrivals = 0;
};
