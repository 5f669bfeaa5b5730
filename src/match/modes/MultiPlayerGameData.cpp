/*
 * Gives access to the team match's tuning asset and turns its team settings into colours, names
 * and text. The asset is looked up once and shared; when enabled, it numbers the bot templates by
 * their places, the same numbers that `GetBot` takes. The `Extensions` functions read the asset
 * through `Instance`.
 */
#include "match/modes/MultiPlayerGameData.h"

#include "engine/content/Content.h"
#include "engine/scene/Object.h"
#include "framework/core/utilities/Collections.h"
#include "match/bots/AIAgent.h"
#include "progression/items/CharacterData.h"

using namespace Engine;
using namespace QMFramework;

namespace {

std::string HexDigits(const Color& color) {
    // Clamping keeps each channel to two digits: 0.2 becomes 51 and prints as 33, while an
    // unclamped 2 would be 510 and print as 1FE.
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace

REGISTER_TYPE(MultiPlayerGameData);

void MultiPlayerGameData::Describe(Type<MultiPlayerGameData>& type) {
    using Data = MultiPlayerGameData;
    type.Field("Characters", &Data::Characters)
        .Field("BotsTeam1", &Data::BotsTeam1)
        .Field("BotsTeam2", &Data::BotsTeam2)
        .Field("PlayerRandomNamePrefix", &Data::PlayerRandomNamePrefix)
        .Field("PlayerRespawnTime", &Data::PlayerRespawnTime)
        .Field("PlayerSpawnProtectTime", &Data::PlayerSpawnProtectTime)
        .Field("PlayerDamageFactorByWin", &Data::PlayerDamageFactorByWin)
        .Field("PlayerProtectBlinkColorFrom", &Data::PlayerProtectBlinkColorFrom)
        .Field("PlayerProtectBlinkColorTo", &Data::PlayerProtectBlinkColorTo)
        .Field("AutoHideNameByAngle", &Data::AutoHideNameByAngle)
        .Field("NameHideAngle", &Data::NameHideAngle)
        .Field("KillCamPrefab", &Data::KillCamPrefab)
        .Field("killCameraType", &Data::killCameraType)
        .Field("HighlightColor", &Data::HighlightColor)
        .Field("Team1Name", &Data::Team1Name)
        .Field("Team2Name", &Data::Team2Name)
        .Field("Team1Color", &Data::Team1Color)
        .Field("Team2Color", &Data::Team2Color)
        .Field("AllScenes", &Data::AllScenes)
        .Field("BattleRewards", &Data::BattleRewards);
}

Ref<MultiPlayerGameData> MultiPlayerGameData::Instance() {
    static Ref<MultiPlayerGameData> instance;
    // A failed lookup is not remembered, so the next call tries again.
    if (!instance) instance = Content::Find<MultiPlayerGameData>("MultiPlayerGameData");
    return instance;
}

void MultiPlayerGameData::OnEnable() {
    for (const auto* bots : {&BotsTeam1, &BotsTeam2}) {
        for (int id = 0; Object * bot : *bots) {
            if (auto* agent = bot ? bot->Find<AIAgent>() : nullptr) agent->Id = id;
            // An empty slot uses up an id too, which keeps ids equal to places: in a list of bot,
            // null, bot, the last gets 2. A template listed more than once keeps the id of its
            // last place.
            ++id;
        }
    }
}

Object* MultiPlayerGameData::GetBot(Team team, int id) const {
    // `All` is refused as well as `None`, since the choice below would otherwise treat it as
    // `Team2`.
    if (team != Team::Team1 && team != Team::Team2) return nullptr;

    const std::vector<Ref<Object>>& bots = team == Team::Team1 ? BotsTeam1 : BotsTeam2;
    // Has to come before the range check, which would turn the -1 of `AnyBot` into null.
    if (id == AnyBot) return ArrayExtension::Sample(bots);
    return id >= 0 && id < std::ssize(bots) ? bots[id].Get() : nullptr;
}

std::string MultiPlayerGameData::GetPlayerRandomName() const {
    // Starting at 10'000 gives the number at least five digits. Two draws can still match, so
    // uniqueness is up to the caller.
    return PlayerRandomNamePrefix + std::to_string(Random::Range(10'000, 1'000'000));
}

std::string MultiPlayerGameData::HighlightColorRGB() const {
    return HexDigits(HighlightColor);
}

Color Extensions::GetColor(Team team, float alpha) {
    Color color = Colors::White;
    // The asset is read just for the two playing sides, so `None` and `All` get their white
    // without it.
    if (team == Team::Team1) color = MultiPlayerGameData::Instance()->Team1Color;
    if (team == Team::Team2) color = MultiPlayerGameData::Instance()->Team2Color;
    return alpha > 0 ? color.WithAlpha(alpha) : color;
}

std::string Extensions::GetName(Team team) {
    if (team == Team::Team1) return MultiPlayerGameData::Instance()->Team1Name;
    if (team == Team::Team2) return MultiPlayerGameData::Instance()->Team2Name;
    return EnumName(team);
}

std::string Extensions::GetHtmlRGBColor(Team team, float alpha) {
    return HexDigits(GetColor(team, alpha));
}
