#pragma once

#include <optional>

#include "engine/core/Json.h"

/// One promoted app. A manifest comes from outside, so a bundle id or file name that could lead a path or a link
/// astray is left empty.
struct CrosspromotionManifestItem {
    explicit CrosspromotionManifestItem(const Engine::Json& entry);

    bool CanPromotionPromo() const { return !promotionImageFileName.empty(); }

    std::string bundleId, iconText, iconUrl, lang, name, platform, promotionImageUrl, promotionText, storeUrl;
    std::string iconFileName, promotionImageFileName;  ///< The last steps of the addresses.
};

/// The apps to promote, in the order they are shown.
struct CrosspromotionManifest {
    /// Nothing for a text that is no manifest at all.
    static std::optional<CrosspromotionManifest> CreateManifest(std::string_view text);

    bool IsValid() const { return version > 0 && !items.empty(); }

    int version = 0;
    std::vector<CrosspromotionManifestItem> items;
};
