/*
 * Answers whether a spot hides a bot from a target, using two points: the body's place and a sight
 * node beside it. Both points are stored by SetPositions, so they must be taken anew if the object
 * moves. In the first frame the positions come first, because the search for the nearest wall
 * casts its rays from the stored body position.
 */
#include "match/bots/cover/CoverNodeScript.h"

#include "engine/physics/Physics.h"
#include "match/bots/brain/ControllerScript.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(CoverNodeScript);

void CoverNodeScript::Describe(Type<CoverNodeScript>& type) {
    type.Field("SightNodeOffSet", &CoverNodeScript::SightNodeOffSet)
        .Field("coverNodeGroup", &CoverNodeScript::coverNodeGroup)
        .Field("layerMask", &CoverNodeScript::_layerMask)
        .Field("isActive", &CoverNodeScript::_isActive)
        .Field("isAdvancedCover", &CoverNodeScript::_isAdvancedCover)
        .Field("advancedCoverDirection", &CoverNodeScript::_advancedCoverDirection)
        .Field("angleForAdvancedCover", &CoverNodeScript::_angleForAdvancedCover)
        .Field("shouldAutoChooseDirection", &CoverNodeScript::_shouldAutoChooseDirection);
}

// A usable node has its body point blocked from the target and its sight node clear to it.
bool CoverNodeScript::ValidCoverCheck(Vec3 targetPosition) const {
    return _isActive && !IsClear(_myPosition, targetPosition, _layerMask) &&
           IsClear(_sightNodePosition, targetPosition, _layerMask);
}

bool CoverNodeScript::CheckForSafety(Vec3 targetPosition) const {
    // With the default of 100 degrees, a target 90 degrees to the side of the open direction
    // already counts as flanking.
    const bool isFlanked =
        Math::Angle(_advancedCoverDirection, targetPosition - _sightNodePosition) <= _angleForAdvancedCover;
    return !(_isAdvancedCover && isFlanked) && !IsClear(_myPosition, targetPosition, _layerMask);
}

void CoverNodeScript::SetPositions() {
    _myPosition = Owner().Position();
    // The offset holds forward in x and right in z, so the two are swapped for the local axes: (1,
    // 0, 0) becomes (0, 0, 1), one metre ahead.
    _sightNodePosition =
        _myPosition + Owner().DirectionToWorld({SightNodeOffSet.z, SightNodeOffSet.y, SightNodeOffSet.x});
}

Sequence CoverNodeScript::ActivateNode(float delay) {
    co_await Seconds(delay);
    _isActive = true;
}

void CoverNodeScript::OnFirstFrame() {
    SetPositions();
    if (_shouldAutoChooseDirection) AutoSetCoverDirection();
}

void CoverNodeScript::AutoSetCoverDirection() {
    _advancedCoverDirection = -FindFaceDir().value_or(Owner().Forward());
}

std::optional<Vec3> CoverNodeScript::FindFaceDir() const {
    constexpr float Reach = 2;
    std::optional<Vec3> faceDir;
    float closestDistSoFar = Reach;
    for (const Vec3& direction : {Owner().Forward(), Owner().Right(), -Owner().Right(), -Owner().Forward()}) {
        // Each hit shortens the next ray, so a later hit is a nearer wall: with walls 1.5 ahead
        // and 0.8 to the right, right wins.
        if (const auto wall = Physics::Raycast({_myPosition, direction}, closestDistSoFar, _layerMask)) {
            closestDistSoFar = wall->distance;
            faceDir = direction;
        }
    }
    return faceDir;
}

}  // namespace Ostrel
