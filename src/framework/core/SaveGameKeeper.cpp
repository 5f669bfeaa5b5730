/*
 * Carries the game's state between memory and the save on disk. `LoadGame` reads the save and then
 * sets `_loaded`, without which `Save` refuses to write; after that `SaveIfDirty` writes whenever
 * the dirty flag is set and the pause after a failure has run out. `_unopenable` joins the two
 * directions: `ReadSave` sets it, and while it stands `SaveIfDirty` reads again in place of
 * writing. Saving and loading walk the same `Saveables` table, and `_lastKnown` carries each
 * component's latest good value from one to the other.
 */
#include "framework/core/SaveGameKeeper.h"

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "framework/core/KeychainAccess.h"
#include "framework/core/save/CustomPrefs.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "platform/Disk.h"

using namespace Engine;
using namespace Platform;

namespace QMFramework {
namespace {

constexpr std::string_view DataVersionKey = "AppDataVersion";
// Shares the save's root with the component keys. The prefs are set first, so a component under
// this same key would replace them.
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
    // Passes the member, because `id` has been moved from by now.
    KeychainAccess::SetKeychainString(_userId);
}

// Without a device id this gives a different GUID at each call, so `LoadUserId` stores the result
// at once.
std::string SaveGameKeeper::GetUniqueUserId() {
    const std::string deviceId = Device::UniqueId();
    return deviceId != "n/a" ? deviceId : Crypto::NewGuid();
}

// Before `LoadGame` the components hold nothing from the disk, and a write would replace the
// player's save with that blank state. The dirty flag and the data version are left to
// `SaveIfDirty`.
bool SaveGameKeeper::Save() {
    return _loaded && !_unopenable && CreateDocument().Save(SaveFilePath(), DefaultSaveGameKey());
}

std::optional<SaveGameKeeper::SaveNotice> SaveGameKeeper::TakeNotice() {
    if (_notices.empty()) return std::nullopt;

    const SaveNotice notice = _notices.front();
    _notices.erase(_notices.begin());
    return notice;
}

// `_told` keeps a notice after `TakeNotice` has removed it from `_notices`, so the same trouble
// met again stays quiet. The notice is queued before the event is raised, so a handler can take it
// right there.
void SaveGameKeeper::Tell(SaveNotice notice) {
    if (std::ranges::count(_told, notice) > 0) return;

    _told.push_back(notice);
    _notices.push_back(notice);
    NoticeRaised.Raise();
}

void SaveGameKeeper::Save(SaveObject& root, SaveDocument& document) {
    root.Set(PrefsKey, CustomPrefs::Save());
    for (const auto& [key, component] : Saveables()) {
        if (!component) continue;

        try {
            // The component runs before `Set` is entered, so if it throws, the older value is
            // still in `_lastKnown` and goes into the root below.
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

        // Kept before the component sees it: one that fails to load and later fails to save is
        // still written back with what the save held.
        _lastKnown.Set(key, root[key]);
        try {
            component->Load(root[key], document);
        } catch (const std::exception& failure) {
            Log::Error("Cannot load {}: {}", key.text, failure.what());
        }
    }
}

void SaveGameKeeper::LoadUserId() {
    // An id that was set earlier wins over the stored one.
    if (_userId.empty()) _userId = KeychainAccess::GetKeychainString();
    // The id reaches the backend as the login, and the log.
    if (!_userId.empty() && !Disk::IsPlainName(_userId)) {
        Log::Warning("The stored user id is no plain id, so a new one is made");
        _userId.clear();
    }
    if (_userId.empty()) SetUserId(GetUniqueUserId());
}

void SaveGameKeeper::LoadGame() {
    if (!ReadSave(false)) NewGame();
    // Set even when the save could not be opened. The new game can then be played, while
    // `_unopenable` still holds back the writes.
    _loaded = true;
}

bool SaveGameKeeper::ReadSave(bool retry) {
    // `ReadFromBinary` takes the full file name, whereas `SaveDocument::Load` adds the extension
    // itself.
    const std::filesystem::path file = SaveFilePath() += ".bin";
    SaveReading reading = SaveDocument::ReadFromBinary(file, DefaultSaveGameKey());
    // A passing read error must not cost the player their game, so a failure is tried once more.
    if (!reading.document) reading = SaveDocument::ReadFromBinary(file, DefaultSaveGameKey());

    // This can be true together with a document: if the file cannot be opened but its backup
    // reads, the backup is played at boot and saving stays held.
    _unopenable = reading.unopenable;
    if (_unopenable) {
        Log::Warning("The save {} exists and cannot be read; nothing is saved until it can be", file.string());
        Tell(SaveNotice::CannotRead);
    }
    if (reading.document) {
        // Nothing played since the boot could be saved, so a save that reads again takes the place of the game.
        if (!retry || !_unopenable) Load(reading.document->Root, *reading.document);
        return true;
    }
    // Damaged files stay in place while another cannot be opened; the next retry looks at all of
    // them again.
    if (_unopenable) return false;

    for (const std::filesystem::path& damaged : reading.damaged) {
        try {
            const std::filesystem::path aside = Disk::SetAside(damaged);
            Log::Warning("The save {} could not be read, and is kept as {}", damaged.string(), aside.string());
        } catch (const std::filesystem::filesystem_error& failure) {
            Log::Warning("The damaged save {} cannot be set aside, so nothing is saved: {}", damaged.string(),
                         failure.what());
            // A file that cannot be moved would be replaced by the next write, so it holds saving
            // just as one that cannot be opened.
            _unopenable = true;
            Tell(SaveNotice::CannotRead);
            return false;
        }
    }
    // A save that is simply missing gets here with an empty list, and the new game starts without
    // a notice.
    if (!reading.damaged.empty()) Tell(SaveNotice::KeptAside);
    return false;
}

bool SaveGameKeeper::Due() const {
    return _pause == 0 || Time::Unscaled() >= _nextTry;
}

void SaveGameKeeper::Failed() {
    // Starting from 0, the clamp gives 1 second, then 2, 4 and so on to 64, where it stays.
    _pause = std::clamp(_pause * 2, FirstPause, LongestPause);
    _nextTry = Time::Unscaled() + _pause;
}

void SaveGameKeeper::SaveIfDirty() {
    if (!Due()) return;
    if (_unopenable) {
        // The return value does not matter here, as false also stands for a save that is gone or
        // was set aside. In that case the game in memory is kept and written below.
        ReadSave(true);
        if (_unopenable) return Failed();

        _pause = 0;
        // Marks the state dirty so that this same call goes on to write it, even if nothing asked
        // for a save meanwhile.
        SaveGame();
    }
    if (!_dirty) return;
    if (!Save()) {
        Tell(SaveNotice::CannotWrite);
        // `_dirty` stays set, so the write is tried again once the pause is over.
        return Failed();
    }

    _dirty = false;
    _pause = 0;
    // Counted only after a successful write. The sum is made in 64 bits, because 2147483647 + 1
    // would overflow an `int` before `Saturate` could act.
    SetDataVersion(Math::Saturate(DataVersion() + std::int64_t{1}));
}

SaveDocument SaveGameKeeper::CreateDocument() {
    SaveDocument document;
    Save(document.Root, document);
    return document;
}

}  // namespace QMFramework
