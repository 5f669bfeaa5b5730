#pragma once

#include "engine/scene/Component.h"
#include "match/modes/Team.h"

namespace Engine {
class WorldSprite;
class WorldText;
}  // namespace Engine
namespace Trivex {
class IHealth;
}
class SpriteSlider;

/// The plate above a bot: its name, flag and health, in a friendly or an enemy look by its side.
class NameDrawer : public Engine::Component {
public:
    static void Describe(Engine::Type<NameDrawer>& type);

    void SetName(const std::string& name, Team team);
    void SetName(const std::string& name);
    /// Shows the flag of that country, if there is one.
    void SetCountryCode(const std::string& code);

    const std::string& PlayerName() const { return _playerName; }
    const std::string& CountryCode() const { return _countryCode; }
    /// Whether it is in the local player's team. False outside a match.
    bool IsFriendly() const;
    /// Degrees between the match camera's view and the plate; 0 outside a match.
    float CameraAngle() const;

    bool isFinish = false;  ///< Hides the plate.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void ShowGroups(bool friendly, bool enemy) const;
    Trivex::IHealth* Health() const;

    bool _isBot = true;
    float _hideTime = 3;
    Engine::Ref<Engine::Object> _content, _friendlyGroup, _enemyGroup, _health;
    Engine::Ref<Engine::WorldText> _friendlyNameText, _enemyNameText;
    Engine::Ref<Engine::WorldSprite> _countrySprite;
    Engine::Ref<SpriteSlider> _healthBar;
    std::string _playerName, _countryCode;
    Team _team = Team::None;
    float _lastHitTime = -100;
    Engine::Ref<Engine::Component> _healthScript;  ///< The bot's health.
};
