#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Curve.h"
#include "match/modes/BattleRewards.h"
#include "match/modes/SceneInfo.h"
#include "match/modes/Team.h"

class CharacterData;

enum class KillCameraType { OrbitTarget, ObserveDeath };

/// Everything that can be tuned about a team match: its maps, teams, bots, timings and rewards.
class MultiPlayerGameData : public Engine::Asset {
public:
    static constexpr int AnyBot = -1;

    static void Describe(Engine::Type<MultiPlayerGameData>& type);

    /// None when the asset is missing.
    static Engine::Ref<MultiPlayerGameData> Instance();

    /// The first of `Characters`, or null.
    CharacterData* DefaultCharacter() const { return Characters.empty() ? nullptr : Characters.front().Get(); }
    /// The template with this id, which is its place in the team's list, or a random one for `AnyBot`. May be null.
    Engine::Object* GetBot(Team team, int id) const;
    /// A name for a bot or a new profile.
    std::string GetPlayerRandomName() const;
    /// "RRGGBB".
    std::string HighlightColorRGB() const;

    std::vector<Engine::Ref<CharacterData>> Characters;
    std::vector<Engine::Ref<Engine::Object>> BotsTeam1, BotsTeam2;
    std::string PlayerRandomNamePrefix = "player";
    float PlayerRespawnTime = 5;            ///< Seconds.
    int PlayerSpawnProtectTime = 5;         ///< Seconds.
    Engine::Curve PlayerDamageFactorByWin;  ///< Over the matches that the player has won.
    Engine::Color PlayerProtectBlinkColorFrom = Engine::Colors::White;
    Engine::Color PlayerProtectBlinkColorTo = Engine::Colors::White;
    bool AutoHideNameByAngle = true;
    float NameHideAngle = 5;  ///< Degrees from the centre of the view within which a friend's name shows.
    Engine::Ref<Engine::Object> KillCamPrefab;
    KillCameraType killCameraType = KillCameraType::OrbitTarget;
    Engine::Color HighlightColor;  ///< The local player's name in the kill feed.
    std::string Team1Name, Team2Name;
    Engine::Color Team1Color, Team2Color;
    std::vector<SceneInfo> AllScenes;  ///< The team maps, in the order in which a newcomer meets them.
    ::BattleRewards BattleRewards;

private:
    /// Tells each bot template its id.
    void OnEnable() override;
};

/// How a team is shown.
namespace Extensions {

/// White for what is no team. An alpha above 0 replaces the colour's own.
Engine::Color GetColor(Team team, float alpha = 0);
std::string GetName(Team team);
/// "RRGGBB".
std::string GetHtmlRGBColor(Team team, float alpha = 0);

}  // namespace Extensions
