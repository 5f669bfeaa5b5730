/*
 * Keeps a navigation agent walking between random points and feeds its speed to the animator.
 */
#include "drive/Wanderer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"

using namespace Engine;

REGISTER_TYPE(Wanderer);

void Wanderer::Describe(Type<Wanderer>& type) {
    type.Field("area", &Wanderer::_area).Readout("arrivals", &Wanderer::Arrivals);
}

void Wanderer::OnCreate() {
    _agent = &Require<NavAgent>();
    _animator = &Require<Animator>();
}

void Wanderer::OnFrame() {
    if (!_agent->HasPath() || _agent->HasArrived()) {
        // Counted before the new destination is set, while the agent still reports the old
        // arrival.
        _arrivals += _agent->HasArrived();
        const Vec3 share{Random::Value(), Random::Value(), Random::Value()};
        // Only x and z are centred: a share of 0 to 1 with an area of 60 gives -30 to 30.
        _agent->SetDestination((share - Vec3(0.5f, 0, 0.5f)) * _area);
    }

    constexpr float FullStride = 5, DampTime = 0.1f;
    // In the owner's own axes, 2.5 units a second straight ahead gives "Forwards" 0.5.
    const Vec3 pace = Owner().DirectionToLocal(_agent->Velocity()) / FullStride;
    _animator->SetFloat("Forwards", pace.z, DampTime, Time::Delta());
    _animator->SetFloat("Horizontal", pace.x, DampTime, Time::Delta());
}
