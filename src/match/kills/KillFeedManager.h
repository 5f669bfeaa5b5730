#pragma once

#include "framework/core/Singleton.h"
#include "match/kills/KillFeed.h"
#include "match/room/PropertyTable.h"

/// Turns each kill and each join of a team match into a line at the top of the feed.
class KillFeedManager : public QMFramework::Singleton<KillFeedManager> {
public:
    static void Describe(Engine::Type<KillFeedManager>& type);

    void SendKillMessageEvent(const std::string& killer, const std::string& killed, Trivex::WeaponID* gunId,
                              Team killerTeam, Team killedTeam, bool byHeadshot, const std::string& killerCountryCode,
                              const std::string& killedCountryCode);
    /// `message` is a text key, such as "kf_msg_join".
    void SendTeamHighlightMessageEvent(const std::string& killer, const std::string& killerCountryCode,
                                       const std::string& message, Team team);

    /// Shows a message of a kind that the feed knows; any other shows nothing.
    void OnMessageReceive(const PropertyTable& data);
    void ReceiveWeaponKillEvent(const PropertyTable& data);
    void ReceiveTeamHightlightEvent(const PropertyTable& data);
    /// The new line goes on top.
    void SetKillFeed(const KillFeed& feed);

private:
    Engine::Ref<Engine::Object> _killFeedPrefab, _root;
};
