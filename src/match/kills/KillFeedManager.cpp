/*
 * Turns kills and team highlights into lines under the feed's root. The two Send methods pack
 * their arguments into a property table, OnMessageReceive picks a reader by the table's message
 * type, and the reader unpacks the table into a KillFeed for SetKillFeed to show. Sender and
 * reader meet only through the table, so a value has to be written and read under the same key and
 * as the same type.
 */
#include "match/kills/KillFeedManager.h"

#include "player/inventory/WeaponID.h"
#include "screens/hud/UIKillFeedItem.h"

using namespace Engine;
using Trivex::WeaponID;
namespace Keys = PropertiesKeys;

REGISTER_TYPE(KillFeedManager);

namespace {

// With no fallback given, T's own empty value is passed: an empty string, false or a null Ref.
template <class T>
T Read(const PropertyTable& data, const char* key, T fallback = {}) {
    return Extensions::GetKeyValue<T>(data, key, std::move(fallback));
}

}  // namespace

void KillFeedManager::Describe(Type<KillFeedManager>& type) {
    type.Field("killFeedPrefab", &KillFeedManager::_killFeedPrefab).Field("root", &KillFeedManager::_root);
}

void KillFeedManager::SendKillMessageEvent(const std::string& killer, const std::string& killed, WeaponID* gunId,
                                           Team killerTeam, Team killedTeam, bool byHeadshot,
                                           const std::string& killerCountryCode, const std::string& killedCountryCode) {
    // The raw weapon pointer goes in as a Ref because ReceiveWeaponKillEvent asks for that type; a
    // null pointer makes a null Ref, which stands for a kill without a weapon.
    OnMessageReceive({{Keys::KFKiller, killer},
                      {Keys::KFKilled, killed},
                      {Keys::KFGunID, Ref<WeaponID>(gunId)},
                      {Keys::KFKillerTeam, killerTeam},
                      {Keys::KFKilledTeam, killedTeam},
                      {Keys::KFHeadshot, byHeadshot},
                      {Keys::KFMessageType, KillFeedMessageType::WeaponKillEvent},
                      {Keys::KFKillerCountryCode, killerCountryCode},
                      {Keys::KFKilledCountryCode, killedCountryCode}});
}

void KillFeedManager::SendTeamHighlightMessageEvent(const std::string& killer, const std::string& killerCountryCode,
                                                    const std::string& message, Team team) {
    // No killed name, weapon or head shot is packed, and the reader for highlights asks for none
    // of them.
    OnMessageReceive({{Keys::KFKiller, killer},
                      {Keys::KFMessage, message},
                      {Keys::KFKillerTeam, team},
                      {Keys::KFKillerCountryCode, killerCountryCode},
                      {Keys::KFMessageType, KillFeedMessageType::TeamHighlightMessage}});
}

void KillFeedManager::OnMessageReceive(const PropertyTable& data) {
    const auto type = Extensions::GetKeyValue<KillFeedMessageType>(data, Keys::KFMessageType);
    // Message and KillAssistEvent match neither test, so a table of either type is dropped without
    // a log entry.
    if (type == KillFeedMessageType::TeamHighlightMessage) ReceiveTeamHightlightEvent(data);
    if (type == KillFeedMessageType::WeaponKillEvent) ReceiveWeaponKillEvent(data);
}

void KillFeedManager::ReceiveWeaponKillEvent(const PropertyTable& data) {
    // Designated initialisers must follow the order in which KillFeed declares its members, so
    // reordering that struct breaks the build here. Assistor, Message, the colours and TimeToShow
    // keep their defaults.
    SetKillFeed({.Killer = Read<std::string>(data, Keys::KFKiller),
                 .KillerCountryCode = Read<std::string>(data, Keys::KFKillerCountryCode),
                 .Killed = Read<std::string>(data, Keys::KFKilled),
                 .KilledCountryCode = Read<std::string>(data, Keys::KFKilledCountryCode),
                 .HeadShot = Read<bool>(data, Keys::KFHeadshot),
                 .GunID = Read<Ref<WeaponID>>(data, Keys::KFGunID),
                 .KillerTeam = Read<Team>(data, Keys::KFKillerTeam),
                 .KilledTeam = Read<Team>(data, Keys::KFKilledTeam),
                 .messageType = KillFeedMessageType::WeaponKillEvent});
}

void KillFeedManager::ReceiveTeamHightlightEvent(const PropertyTable& data) {
    // KilledTeam stays Team::None and GunID null, as a highlight has no victim.
    SetKillFeed({.Killer = Read<std::string>(data, Keys::KFKiller),
                 .KillerCountryCode = Read<std::string>(data, Keys::KFKillerCountryCode),
                 .Message = Read<std::string>(data, Keys::KFMessage),
                 .KillerTeam = Read<Team>(data, Keys::KFKillerTeam),
                 .messageType = KillFeedMessageType::TeamHighlightMessage});
}

void KillFeedManager::SetKillFeed(const KillFeed& feed) {
    // Without a prefab or a root there is nothing to copy or nowhere to put it, so the message is
    // logged and lost rather than kept for later.
    if (!_killFeedPrefab || !_root) return Log::Warning("The kill feed has no line to show");

    Object& line = Instantiate(*_killFeedPrefab, _root.Get());
    line.SetActive(true);
    if (auto* item = line.Find<UIKillFeedItem>()) item->Setup(feed);
    // Index 0 puts the newest first: after kills A, B and C in an empty root, the children stand
    // as C, B, A.
    line.SetSiblingIndex(0);
}
