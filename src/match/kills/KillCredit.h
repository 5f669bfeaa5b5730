#pragma once

#include <string>

class AIAgent;
struct DamageData;

/// Who is credited with a death in a team round, and what the round then shows and counts: the kill feed's line, the
/// killer's kill, the team's point and, for the local player's own kills, the kill event that the streaks and the
/// quests hear. A blow that names nobody, such as a blast or a fall, earns nothing and shows no line.
namespace KillCredit {

/// A bot fell to a shot, which names its shooter. The local player's kill counts in the player's properties, shows in
/// the feed, scores the team's point and is then raised as the local kill; another bot's kill counts for that bot and
/// its team, and then shows in the feed. A shot from a real player who is not the local one earns nothing.
void BotKilled(const DamageData& shot, const AIAgent& victim);

/// The local player fell. The feed names the killer, if the blow had one, and then the killing bot is credited.
void LocalPlayerKilled(const DamageData& blow, const std::string& playerName);

}  // namespace KillCredit
