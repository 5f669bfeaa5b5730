/*
 * Keeps a bot's plate up to date. The setters store the name, team and country and write them to
 * the texts and the flag as they arrive. OnFrame then chooses between the friendly and the enemy
 * group by comparing teams, hides a teammate's name by the camera's angle if the match data asks
 * for it, and passes the health to the bar as a fraction. Outside a match, or once isFinish is
 * set, both groups are hidden.
 */
#include "match/hud/NameDrawer.h"

#include "engine/render/Camera.h"
#include "engine/render/Sign.h"
#include "match/hud/SpriteSlider.h"
#include "match/modes/Flags.h"
#include "match/modes/GameManagerMultiPlayer.h"
#include "match/modes/MultiPlayerGameData.h"
#include "player/controller/IHealth.h"

using namespace Engine;

REGISTER_TYPE(NameDrawer);

void NameDrawer::Describe(Type<NameDrawer>& type) {
    type.Field("isBot", &NameDrawer::_isBot)
        .Field("hideTime", &NameDrawer::_hideTime)
        .Field("content", &NameDrawer::_content)
        .Field("friendlyGroup", &NameDrawer::_friendlyGroup)
        .Field("friendlyNameText", &NameDrawer::_friendlyNameText)
        .Field("enemyGroup", &NameDrawer::_enemyGroup)
        .Field("enemyNameText", &NameDrawer::_enemyNameText)
        .Field("countrySprite", &NameDrawer::_countrySprite)
        .Field("health", &NameDrawer::_health)
        .Field("healthBar", &NameDrawer::_healthBar)
        .Readout("PlayerName", &NameDrawer::_playerName)
        .Readout("team", &NameDrawer::_team);
}

void NameDrawer::OnCreate() {
    // IHealth is an interface, so the reference is kept to the component behind it, and Health
    // casts back on each call. That gives null once the component is gone.
    _healthScript = dynamic_cast<Component*>(Find<Trivex::IHealth>());
}

Trivex::IHealth* NameDrawer::Health() const {
    return _healthScript ? dynamic_cast<Trivex::IHealth*>(_healthScript.Get()) : nullptr;
}

void NameDrawer::OnEnable() {
    if (_content) _content->SetActive(true);
}

void NameDrawer::OnDisable() {
    _lastHitTime = -100;
    if (_content) _content->SetActive(false);
}

void NameDrawer::SetName(const std::string& name, Team team) {
    _team = team;
    SetName(name);
}

// Both texts get the name, so OnFrame can switch groups without writing it again. The team stays
// as it was.
void NameDrawer::SetName(const std::string& name) {
    _playerName = name;
    if (_friendlyNameText) _friendlyNameText->SetText(name);
    if (_enemyNameText) _enemyNameText->SetText(name);
}

void NameDrawer::SetCountryCode(const std::string& code) {
    _countryCode = code;
    if (code.empty() || !_countrySprite) return;

    // A code without a flag leaves the sprite shown before, though CountryCode already returns the
    // new code.
    if (Sprite* flag = Flags::Get(code)) _countrySprite->SetSprite(flag);
}

bool NameDrawer::IsFriendly() const {
    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    // The teams are simply compared, so a plate still at Team::None is friendly if the local team
    // is None too.
    return match && _team == match->LocalPlayerTeam;
}

float NameDrawer::CameraAngle() const {
    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    const Camera* camera = match ? match->CameraRendered() : nullptr;
    if (!camera) return 0;

    const Object& eye = camera->Owner();
    return Math::Angle(eye.Forward(), Owner().Position() - eye.Position());
}

void NameDrawer::ShowGroups(bool friendly, bool enemy) const {
    if (_friendlyGroup) _friendlyGroup->SetActive(friendly);
    if (_enemyGroup) _enemyGroup->SetActive(enemy);
}

void NameDrawer::OnFrame() {
    const GameManagerMultiPlayer* match = GameManagerMultiPlayer::Instance();
    if (!match || !match->CameraRendered() || isFinish) return ShowGroups(false, false);

    const bool friendly = IsFriendly();
    ShowGroups(friendly, !friendly);
    if (friendly && _friendlyNameText) {
        const MultiPlayerGameData& data = *MultiPlayerGameData::Instance();
        // Only the text is switched off, not its group. With a NameHideAngle of 20, a teammate 25
        // degrees off the view's centre loses the name and one at 15 keeps it.
        _friendlyNameText->SetEnabled(!data.AutoHideNameByAngle || std::abs(CameraAngle()) < data.NameHideAngle);
    }

    if (_health) _health->SetActive(true);
    const Trivex::IHealth* health = Health();
    // A maximum of 0 would divide by zero, so the bar then keeps its last amount. Otherwise 35 of
    // 140 gives 0.25.
    if (_healthBar && health && health->GetMaxHealth() != 0) {
        _healthBar->SetFillAmount(static_cast<float>(health->GetHealth()) / static_cast<float>(health->GetMaxHealth()));
    }
}
