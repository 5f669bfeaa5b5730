#pragma once

#include "match/bots/cover/CoverNodeScript.h"

namespace Ostrel {

struct CoverData {
    bool foundCover = false;
    Engine::Vec3 hidingPosition, firingPosition;
    bool isDynamicCover = false;
    Engine::Ref<CoverNodeScript> coverNodeScript;  ///< None for dynamic cover.
};

/// Finds a bot a free cover node or, failing that, improvises a spot behind a wall. Distances are metres.
class CoverFinderScript : public Engine::Component {
public:
    enum class CoverSeekMethods { RandomCover, WithinCombatRange, AdvanceTowardsTarget };
    enum class DynamicCoverMethods { NavmeshScan, Raycasts };

    static void Describe(Engine::Type<CoverFinderScript>& type);

    /// `keyTransform`, if any, is a place to stay near.
    CoverData FindCover(const Engine::Object* target, const Engine::Object* keyTransform = nullptr) {
        return FindStaticCover(target, keyTransform);
    }
    CoverData FindStaticCover(const Engine::Object* target, const Engine::Object* keyTransform);
    /// Lets the next cover be near the last one.
    void ResetLastCoverPos() { _lastCoverPos.reset(); }

private:
    using Nodes = std::vector<CoverNodeScript*>;

    void OnFirstFrame() override;

    CoverNodeScript* FindCoverWithinCombatRange(Engine::Vec3 target, const Engine::Object* keyTransform) const;
    CoverNodeScript* FindAdvancingCover(Engine::Vec3 target) const;
    CoverNodeScript* FindRandomCover(Engine::Vec3 target, const Engine::Object* keyTransform) const;
    /// The free nodes whose position is wanted.
    Nodes FreeNodes(const std::function<bool(const CoverNodeScript&)>& wanted) const;
    CoverNodeScript* NearestValid(Nodes nodes, Engine::Vec3 target) const;
    bool IsInCombatRange(Engine::Vec3 position, Engine::Vec3 target) const;
    bool Defends(const CoverNodeScript& node, const Engine::Object* keyTransform) const;

    CoverData FindDynamicCover(Engine::Vec3 target) const;
    CoverData FindFreshDynamicCover(Engine::Vec3 target);
    std::optional<Engine::Vec3> FindRaycastDynamicCover(Engine::Vec3 target) const;
    std::optional<Engine::Vec3> ScanNavmesh(Engine::Vec3 target) const;

    CoverSeekMethods _currentCoverSeekMethod = CoverSeekMethods::WithinCombatRange;
    int _coverNodeGroup = 0;
    float _minDistBetweenLastCover = 20;
    float _minCoverDistFromEnemy = 10, _maxCoverDistFromEnemy = 50;
    float _maxDistToCover = 9999;
    float _minDistToAdvance = 5;
    float _defendingDist = 20;

    bool _shouldUseDynamicCover = true;
    DynamicCoverMethods _dynamicCoverSelectionMode = DynamicCoverMethods::Raycasts;
    float _dynamicCoverNodeHeightOffset = 0.3f, _dynamicCoverNodeFireOffset = 1.5f;
    // For the scan of the navigation mesh.
    bool _useOnlyStaticCover = true, _useFirstDynamicCoverFound = true;
    float _dynamicCoverMaxDistFromMe = 15, _dynamicCoverWidthNeededToHide = 1.5f;
    // For the rays.
    float _angleBetweenCasts = 10;  ///< Degrees.
    float _maxRayDist = 1000, _rayCastHeightOffGround = 0.1f, _distFromWallToBe = 1;

    std::optional<Engine::Vec3> _lastCoverPos;
    std::optional<Engine::Vec3> _lastSpot;  ///< The last improvised cover.
    std::vector<Engine::Vec3> _verts;
};

}  // namespace Ostrel
