#pragma once

#include "engine/scene/Component.h"

namespace Ostrel {
class BaseScript;
class TargetScript;
}  // namespace Ostrel
class NameDrawer;
struct MultiPlayer;
enum class Team;

/// Ties a bot to a team match: its team, name, country and actor record.
class AIAgent : public Engine::Component {
public:
    static void Describe(Engine::Type<AIAgent>& type);

    AIAgent();

    /// Tells the bot its side, once name and team are set.
    void Init();
    /// Shows the name plate while the brain runs, in the colour of the bot's side.
    void CheckNamePlate();

    const std::string& AIName() const { return _aiName; }
    /// What the feed calls it: the round's name for it, or else, for a bot that a scene or a spawner placed, its
    /// object's name.
    const std::string& ShownName() const { return _aiName.empty() ? Owner().Name() : _aiName; }
    /// Also renames its object.
    void SetAIName(std::string name);
    bool IsTeamMate() const;
    /// What others aim at.
    Engine::Object* AimTarget() const;

    /// The match's record of it, or outside a match one of its own. Null for a bot that has not been given a name.
    const std::shared_ptr<MultiPlayer>& Actor();
    /// A new record of it.
    std::shared_ptr<MultiPlayer> BuildPlayer(bool isAlive) const;

    Team AITeam;  ///< None until the bot is given a side.
    std::string AICountryCode;
    int Id = 0;  ///< Its template's place in its team's list.

private:
    void OnDestroy() override;

    void AIDeath();

    std::string _aiName;
    Engine::Ref<Ostrel::TargetScript> _targetScript;
    Engine::Ref<Ostrel::BaseScript> _baseScript;
    Engine::Ref<NameDrawer> _nameDrawer;
    std::shared_ptr<MultiPlayer> _actor;
};
