/*
 * Turns a kill-feed entry into one line of rich text, shows it for a while, fades it out and
 * destroys its object. `Setup` picks the sentence by message type, and the static builders
 * assemble a pattern from the constants below, leaving out flags and icons that the entry lacks.
 * Names and other values enter as format arguments, and `Hide` then runs the rest of the line's
 * life.
 */
#include "screens/hud/UIKillFeedItem.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/UIGroup.h"
#include "engine/canvas/text/RichText.h"
#include "engine/content/Localization.h"
#include "engine/core/Format.h"
#include "match/kills/KillFeed.h"
#include "match/modes/MultiPlayerGameData.h"
#include "match/room/QMNetwork.h"
#include "player/inventory/WeaponID.h"

using namespace Engine;

REGISTER_TYPE(UIKillFeedItem);

namespace {

// The placeholder numbers are shared by the pieces of a kill sentence, so a piece can be dropped
// without renumbering the rest; the arguments in `OnKillMessage` must keep this order.
constexpr std::string_view KillerFlag = "<sprite=\"EmojiFlags\" name=\"{5}\"> ";
constexpr std::string_view KillerName = "<color=#{0}>{1}</color>";
constexpr std::string_view WeaponIcon = "<sprite=\"EmojiWeapons\" index={2}>";
constexpr std::string_view HeadshotIcon = "<sprite=\"EmojiWeapons\" index=0>";
constexpr std::string_view KilledFlag = " <sprite=\"EmojiFlags\" name=\"{6}\"> ";
constexpr std::string_view KilledName = "<color=#{3}>{4}</color>";
// Here {2} is the message text, and {3} and {4} are the team's colour and name; {5} is still the
// flag, so `KillerFlag` can be put in front.
constexpr std::string_view TeamLine = "<color=#{0}>{1}</color> {2} <color=#{3}>{4}</color>";

/// A flag's name in lower case, or empty when it is none or could leave its tag.
std::string FlagName(std::string_view countryCode) {
    std::string name;
    for (const char c : countryCode) {
        const bool safe = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        // One bad character rejects the whole code: "US" gives "us", but a code with a quote or a
        // space gives an empty name and so no flag.
        if (!safe) return {};
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

/// A weapon's icon index, or empty when it has none that can stand in a tag.
std::string IconIndex(const Trivex::WeaponID* gun) {
    if (!gun || gun->EmojiIndex().empty()) return {};
    // Digits only, because the index stands unquoted in the tag: "12" passes and "1a" gives no
    // icon.
    return std::ranges::all_of(gun->EmojiIndex(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })
               ? gun->EmojiIndex()
               : std::string();
}

std::string NameColor(const std::string& name, Team team) {
    return UIKillFeedItem::IsLocalPlayerName(name) ? MultiPlayerGameData::Instance()->HighlightColorRGB()
                                                   : Extensions::GetHtmlRGBColor(team);
}

}  // namespace

void UIKillFeedItem::Describe(Type<UIKillFeedItem>& type) {
    type.Field("txtMessage", &UIKillFeedItem::_txtMessage)
        .Field("canvasGroup", &UIKillFeedItem::_canvasGroup)
        .Field("showTime", &UIKillFeedItem::_showTime);
}

bool UIKillFeedItem::IsLocalPlayerName(std::string_view name) {
    return name == QMNetwork::NickName();
}

void UIKillFeedItem::Setup(const KillFeed& feed) {
    if (feed.messageType == KillFeedMessageType::TeamHighlightMessage)
        _txtMessage->SetText(OnTeamHighlightMessage(feed));
    if (feed.messageType == KillFeedMessageType::WeaponKillEvent) _txtMessage->SetText(OnKillMessage(feed));
    Start(Hide(_showTime));
}

std::string UIKillFeedItem::OnKillMessage(const KillFeed& feed) {
    const std::string killerFlag = FlagName(feed.KillerCountryCode), killedFlag = FlagName(feed.KilledCountryCode);
    const std::string icon = IconIndex(feed.GunID.Get());

    // Built from constants only, so a brace in a player's name is not read as a placeholder. With
    // no flags, a weapon and a head shot, the order is killer, weapon icon, head-shot icon,
    // killed.
    std::string pattern;
    if (!killerFlag.empty()) pattern += KillerFlag;
    pattern += KillerName;
    if (!icon.empty()) pattern += WeaponIcon;
    if (feed.HeadShot) pattern += HeadshotIcon;
    if (!killedFlag.empty()) pattern += KilledFlag;
    // A kill without a weapon has nothing else to keep the names apart.
    if (icon.empty() && !feed.HeadShot && killedFlag.empty()) pattern += ' ';
    pattern += KilledName;

    return Format(pattern, NameColor(feed.Killer, feed.KillerTeam), RichText::Escape(feed.Killer), icon,
                  NameColor(feed.Killed, feed.KilledTeam), RichText::Escape(feed.Killed), killerFlag, killedFlag);
}

std::string UIKillFeedItem::OnTeamHighlightMessage(const KillFeed& feed) {
    const std::string flag = FlagName(feed.KillerCountryCode);
    // The constants go in as arguments, so this only joins them, and their own numbered
    // placeholders survive for the `Format` call below.
    const std::string pattern = flag.empty() ? std::string(TeamLine) : fmt::format("{}{}", KillerFlag, TeamLine);
    return Format(pattern, NameColor(feed.Killer, feed.KillerTeam), RichText::Escape(feed.Killer),
                  RichText::Escape(Localization::Text(feed.Message)), Extensions::GetHtmlRGBColor(feed.KillerTeam),
                  RichText::Escape(Extensions::GetName(feed.KillerTeam)), flag);
}

Sequence UIKillFeedItem::Hide(float delay) {
    co_await Seconds(delay);
    while (_canvasGroup->Alpha() > 0) {
        // Takes the frame's duration off the alpha, so a full alpha of 1 is gone after about one
        // second at any frame rate.
        _canvasGroup->SetAlpha(_canvasGroup->Alpha() - Time::Delta());
        co_await EndOfFrame();
    }
    Destroy(Owner());
}
