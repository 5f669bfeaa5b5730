#pragma once

#include <array>
#include <span>
#include <tuple>

#include "engine/scene/Component.h"

namespace Ostrel {

class CoverNodeScript;
class TacticalNavLink;
class TargetScript;

/// The registry's record of one combatant.
struct Target {
    int uniqueIdentifier = 0;
    int teamID = 0;
    Engine::Ref<Engine::Object> transform;
    Engine::Ref<TargetScript> targetScript;
};

/// The scene's registry of combatants, cover and parkour links. It tells each combatant who its enemies are, and
/// carries sounds to those who can hear them.
class ControllerScript : public Engine::Component {
public:
    using Teams = std::span<const int>;

    static void Describe(Engine::Type<ControllerScript>& type);

    static inline Engine::Ref<ControllerScript> currentController;
    static inline bool pMode =
        false;  ///< Performance mode: bots think less often, and neither dodge nor improvise cover.

    /// What blocks sight: the level's geometry. Nothing does without a registry.
    static Engine::LayerMask GetLayerMask();
    /// Whether nothing of the level lies between two points. The level stands still within a frame and within a fixed
    /// step, so there one cast serves every look along the same line; bots that notice someone look again at once.
    bool IsSightClear(Engine::Vec3 from, Engine::Vec3 to);

    /// Returns the combatant's number.
    int AddTarget(int team, Engine::Object* transform, TargetScript& targetScript);
    void RemoveTargetFromTargetList(int id);
    void ChangeAgentsTeam(int id, int team);
    /// Every change of who is listed, on which team or with what priority leaves each combatant's list of enemies
    /// stale. A combatant brings its own up to date when it next looks at it, and the rest are brought up to date once
    /// in the frame; only those whose enemies have changed react to the change.
    void UpdateAllEnemiesEnemyLists();
    /// Rises with each such change.
    std::uint64_t ListsVersion() const { return _listsVersion; }
    /// The enemies of these teams as of the latest change, in order.
    void FindEnemiesOnTeams(Teams teams, std::vector<Target>& into) const;

    const std::vector<Target>& GetCurrentTargets() const { return _currentTargets; }
    // These leave out combatants whose priority is below 0.
    std::vector<Target> GetCurrentTargetsWithIDs(Teams teams) const;
    std::vector<Engine::Object*> GetCurrentAIsWithIDs(Teams teams) const;
    std::vector<Target> GetCurrentAIsWithinRadius(Teams teams, float radius, Engine::Vec3 origin) const;
    bool TargetOnTeamsInRadius(Teams teams, float radius, Engine::Vec3 origin) const;

    void CreateSound(Engine::Vec3 position, Teams teams, float radius);
    /// For all teams.
    void CreateSound(Engine::Vec3 position, float radius);

    const std::vector<Engine::Ref<CoverNodeScript>>& GetCovers() const { return _coverNodeScripts; }
    bool isDynamicCoverSpotCurrentlyUsed(Engine::Vec3 position) const;
    void AddACoverSpot(Engine::Vec3 position) { _currentDynamicCoverSpots.push_back(position); }
    void RemoveACoverSpot(Engine::Vec3 position);

    void AddParkourLink(TacticalNavLink& link);
    /// Null when none starts near enough.
    TacticalNavLink* GetClosestParkourLink(Engine::Vec3 position) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Reaches those listed now, each once, also when a listener's reaction changes the registry.
    template <class Hears>
    void Sound(Engine::Vec3 position, float radius, Hears hears);

    Engine::LayerMask _layerMask;
    bool _usePerformanceMode = false;
    float _minDistForDynamicCoverSimilarity = 3;  ///< Metres within which two improvised spots are the same.
    float _maximumtDistForParkour = 3;            ///< Metres.

    std::vector<Target> _currentTargets;
    int _currentID = 0;
    std::uint64_t _listsVersion = 0;
    /// Those of `_currentTargets` whose priority was 0 or more at the latest change.
    std::vector<Target> _listed;
    bool _areListsStale = false;
    std::vector<Engine::Ref<TargetScript>> _refreshing;
    std::vector<Engine::Ref<CoverNodeScript>> _coverNodeScripts;
    std::vector<Engine::Vec3> _currentDynamicCoverSpots;
    std::vector<Engine::Ref<TacticalNavLink>> _parkourLinks;

    /// The bits of both ends and of the layers, so that a line is the same line only when its casts would be.
    using SightEnds = std::array<std::uint32_t, 7>;
    struct SightLine {
        SightEnds ends{};
        std::uint64_t moment = 0;  ///< Lines of an earlier moment count as gone.
        bool isClear = false;
    };
    void GrowSightLines();

    /// Those looked along in this frame or fixed step, by a hash of their ends, with the next free slot after a taken
    /// one. Never more than half full.
    std::vector<SightLine> _sightLines;
    std::size_t _sightLineCount = 0;
    std::uint64_t _sightMoment = 0;
    std::tuple<std::int64_t, double, bool> _sightTime{-1, 0, false};
};

/// Whether nothing of these layers lies between two points.
bool IsClear(Engine::Vec3 from, Engine::Vec3 to, Engine::LayerMask layers = ControllerScript::GetLayerMask());
bool IsWithin(Engine::Vec3 a, Engine::Vec3 b, float distance);
/// A point on the floor, lifted just enough that a line from it does not graze that floor.
inline Engine::Vec3 Raised(Engine::Vec3 point) {
    return point + Engine::Axis::Up * 0.1f;
}

}  // namespace Ostrel
