/*
 * Turns ad events into short codes and sends them to `QMA` with text parameters. Each `LogAdEvent`
 * overload fixes the ad type, looks up the codes of event and provider, and hands them to
 * `LogEvent`, which puts the event together. Nothing is kept between calls.
 */
#include "services/ads/AdsAnalytics.h"

#include "engine/core/Strings.h"
#include "services/analytics/QMA.h"

using namespace Engine;

namespace AdsAnalytics {
namespace {

constexpr const char* Unknown = "u";

/// `codes` are in the order of the enumeration's members.
template <class AdEvent>
std::string CodeOf(AdEvent event, std::initializer_list<const char*> codes) {
    // An index past the end of the list gives "u"; the five banner codes cover indexes 0 to 4.
    const auto index = static_cast<std::size_t>(event);
    return index < codes.size() ? codes.begin()[index] : Unknown;
}

}  // namespace

void LogAdEvent(InterstitialEvent event, std::string_view provider, const std::string& placement) {
    LogEvent(EventCode(event), "interstitial", ProviderCode(provider), placement);
}

void LogAdEvent(VideoEvent event, std::string_view provider, const std::string& placement) {
    LogEvent(EventCode(event), "rewardedVideo", ProviderCode(provider), placement);
}

void LogAdEvent(BannerEvent event, std::string_view provider, const std::string& placement) {
    LogEvent(EventCode(event), "banner", ProviderCode(provider), placement);
}

void LogEvent(const std::string& eventId, const std::string& type, const std::string& provider,
              const std::string& placement) {
    AnalyticsParameters parameters{{"provider", provider}, {"type", type}};
    // An empty placement is left out rather than sent as empty text.
    if (!placement.empty()) parameters.emplace_back("placement", placement);
    QMA::Log("ads_" + eventId, parameters);
}

std::string ProviderCode(std::string_view provider) {
    // The name is lowered first, so a key in the settings must be in lower case to be found.
    const Json* code = Content::Table("settings")["adNetworkCodes"].Find(Strings::ToLower(provider));
    return code ? code->AsString() : "any";
}

std::string EventCode(InterstitialEvent event) {
    return CodeOf(event, {"req", "view", "fail", "click", "close", "cache", "nview", "tryshow", "show", "nofill"});
}

std::string EventCode(VideoEvent event) {
    // `Skipped`, at index 8, has no code, but its slot must be filled to keep `TryShow`, at index
    // 9, on "tryshow".
    return CodeOf(event, {"req", "cache", "fail", "start", "cview", "nview", "click", "close", Unknown, "tryshow"});
}

std::string EventCode(BannerEvent event) {
    return CodeOf(event, {"req", "cview", "fail", "click", "cache"});
}

}  // namespace AdsAnalytics
