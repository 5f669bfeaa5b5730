/*
 * Turns the text of a manifest into a list of promoted apps. CreateManifest picks the Android
 * section and builds one item per object in its list; the item's constructor copies the texts and
 * derives the bundle id and the file names from them. What fails a check is left empty rather than
 * thrown, so one bad entry does not cost the others.
 */
#include "services/promotion/CrosspromotionManifest.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/core/JsonHelper.h"
#include "platform/Disk.h"
#include "services/promotion/PackageManager.h"

using namespace Engine;

namespace {

constexpr std::string_view PictureExtensions[] = {".png", ".jpg", ".jpeg"};

// Numbers are accepted where a text is expected: a version written as 3 or as "3" gives "3" either
// way.
std::string TextOf(const Json& value) {
    return value.IsString() || value.IsNull() ? value.AsString() : value.Dump();
}

/// The last step of an address, if that is a plain name with a picture's extension. Only such a file is kept in the
/// promotions' cache.
std::string FileNameIn(const std::string& address) {
    // A missing address is ordinary, so it passes without the warning below.
    if (address.empty()) return {};

    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole address is the
    // name. From "a/b/Icon.PNG" comes "Icon.PNG" with the extension ".png"; "Icon.png?v=2" is
    // refused, as its extension is ".png?v=2".
    const std::string name = address.substr(address.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : Strings::ToLower(name.substr(dot));
    if (dot != std::string::npos && Platform::Disk::IsPlainName(std::string_view(name).substr(0, dot)) &&
        std::ranges::count(PictureExtensions, extension) > 0)
        return name;

    Log::Warning("The promotion's picture {:?} is no plain name of a PNG or JPEG file, and is left out", name);
    return {};
}

/// The first value of a web address's query. Anything but a web address is the id itself.
std::string BundleIdIn(const std::string& storeUrl) {
    if (!storeUrl.starts_with("http")) return storeUrl;

    const std::size_t equals = storeUrl.find('=');
    if (equals == std::string::npos) return {};

    // With "?id=a.b&hl=en" the rest is "a.b&hl=en" and the result "a.b"; without an ampersand the
    // whole rest is taken.
    const std::string rest = storeUrl.substr(equals + 1);
    return rest.substr(0, rest.find('&'));
}

}  // namespace

// The file names are worked out from the address members, which must therefore stay declared
// before them. An entry without an icon address gets no promotion picture either.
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
    // The check comes after the fallback, so it covers an id from the store address as well.
    if (bundleId.empty()) bundleId = BundleIdIn(storeUrl);
    if (!PackageManager::IsBundleId(bundleId)) bundleId.clear();
}

std::optional<CrosspromotionManifest> CrosspromotionManifest::CreateManifest(std::string_view text) {
    const Json document = QMFramework::JsonHelper::ObjectFromJson(text);
    const Json& root = document["Android"];
    if (!root.IsObject()) return std::nullopt;

    // A missing or unreadable version becomes 0, which IsValid refuses.
    CrosspromotionManifest manifest{.version = Strings::ParseInt(TextOf(root["version"])).value_or(0)};
    for (const Json& entry : root["itemlist"].Items()) {
        if (entry.IsObject()) manifest.items.emplace_back(entry);
    }
    return manifest;
}
