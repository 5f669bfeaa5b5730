#include "services/promotion/CrosspromotionManifest.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "framework/core/JsonHelper.h"
#include "services/promotion/PackageManager.h"

using namespace Engine;

namespace {

constexpr std::size_t LongestFileName = 200;

std::string TextOf(const Json& value) {
    return value.IsString() || value.IsNull() ? value.AsString() : value.Dump();
}

/// The last step of an address, if that is a plain name.
std::string FileNameIn(const std::string& address) {
    const auto isOdd = [](unsigned char letter) { return letter < ' ' || letter == '\\'; };
    const std::string name = address.substr(address.rfind('/') + 1);
    const bool isPlain = !name.starts_with('.') && name.size() <= LongestFileName && std::ranges::none_of(name, isOdd);
    return isPlain ? name : "";
}

/// The first value of a web address's query. Anything but a web address is the id itself.
std::string BundleIdIn(const std::string& storeUrl) {
    if (!storeUrl.starts_with("http")) return storeUrl;

    const std::size_t equals = storeUrl.find('=');
    if (equals == std::string::npos) return {};

    const std::string rest = storeUrl.substr(equals + 1);
    return rest.substr(0, rest.find('&'));
}

}  // namespace

CrosspromotionManifestItem::CrosspromotionManifestItem(const Json& entry)
    : bundleId(TextOf(entry["bundleid"])),
      iconText(TextOf(entry["icontext"])),
      iconUrl(TextOf(entry["iconurl"])),
      lang(TextOf(entry["lang"])),
      name(TextOf(entry["name"])),
      platform(TextOf(entry["platform"])),
      promotionImageUrl(TextOf(entry["promotionimageurl"])),
      promotionText(TextOf(entry["promotiontext"])),
      storeUrl(TextOf(entry["url"])),
      iconFileName(FileNameIn(iconUrl)),
      promotionImageFileName(iconUrl.empty() ? "" : FileNameIn(promotionImageUrl)) {
    if (bundleId.empty()) bundleId = BundleIdIn(storeUrl);
    if (!PackageManager::IsBundleId(bundleId)) bundleId.clear();
}

std::optional<CrosspromotionManifest> CrosspromotionManifest::CreateManifest(std::string_view text) {
    const Json document = QMFramework::JsonHelper::ObjectFromJson(text);
    const Json& root = document["Android"];
    if (!root.IsObject()) return std::nullopt;

    CrosspromotionManifest manifest{.version = Strings::ParseInt(TextOf(root["version"])).value_or(0)};
    for (const Json& entry : root["itemlist"].Items()) {
        if (entry.IsObject()) manifest.items.emplace_back(entry);
    }
    return manifest;
}
