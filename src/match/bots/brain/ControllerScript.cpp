/*
 * Keeps the scene's combatants in one list and answers questions about teams, distance, sight,
 * cover and parkour links. Changes to the list go through UpdateAllEnemiesEnemyLists, which raises
 * the version and rebuilds the filtered list at once, while OnFrame later has the combatants
 * refresh their enemies. Sounds walk the full list and watch the version, because a listener may
 * change the registry. Sight checks are remembered in a hash table whose entries expire by a
 * counter instead of being cleared.
 */
#include "match/bots/brain/ControllerScript.h"

#include <bit>

#include "engine/physics/Physics.h"
#include "match/bots/BotOrder.h"
#include "match/bots/behaviours/Parkour.h"
#include "match/bots/brain/TargetScript.h"
#include "match/bots/cover/CoverNodeScript.h"

using namespace Engine;

namespace Ostrel {
namespace {

// An empty span of teams matches nobody.
bool IsOn(ControllerScript::Teams teams, const Target& target) {
    return std::ranges::count(teams, target.teamID) > 0;
}

// The products wrap, and their low bits depend only on the low bits of the words, which are often
// zero in floats: 1.0 has 23 of them. The final shift folds high bits down, since callers keep
// only the low bits as the slot.
std::size_t SlotOf(std::span<const std::uint32_t> words) {
    std::uint64_t hash = 0;
    for (const std::uint32_t word : words) hash = (hash ^ word) * 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

// A combatant whose object is gone is near nothing.
bool IsNear(const Target& target, Vec3 origin, float radius) {
    return target.transform && IsWithin(target.transform->Position(), origin, radius);
}

}  // namespace

REGISTER_TYPE(ControllerScript);

void ControllerScript::Describe(Type<ControllerScript>& type) {
    type.Order(BotOrder::Registry)
        .Field("layerMask", &ControllerScript::_layerMask)
        .Field("usePerformanceMode", &ControllerScript::_usePerformanceMode)
        .Field("minDistForDynamicCoverSimilarity", &ControllerScript::_minDistForDynamicCoverSimilarity)
        .Field("maximumtDistForParkour", &ControllerScript::_maximumtDistForParkour);
}

LayerMask ControllerScript::GetLayerMask() {
    return currentController ? currentController->_layerMask : LayerMask();
}

bool ControllerScript::IsSightClear(Vec3 from, Vec3 to) {
    const std::tuple now{Time::FrameCount(), Time::Now(), Time::InFixedStep()};
    // A new frame, time or kind of step starts a new moment. Raising the counter makes all stored
    // lines stale at once, so the table needs no clearing.
    if (std::exchange(_sightTime, now) != now) {
        ++_sightMoment;
        _sightLineCount = 0;
    }
    // Checked before the lookup, since the search below stops only at a free slot and the mask
    // needs a table that is not empty. With 64 slots, 32 lines fit; the next look finds 2 * 33 =
    // 66 > 64 and doubles the table.
    if (2 * (_sightLineCount + 1) > _sightLines.size()) GrowSightLines();

    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    // Direction counts: the line from B to A is stored apart from the one from A to B.
    const SightEnds ends{bits(from.x), bits(from.y), bits(from.z), bits(to.x), bits(to.y), bits(to.z), _layerMask.bits};
    const std::size_t last = _sightLines.size() - 1;
    std::size_t slot = SlotOf(ends) & last;
    // A slot from an earlier moment counts as free. Nothing is removed within a moment, so a chain
    // of taken slots has no gaps and the first free slot proves that the line is new.
    for (; _sightLines[slot].moment == _sightMoment; slot = (slot + 1) & last) {
        if (_sightLines[slot].ends != ends) continue;

        // A cast on no layer still brings the physics up to date with what has moved, as the cast would have.
        Physics::IsBlocked(from, to, LayerMask());
        return _sightLines[slot].isClear;
    }
    const bool isClear = IsClear(from, to, _layerMask);
    _sightLines[slot] = {ends, _sightMoment, isClear};
    ++_sightLineCount;
    return isClear;
}

// Sizes run 64, 128, 256 and so on. They must stay powers of two, because `size - 1` serves as the
// mask for slots. Free slots hold moment 0, which is never current, as the counter is raised
// before the table is first used.
void ControllerScript::GrowSightLines() {
    constexpr std::size_t Least = 64;
    std::vector<SightLine> lines(std::max(Least, 2 * _sightLines.size()));
    std::swap(lines, _sightLines);
    const std::size_t last = _sightLines.size() - 1;
    for (const SightLine& line : lines) {
        if (line.moment != _sightMoment) continue;

        // The mask has grown, so each line's slot is worked out again. All kept lines differ, so
        // no comparison of ends is needed.
        std::size_t slot = SlotOf(line.ends) & last;
        while (_sightLines[slot].moment == _sightMoment) slot = (slot + 1) & last;
        _sightLines[slot] = line;
    }
}

// Reads the priorities as they are now, unlike `_listed`, which keeps those of the latest change.
bool ControllerScript::TargetOnTeamsInRadius(Teams teams, float radius, Vec3 origin) const {
    return std::ranges::any_of(_currentTargets, [&](const Target& target) {
        return IsOn(teams, target) && target.targetScript && target.targetScript->targetPriority >= 0 &&
               IsNear(target, origin, radius);
    });
}

int ControllerScript::AddTarget(int team, Object* transform, TargetScript& targetScript) {
    // Numbers start at 1 and are not reused. As new combatants go to the end, the list stays
    // sorted by number, which Sound relies on for its search.
    const int id = ++_currentID;
    _currentTargets.push_back({id, team, transform, &targetScript});
    UpdateAllEnemiesEnemyLists();
    return id;
}

void ControllerScript::RemoveTargetFromTargetList(int id) {
    const auto isIt = [id](const Target& target) { return target.uniqueIdentifier == id; };
    // Erasing keeps the order of the rest. An unknown number changes nothing and makes no list
    // stale.
    if (std::erase_if(_currentTargets, isIt) > 0) UpdateAllEnemiesEnemyLists();
}

void ControllerScript::ChangeAgentsTeam(int id, int team) {
    const auto target = std::ranges::find(_currentTargets, id, &Target::uniqueIdentifier);
    if (target == _currentTargets.end()) return;

    // Changed in place, so the combatant keeps its number and its position in the list.
    target->teamID = team;
    UpdateAllEnemiesEnemyLists();
}

// Must also be called after a priority changes, since `_listed` holds copies chosen by the
// priority at this moment.
void ControllerScript::UpdateAllEnemiesEnemyLists() {
    ++_listsVersion;
    _listed.clear();
    std::ranges::copy_if(_currentTargets, std::back_inserter(_listed), [](const Target& target) {
        return target.targetScript && target.targetScript->targetPriority >= 0;
    });
    // Combatants are not told here, so several changes before the next OnFrame cost one round of
    // refreshing.
    _areListsStale = true;
}

void ControllerScript::FindEnemiesOnTeams(Teams teams, std::vector<Target>& into) const {
    into.clear();
    std::ranges::copy_if(_listed, std::back_inserter(into),
                         [teams](const Target& target) { return IsOn(teams, target); });
}

void ControllerScript::OnFrame() {
    // The flag is cleared before the round, so a change made during it brings another round in the
    // next frame.
    if (!std::exchange(_areListsStale, false)) return;

    _refreshing.clear();
    // The round runs over a copy, because a refresh may add or remove combatants and so move the
    // entries of `_currentTargets`.
    for (const Target& target : _currentTargets) _refreshing.push_back(target.targetScript);
    for (TargetScript* combatant : _refreshing) {
        // While a scene is torn down, those still listed are on their way out too.
        if (combatant && combatant->Owner().IsActiveInScene()) combatant->RefreshEnemies();
    }
}

std::vector<Target> ControllerScript::GetCurrentTargetsWithIDs(Teams teams) const {
    std::vector<Target> found;
    std::ranges::copy_if(_currentTargets, std::back_inserter(found), [teams](const Target& target) {
        return IsOn(teams, target) && target.targetScript && target.targetScript->targetPriority >= 0;
    });
    return found;
}

// Can contain null for a combatant whose object is gone; GetCurrentAIsWithinRadius drops those.
std::vector<Object*> ControllerScript::GetCurrentAIsWithIDs(Teams teams) const {
    std::vector<Object*> transforms;
    for (const Target& target : GetCurrentTargetsWithIDs(teams)) transforms.push_back(target.transform);
    return transforms;
}

std::vector<Target> ControllerScript::GetCurrentAIsWithinRadius(Teams teams, float radius, Vec3 origin) const {
    std::vector<Target> found = GetCurrentTargetsWithIDs(teams);
    std::erase_if(found, [&](const Target& target) { return !IsNear(target, origin, radius); });
    return found;
}

template <class Hears>
void ControllerScript::Sound(Vec3 position, float radius, Hears hears) {
    // The list is in the order of the numbers, so after a change the next listener is the first with a higher one.
    const int newest = _currentID;
    // Below every number given out, as the first is 1.
    int last = 0;
    std::uint64_t version = _listsVersion;
    for (std::size_t index = 0; index < _currentTargets.size(); ++index) {
        // The version differs when the previous listener's reaction changed the registry, and the
        // index may then point at someone else.
        if (std::exchange(version, _listsVersion) != _listsVersion) {
            const auto next = std::ranges::upper_bound(_currentTargets, last, {}, &Target::uniqueIdentifier);
            index = static_cast<std::size_t>(next - _currentTargets.begin());
            if (index == _currentTargets.size()) break;
        }
        const Target& target = _currentTargets[index];
        // Combatants added by a reaction have higher numbers than `newest` and stand at the end,
        // so the walk can stop here.
        if (target.uniqueIdentifier > newest) break;

        // Noted before HearSound, because the reaction may move the list and leave `target`
        // dangling. Nothing reads `target` after that call.
        last = target.uniqueIdentifier;
        TargetScript* listener = target.targetScript;
        if (listener && hears(target) && IsNear(target, position, radius)) listener->HearSound(position);
    }
}

void ControllerScript::CreateSound(Vec3 position, Teams teams, float radius) {
    Sound(position, radius, [teams](const Target& target) { return IsOn(teams, target); });
}

void ControllerScript::CreateSound(Vec3 position, float radius) {
    Sound(position, radius, [](const Target&) { return true; });
}

// By default a spot 2.9 metres away counts as used, one exactly 3 metres away does not.
bool ControllerScript::isDynamicCoverSpotCurrentlyUsed(Vec3 position) const {
    return std::ranges::any_of(_currentDynamicCoverSpots,
                               [&](Vec3 spot) { return IsWithin(spot, position, _minDistForDynamicCoverSimilarity); });
}

// Looks for an equal position, not a similar one, so pass the position that was added. Of several
// equal entries, one is removed per call.
void ControllerScript::RemoveACoverSpot(Vec3 position) {
    const auto spot = std::ranges::find(_currentDynamicCoverSpots, position);
    if (spot != _currentDynamicCoverSpots.end()) _currentDynamicCoverSpots.erase(spot);
}

void ControllerScript::AddParkourLink(TacticalNavLink& link) {
    _parkourLinks.push_back(&link);
}

TacticalNavLink* ControllerScript::GetClosestParkourLink(Vec3 position) const {
    TacticalNavLink* closest = nullptr;
    float reach = _maximumtDistForParkour;
    for (TacticalNavLink* link : _parkourLinks) {
        if (!link || !IsWithin(link->position, position, reach)) continue;

        closest = link;
        // The reach shrinks to the best link so far. With links at 2.5 and then 1 metre it goes
        // from 3 to 2.5 to 1. On a tie the link added first stays.
        reach = Math::Distance(link->position, position);
    }
    return closest;
}

void ControllerScript::OnCreate() {
    // The controller created last becomes the current one, and its setting overwrites the shared
    // performance mode.
    currentController = this;
    pMode = _usePerformanceMode;
    Owner().SetTag("AI Controller");
    // Covers are gathered only here, so one tagged later is not in the list. Tagged objects
    // without the script are skipped.
    for (const Object* object : Scene::FindAllTagged("Cover")) {
        if (auto* node = object->Find<CoverNodeScript>()) _coverNodeScripts.push_back(node);
    }
}

bool IsClear(Vec3 from, Vec3 to, LayerMask layers) {
    return !Physics::IsBlocked(from, to, layers);
}

// Compares squares to spare a root. A point exactly at the distance is not within it, so a
// distance of 0 matches nothing.
bool IsWithin(Vec3 a, Vec3 b, float distance) {
    return Math::SqrDistance(a, b) < distance * distance;
}

}  // namespace Ostrel
