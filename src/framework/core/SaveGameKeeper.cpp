#include "framework/core/SaveGameKeeper.h"

#include "engine/content/Content.h"
#include "framework/core/KeychainAccess.h"
#include "framework/core/save/CustomPrefs.h"
#include "platform/Crypto.h"
#include "platform/Device.h"

using namespace Engine;
using namespace Platform;

namespace QMFramework {
namespace {

constexpr std::string_view DataVersionKey = "AppDataVersion";
constexpr std::string_view PrefsKey = "CustomPrefs";

}  // namespace

int SaveGameKeeper::DataVersion() {
    return KeyValueStore::GetInt(DataVersionKey);
}

void SaveGameKeeper::SetDataVersion(int version) {
    KeyValueStore::SetInt(DataVersionKey, version);
    KeyValueStore::Flush();
}

std::string SaveGameKeeper::DefaultSaveGameKey() {
    return Reader(Content::Table("settings"), "settings")["saveKey"].AsString();
}

std::optional<SaveDocument> SaveGameKeeper::GetDocumentFromPath(const std::filesystem::path& path) {
    // A passing read error must not cost the player their game, so a failure is tried once more.
    std::optional<SaveDocument> document = SaveDocument::Load(path, DefaultSaveGameKey());
    return document ? document : SaveDocument::Load(path, DefaultSaveGameKey());
}

void SaveGameKeeper::SetUserId(std::string id) {
    _userId = std::move(id);
    KeychainAccess::SetKeychainString(_userId);
}

std::string SaveGameKeeper::GetUniqueUserId() {
    const std::string deviceId = Device::UniqueId();
    return deviceId != "n/a" ? deviceId : Crypto::NewGuid();
}

bool SaveGameKeeper::Save() {
    return _loaded && CreateDocument().Save(SaveFilePath(), DefaultSaveGameKey());
}

void SaveGameKeeper::Save(SaveObject& root, SaveDocument& document) {
    root.Set(PrefsKey, CustomPrefs::Save());
    for (const auto& [key, component] : Saveables()) {
        if (!component) continue;

        try {
            _lastKnown.Set(key, component->Save(document));
        } catch (const std::exception& failure) {
            Log::Error("Cannot save {}: {}", key.text, failure.what());
        }
        root.Set(key, _lastKnown[key]);
    }
}

void SaveGameKeeper::Load(const SaveObject& root, SaveDocument& document) {
    CustomPrefs::Load(root[PrefsKey]);
    for (const auto& [key, component] : Saveables()) {
        if (!component || !root.Has(key)) continue;

        _lastKnown.Set(key, root[key]);
        try {
            component->Load(root[key], document);
        } catch (const std::exception& failure) {
            Log::Error("Cannot load {}: {}", key.text, failure.what());
        }
    }
}

void SaveGameKeeper::LoadUserId() {
    if (_userId.empty()) _userId = KeychainAccess::GetKeychainString();
    if (_userId.empty()) SetUserId(GetUniqueUserId());
}

void SaveGameKeeper::LoadGame() {
    if (std::optional<SaveDocument> document = GetDocumentFromPath(SaveFilePath())) {
        Load(document->Root, *document);
    } else {
        NewGame();
    }
    _loaded = true;
}

void SaveGameKeeper::SaveIfDirty() {
    if (!_dirty || !Save()) return;

    _dirty = false;
    SetDataVersion(Math::Saturate(DataVersion() + std::int64_t{1}));
}

SaveDocument SaveGameKeeper::CreateDocument() {
    SaveDocument document;
    Save(document.Root, document);
    return document;
}

}  // namespace QMFramework
