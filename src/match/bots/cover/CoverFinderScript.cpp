/*
 * Picks a cover for a bot in two stages. First the controller's free nodes are filtered by the
 * chosen seek method and checked against the enemy's position. If none passes and dynamic cover is
 * allowed, the finder looks for a spot that hides the bot when low but gives a clear line from
 * higher up, using either rays around the bot or the vertices of the navigation mesh. It remembers
 * the last node and the last improvised spot, to keep the bot from settling in the same place
 * again. It reserves nothing itself: the caller must mark the result as taken.
 */
#include "match/bots/cover/CoverFinderScript.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "match/bots/brain/ControllerScript.h"
#include "match/bots/brain/NavmeshInterface.h"

using namespace Engine;

namespace Ostrel {

REGISTER_TYPE(CoverFinderScript);

void CoverFinderScript::Describe(Type<CoverFinderScript>& type) {
    type.Field("currentCoverSeekMethod", &CoverFinderScript::_currentCoverSeekMethod)
        .Field("coverNodeGroup", &CoverFinderScript::_coverNodeGroup)
        .Field("minDistBetweenLastCover", &CoverFinderScript::_minDistBetweenLastCover)
        .Field("minCoverDistFromEnemy", &CoverFinderScript::_minCoverDistFromEnemy)
        .Field("maxCoverDistFromEnemy", &CoverFinderScript::_maxCoverDistFromEnemy)
        .Field("maxDistToCover", &CoverFinderScript::_maxDistToCover)
        .Field("minDistToAdvance", &CoverFinderScript::_minDistToAdvance)
        .Field("defendingDist", &CoverFinderScript::_defendingDist)
        .Field("shouldUseDynamicCover", &CoverFinderScript::_shouldUseDynamicCover)
        .Field("dynamicCoverSelectionMode", &CoverFinderScript::_dynamicCoverSelectionMode)
        .Field("dynamicCoverNodeHeightOffset", &CoverFinderScript::_dynamicCoverNodeHeightOffset)
        .Field("dynamicCoverNodeFireOffset", &CoverFinderScript::_dynamicCoverNodeFireOffset)
        .Field("useOnlyStaticCover", &CoverFinderScript::_useOnlyStaticCover)
        .Field("useFirstDynamicCoverFound", &CoverFinderScript::_useFirstDynamicCoverFound)
        .Field("dynamicCoverMaxDistFromMe", &CoverFinderScript::_dynamicCoverMaxDistFromMe)
        .Field("dynamicCoverWidthNeededToHide", &CoverFinderScript::_dynamicCoverWidthNeededToHide)
        .Field("angleBetweenCasts", &CoverFinderScript::_angleBetweenCasts)
        .Field("maxRayDist", &CoverFinderScript::_maxRayDist)
        .Field("rayCastHeightOffGround", &CoverFinderScript::_rayCastHeightOffGround)
        .Field("distFromWallToBe", &CoverFinderScript::_distFromWallToBe);
}

CoverData CoverFinderScript::FindStaticCover(const Object* target, const Object* keyTransform) {
    // The helpers below use the controller without testing it and rely on this check.
    if (!target || !ControllerScript::currentController) return {};

    const Vec3 enemy = target->Position();
    CoverNodeScript* node = nullptr;
    switch (_currentCoverSeekMethod) {
        case CoverSeekMethods::WithinCombatRange: node = FindCoverWithinCombatRange(enemy, keyTransform); break;
        case CoverSeekMethods::AdvanceTowardsTarget: node = FindAdvancingCover(enemy); break;
        case CoverSeekMethods::RandomCover: node = FindRandomCover(enemy, keyTransform); break;
    }
    // Performance mode rules out the dynamic search, whatever the setting says.
    if (!node) return _shouldUseDynamicCover && !ControllerScript::pMode ? FindFreshDynamicCover(enemy) : CoverData();

    _lastCoverPos = node->GetPosition();
    return {true, node->GetPosition(), node->GetSightNodePosition(), false, node};
}

void CoverFinderScript::OnFirstFrame() {
    if (!ControllerScript::currentController) Log::Warning("No AI Controller detected! Please add one to the scene.");

    const auto* navI = Find<NavmeshInterface>();
    // The vertices are fetched once, and not at all with _useOnlyStaticCover set, in which case
    // the mesh scan has nothing to search. The ray method does not need them and ignores that
    // flag.
    if (navI && _shouldUseDynamicCover && !_useOnlyStaticCover) _verts = navI->GetNavmeshVertices();
}

CoverNodeScript* CoverFinderScript::FindCoverWithinCombatRange(Vec3 target, const Object* keyTransform) const {
    const auto wanted = [&](const CoverNodeScript& node) {
        // With no remembered position every node counts as new.
        const bool isNew =
            !_lastCoverPos || Math::Distance(node.GetPosition(), *_lastCoverPos) > _minDistBetweenLastCover;
        return node.coverNodeGroup == _coverNodeGroup && isNew && Defends(node, keyTransform) &&
               IsInCombatRange(node.GetPosition(), target);
    };
    return NearestValid(FreeNodes(wanted), target);
}

CoverNodeScript* CoverFinderScript::FindAdvancingCover(Vec3 target) const {
    const Vec3 here = Owner().Position();
    const auto wanted = [&](const CoverNodeScript& node) {
        // Compares squares, not metres gained: with a setting of 5 the bar is 25, so from 13
        // metres a node 12 metres from the target just passes (169 - 144).
        const float gained = Math::SqrDistance(here, target) - Math::SqrDistance(node.GetPosition(), target);
        return gained >= _minDistToAdvance * _minDistToAdvance && IsWithin(node.GetPosition(), here, _maxDistToCover);
    };
    return NearestValid(FreeNodes(wanted), target);
}

// Every free node near enough to the key place has its line checked, since the pick may fall on
// any of them. That costs more than NearestValid, which stops at the first good one.
CoverNodeScript* CoverFinderScript::FindRandomCover(Vec3 target, const Object* keyTransform) const {
    return Random::Pick(FreeNodes(
        [&](const CoverNodeScript& node) { return Defends(node, keyTransform) && node.ValidCoverCheck(target); }));
}

CoverFinderScript::Nodes CoverFinderScript::FreeNodes(const std::function<bool(const CoverNodeScript&)>& wanted) const {
    Nodes nodes;
    for (CoverNodeScript* node : ControllerScript::currentController->GetCovers()) {
        // Occupied nodes include the bot's own, so a cover has to be released before it can be
        // found again.
        if (node && !node->isOccupied() && wanted(*node)) nodes.push_back(node);
    }
    return nodes;
}

CoverNodeScript* CoverFinderScript::NearestValid(Nodes nodes, Vec3 target) const {
    // Nearest first, so that few lines are cast.
    const Vec3 here = Owner().Position();
    // Distance is measured from the bot, not from the target. The list is this method's own copy,
    // so sorting it disturbs nobody, and ties keep the controller's order.
    std::ranges::stable_sort(
        nodes, {}, [here](const CoverNodeScript* node) { return Math::SqrDistance(node->GetPosition(), here); });
    const auto valid =
        std::ranges::find_if(nodes, [target](const CoverNodeScript* node) { return node->ValidCoverCheck(target); });
    return valid == nodes.end() ? nullptr : *valid;
}

bool CoverFinderScript::IsInCombatRange(Vec3 position, Vec3 target) const {
    // A ring around the target: with 10 and 50, a place 30 metres away passes, while 5 and 60 do
    // not.
    return IsWithin(position, target, _maxCoverDistFromEnemy) && !IsWithin(position, target, _minCoverDistFromEnemy);
}

bool CoverFinderScript::Defends(const CoverNodeScript& node, const Object* keyTransform) const {
    // Without a key place there is nothing to defend, and every node passes.
    return !keyTransform || IsWithin(node.GetPosition(), keyTransform->Position(), _defendingDist);
}

CoverData CoverFinderScript::FindFreshDynamicCover(Vec3 target) {
    // The search starts from the bot, so it would find the spot just left again and again.
    constexpr float SameSpot = 1;
    const CoverData cover = FindDynamicCover(target);
    const bool standsThere = _lastSpot && IsWithin(Owner().Position(), *_lastSpot, SameSpot);
    // Refused only if both the bot and the new spot lie within a metre of the last one. Once the
    // bot has moved off, the same spot may be used again. A refusal leaves _lastSpot as it is.
    if (!cover.foundCover || (standsThere && IsWithin(cover.hidingPosition, *_lastSpot, SameSpot))) return {};

    _lastSpot = cover.hidingPosition;
    return cover;
}

CoverData CoverFinderScript::FindDynamicCover(Vec3 target) const {
    const bool usesRays = _dynamicCoverSelectionMode == DynamicCoverMethods::Raycasts;
    const std::optional<Vec3> spot = usesRays ? FindRaycastDynamicCover(target) : ScanNavmesh(target);
    // The firing position is straight above the hiding one, so the bot rises to fire without
    // stepping aside. No node is set, which callers must allow for.
    return spot ? CoverData{true, *spot, *spot + Axis::Up * _dynamicCoverNodeFireOffset, true} : CoverData();
}

std::optional<Vec3> CoverFinderScript::FindRaycastDynamicCover(Vec3 target) const {
    const LayerMask walls = ControllerScript::GetLayerMask();
    // The ray starts half a metre up, so that it does not begin in or under the floor the bot
    // stands on. Without ground below there is no height to search from.
    const auto ground = Physics::Raycast({Owner().Position() + Axis::Up * 0.5f, Axis::Down}, _maxRayDist, walls);
    if (!ground) return std::nullopt;

    const Vec3 origin = ground->point + Axis::Up * _rayCastHeightOffGround;
    // Flattened, so that the rays run level even when the target stands higher or lower.
    const Vec3 toTarget = Math::Normalized(Math::Flat(target - origin));
    // Sweeps a full circle from one side through the target's direction (0) and on behind the bot.
    // Steps of 10 degrees give 36 rays, from -90 to 260; 270 would repeat the first. The minimum
    // step of 1 keeps a setting of zero from looping for ever.
    for (float angle = -90; angle < 270; angle += std::max(_angleBetweenCasts, 1.0f)) {
        const Vec3 direction = Math::AngleAxis(angle, Axis::Up) * toTarget;
        const auto wall = Physics::Raycast({origin, direction}, _maxRayDist, walls);
        if (!wall || ControllerScript::currentController->isDynamicCoverSpotCurrentlyUsed(wall->point)) continue;

        // Steps back from the wall towards the bot: a hit 6 metres away with a gap of 1 puts the
        // spot at 5.
        const Vec3 spot = wall->point - direction * _distFromWallToBe;
        // The wall must block the low line yet leave the raised one open, so one too tall to fire
        // over is rejected. The first match in sweep order wins, not the nearest.
        if (!IsClear(spot, target) && IsClear(spot + Axis::Up * _dynamicCoverNodeFireOffset, target)) return spot;
    }
    return std::nullopt;
}

std::optional<Vec3> CoverFinderScript::ScanNavmesh(Vec3 target) const {
    std::optional<Vec3> nearest;
    float reach = _dynamicCoverMaxDistFromMe;
    for (const Vec3& vertex : _verts) {
        // Distances are tested before any line is cast, as the mesh may have many vertices.
        if (!IsWithin(vertex, Owner().Position(), reach) || !IsInCombatRange(vertex, target)) continue;
        if (ControllerScript::currentController->isDynamicCoverSpotCurrentlyUsed(vertex)) continue;

        const Vec3 low = vertex + Axis::Up * _dynamicCoverNodeHeightOffset;
        // A level vector square to the line to the target. It is applied both ways, so a width of
        // 1.5 asks for shelter across 3 metres.
        const Vec3 side = Math::Normalized(Math::Cross(Axis::Up, target - vertex)) * _dynamicCoverWidthNeededToHide;
        const bool hides = !IsClear(low, target) && !IsClear(low + side, target) && !IsClear(low - side, target);
        if (!hides || !IsClear(vertex + Axis::Up * _dynamicCoverNodeFireOffset, target)) continue;
        // This is the first match in the order of the mesh, which need not be the nearest.
        if (_useFirstDynamicCoverFound) return vertex;

        nearest = vertex;
        // Shrinks the search to the best so far: after a match at 12 metres, vertices further away
        // are skipped without casting lines.
        reach = Math::Distance(vertex, Owner().Position());
    }
    return nearest;
}

}  // namespace Ostrel
