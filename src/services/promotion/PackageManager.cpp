/*
 * Checks app ids, looks them up among the installed apps and opens apps or store pages through the
 * platform's provider. OpenApp falls back on OpenUrl, which in turn opens nothing for an id that
 * IsBundleId refuses.
 */
#include "services/promotion/PackageManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Packages.h"

using namespace Engine;
using Platform::Packages;

namespace PackageManager {

const std::vector<std::string>& InstalledBundles() {
    static const std::vector<std::string> bundles = Packages::Provider().Installed();
    return bundles;
}

bool IsPackageInstalled(std::string_view id) {
    return std::ranges::count(InstalledBundles(), id) > 0;
}

bool IsBundleId(std::string_view id) {
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.";
    constexpr std::size_t LongestId = 255;
    // The added dots turn each empty run into a double dot: "" becomes "..", ".a" becomes "..a."
    // and "a..b" keeps its own.
    const bool hasEmptyRun = fmt::format(".{}.", id).find("..") != std::string::npos;
    return !hasEmptyRun && id.size() <= LongestId && id.find_first_not_of(Letters) == std::string_view::npos;
}

void OpenUrl(const std::string& id, const std::string& medium) {
    if (!IsBundleId(id)) return;

    // %3D and %26 are an escaped equals sign and ampersand, which keep the whole referrer a single
    // value of the link. This game's id serves as both source and campaign.
    Packages::Provider().OpenDetails(
        fmt::format("?id={0}&referrer=utm_source%3D{1}%26utm_medium%3D{2}%26utm_campaign%3D{1}", id,
                    Platform::Device::ApplicationId(), medium));
}

bool OpenDevPage(const std::string& devId) {
    try {
        return Packages::Provider().OpenDeveloperPage(devId);
    } catch (const std::exception& failure) {
        // A failure becomes false, on which UIMoreGame opens a web page instead.
        Log::Info("OpenDevPage:{}", failure.what());
        return false;
    }
}

void OpenApp(const std::string& id) {
    try {
        Packages::Provider().Launch(id);
    } catch (const std::exception& failure) {
        Log::Info("Open app exception:{}", failure.what());
        OpenUrl(id, "icon");
    }
}

}  // namespace PackageManager
