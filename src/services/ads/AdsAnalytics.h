#pragma once

#include <string>

/// Reports what becomes of ads, as the analytics events "ads_" + a code.
namespace AdsAnalytics {

enum class InterstitialEvent { Request, View, Fail, Click, Close, Cache, NotView, TryShow, Show, NoFill };
enum class VideoEvent { Request, Cache, Fail, Start, View, NotView, Click, Close, Skipped, TryShow };
enum class BannerEvent { Request, View, Fail, Click, Cache };

void LogAdEvent(InterstitialEvent event, std::string_view provider, const std::string& placement = {});
void LogAdEvent(VideoEvent event, std::string_view provider, const std::string& placement = {});
void LogAdEvent(BannerEvent event, std::string_view provider, const std::string& placement = {});
/// Takes the codes of the event and the provider.
void LogEvent(const std::string& eventId, const std::string& type, const std::string& provider,
              const std::string& placement);

/// The two letters that the setting "adNetworkCodes" has for this network, or "any".
std::string ProviderCode(std::string_view provider);
// "u" for an event that has no code.
std::string EventCode(InterstitialEvent event);
std::string EventCode(VideoEvent event);
std::string EventCode(BannerEvent event);

}  // namespace AdsAnalytics
