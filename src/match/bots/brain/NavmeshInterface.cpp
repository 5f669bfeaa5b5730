/*
 * Passes a bot's movement requests on to the navigation agent found on its object, and works out
 * how fast that object really moves. `Initialize` has to run first: it finds the agent and records
 * the position from which the first frame's movement is measured. The calls that need the agent
 * test for it, so without one the setters do nothing and the getters answer false or 0.
 */
#include "match/bots/brain/NavmeshInterface.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(NavmeshInterface);

void NavmeshInterface::Initialize(Object& object) {
    _myTransform = &object;
    _lastPos = object.Position();
    _agent = object.Find<NavAgent>();
    if (!_agent) Log::Info("No Agent Found!");
}

void NavmeshInterface::SetDestination(Vec3 position) {
    if (_agent) _agent->SetDestination(position);
}

bool NavmeshInterface::ReachedDestination() const {
    // Another bot may be standing on the very spot.
    constexpr float CloseEnough = 0.5f;
    // `HasPath` also proves that there is an agent, so it must stay first: the rest uses `_agent`
    // untested. With a `stoppingDistance` of 1, a bot held up 1.4 short of the end has arrived,
    // and one 1.6 short has not, unless the agent itself says so.
    return HasPath() && _agent->Status() == PathStatus::Complete &&
           (_agent->HasArrived() || _agent->RemainingDistance() <= _agent->stoppingDistance + CloseEnough);
}

bool NavmeshInterface::PathPartial() const {
    return _agent && _agent->Status() == PathStatus::Partial;
}

bool NavmeshInterface::HasPath() const {
    return _agent && _agent->HasPath();
}

float NavmeshInterface::GetRemainingDistance() const {
    return _agent ? _agent->RemainingDistance() : 0;
}

std::vector<Vec3> NavmeshInterface::GetNavmeshVertices() const {
    return NavMesh::Vertices();
}

void NavmeshInterface::SetSpeed(float value) {
    if (_agent) _agent->speed = value;
}

float NavmeshInterface::GetSpeed() const {
    return _agent ? _agent->speed : 0;
}

void NavmeshInterface::SetAcceleration(float value) {
    if (_agent) _agent->acceleration = value;
}

float NavmeshInterface::GetAcceleration() const {
    return _agent ? _agent->acceleration : 0;
}

void NavmeshInterface::SetStoppingDistance(float value) {
    if (_agent) _agent->stoppingDistance = value;
}

float NavmeshInterface::GetStoppingDistance() const {
    return _agent ? _agent->stoppingDistance : 0;
}

bool NavmeshInterface::OnNavmeshLink() const {
    return _agent && _agent->IsOnLink();
}

bool NavmeshInterface::HaveOffMeshLinkInPath() const {
    return _agent && _agent->HasLinkAhead();
}

void NavmeshInterface::CompleteOffMeshLink() {
    // `OnNavmeshLink` is false without an agent, so it also guards the call.
    if (OnNavmeshLink()) _agent->CompleteLink();
}

void NavmeshInterface::DisableAgent() {
    if (_agent) _agent->SetEnabled(false);
}

void NavmeshInterface::EnableAgent() {
    if (_agent) _agent->SetEnabled(true);
}

void NavmeshInterface::OnFrame() {
    // A frame without elapsed time would divide by zero. Leaving before `_lastPos` is touched
    // keeps the old velocity, and any movement is counted in the next frame that has a length.
    if (!_myTransform || Time::Delta() <= 0) return;

    const Vec3 position = _myTransform->Position();
    // The exchange stores the new position and gives back the old one. Moving from x = 2 to x =
    // 2.1 in 0.02 seconds gives a velocity of 5 along x.
    _returnVel = (position - std::exchange(_lastPos, position)) / Time::Delta();
}

}  // namespace Ostrel
