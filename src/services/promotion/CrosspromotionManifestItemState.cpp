/*
 * Answers for one promoted app whether it may be shown, where its pictures lie and which have
 * arrived. The paths and the address come out empty for an app that fails IsVaild, so a caller has
 * to test for that before using them.
 */
#include "services/promotion/CrosspromotionManifestItemState.h"

#include "platform/Device.h"
#include "platform/Home.h"
#include "services/promotion/PackageManager.h"

using namespace Engine;
namespace fs = std::filesystem;

bool CrosspromotionManifestItemState::IsVaild() const {
    return !Id().empty() && Id() != Platform::Device::ApplicationId();
}

bool CrosspromotionManifestItemState::NotInstalled() const {
    return IsVaild() && !PackageManager::IsPackageInstalled(Id());
}

// The braces are evaluated from left to right, so the pointer is read before ownership moves.
// Storing the same type again destroys a picture owned from before.
void CrosspromotionManifestItemState::Store(ResType type, std::unique_ptr<Texture> loaded) {
    _resources[type] = {loaded.get(), std::move(loaded)};
}

// An icon "x.png" of the app "a.b" gives "Crosspromotion/a.b/x.png".
fs::path CrosspromotionManifestItemState::GetContentFilePath(ResType type) const {
    const std::string& fileName = type == ResType::Icon ? _item.iconFileName : _item.promotionImageFileName;
    if (!IsVaild() || type == ResType::None || fileName.empty()) return {};
    return fs::path("Crosspromotion") / Id() / fileName;
}

fs::path CrosspromotionManifestItemState::GetPersistentFilePath(ResType type) const {
    // The cache has a folder to itself, since "savegame.bin" is a well-formed bundle id too.
    const fs::path file = GetContentFilePath(type);
    // An empty path stays empty; joined to the data folder it would name the folder itself.
    return file.empty() ? file : Platform::Home::DataFolder() / file;
}

std::string CrosspromotionManifestItemState::GetTextureUrl(ResType type) const {
    if (!IsVaild() || type == ResType::None) return {};
    return type == ResType::Icon ? _item.iconUrl : _item.promotionImageUrl;
}

Texture* CrosspromotionManifestItemState::Find(ResType type) const {
    const auto found = _resources.find(type);
    return found != _resources.end() ? found->second.texture.Get() : nullptr;
}
