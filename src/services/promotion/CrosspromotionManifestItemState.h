#pragma once

#include <filesystem>
#include <map>

#include "engine/render/Texture.h"
#include "services/promotion/CrosspromotionManifest.h"

enum class CrosspromotionResType { None, Icon, Promotion };

/// A promoted app with the pictures that have arrived for it. Whoever shows one of them holds on to this.
class CrosspromotionManifestItemState {
public:
    using ResType = CrosspromotionResType;

    explicit CrosspromotionManifestItemState(CrosspromotionManifestItem item) : _item(std::move(item)) {}

    const CrosspromotionManifestItem& Item() const { return _item; }
    const std::string& Id() const { return _item.bundleId; }
    /// Whether it names an app other than this game.
    bool IsVaild() const;
    bool NotInstalled() const;
    bool CanPromotionPromo() const { return _item.CanPromotionPromo(); }

    // Null until loaded.
    Engine::Texture* Icon() const { return Find(ResType::Icon); }
    Engine::Texture* Promotion() const { return Find(ResType::Promotion); }
    bool Cached(ResType type) const { return Find(type) != nullptr; }
    bool ReadyIcon() const { return Cached(ResType::Icon); }
    bool ReadyPromotion() const { return Cached(ResType::Promotion); }

    /// Shares a picture that ships with the game.
    void Store(ResType type, Engine::Texture& asset) { _resources[type] = {&asset}; }
    void Store(ResType type, std::unique_ptr<Engine::Texture> loaded);

    // Where a picture may be: below textures/, in the cache, on the web. Empty for a place that it cannot be in.
    std::filesystem::path GetContentFilePath(ResType type) const;
    std::filesystem::path GetPersistentFilePath(ResType type) const;
    std::string GetTextureUrl(ResType type) const;

private:
    struct Resource {
        Engine::Ref<Engine::Texture> texture;
        std::unique_ptr<Engine::Texture> owned;
    };

    Engine::Texture* Find(ResType type) const;

    CrosspromotionManifestItem _item;
    std::map<ResType, Resource> _resources;
};
