#pragma once

#include "engine/core/Event.h"
#include "framework/core/FileSystemFinder.h"
#include "framework/core/save/SaveDocument.h"

namespace QMFramework {

/// The half of `AppBase` that is the same for any application: the user id, and the save game with its data version.
///
/// A save is never written over while it might still be read: one that exists and cannot be opened holds every write
/// until it reads again, and one that reads as damage is first set aside under a new name. A write that fails is
/// tried again after a pause that grows. Each such trouble is told to the player once, as a notice.
class SaveGameKeeper {
public:
    /// What the player is told about their save.
    enum class SaveNotice {
        KeptAside,    ///< The last save could not be read, so it was kept aside and a new game began.
        CannotRead,   ///< The save is there and cannot be opened; nothing is saved until it can.
        CannotWrite,  ///< Saving fails, and is tried again.
    };

    /// Raised when a notice comes up; `TakeNotice` gives it.
    static inline Engine::Event<> NoticeRaised;

    /// A saved component under its key of the save's root. One that is null is skipped.
    using SaveableTable = std::vector<std::pair<SaveKey, ISaveable*>>;

    virtual ~SaveGameKeeper() = default;

    /// Marks the save dirty; the next fixed step writes it.
    static void SaveGame() { _dirty = true; }

    /// Counts the writes of the fixed step, so that the cloud copy can tell which side is newer.
    static int DataVersion();
    static void SetDataVersion(int version);

    // Without the document's ".bin". The game saves to the first; the others are places for further saves.
    static std::filesystem::path SaveFilePath() { return FileSystemFinder::GetFilePath() / SaveName; }
    static std::filesystem::path InternalFilePath() { return FileSystemFinder::InternalDataPath() / SaveName; }
    static std::filesystem::path ExternalFilePath() { return FileSystemFinder::ExternalDataPath() / SaveName; }
    static std::filesystem::path TraditionalFilePath() { return FileSystemFinder::TraditionalDataPath() / SaveName; }
    static std::filesystem::path ExampleFilePath() { return Platform::Home::ProgramFolder() / "Datas" / SaveName; }

    /// The setting "saveKey". Changing it loses every existing save.
    static std::string DefaultSaveGameKey();
    static std::optional<SaveDocument> GetDocumentFromPath(const std::filesystem::path& path);
    static SaveObject* DocRoot(SaveDocument* document) { return document ? &document->Root : nullptr; }

    const std::string& UserId() const { return _userId; }
    void SetUserId(std::string id);
    static std::string GetUniqueUserId();

    /// The oldest notice not yet told, which now counts as told.
    std::optional<SaveNotice> TakeNotice();

    /// Writes the save at once, unless the game has not been loaded yet or the save on disk cannot be read.
    bool Save();
    /// A component that fails is logged, and what was last saved or loaded for it stands in.
    void Save(SaveObject& root, SaveDocument& document);
    /// A component that fails is logged, and the others still load.
    virtual void Load(const SaveObject& root, SaveDocument& document);

protected:
    virtual SaveableTable Saveables() { return {}; }
    virtual void NewGame() {}

    void LoadUserId();
    void LoadGame();
    void SaveIfDirty();
    SaveDocument CreateDocument();

private:
    static constexpr std::string_view SaveName = "savegame";
    static constexpr double FirstPause = 1;     ///< Seconds before a failed write or read is tried again.
    static constexpr double LongestPause = 64;  ///< Seconds; each failure doubles the pause up to this.

    /// Reads the save into the game, setting aside what is damaged, and returns whether there was one. A retry loads
    /// only once no generation is out of reach.
    bool ReadSave(bool retry);
    void Tell(SaveNotice notice);
    /// Whether a try is due, now that a failure has been met or not.
    bool Due() const;
    void Failed();

    static inline bool _dirty = false;

    bool _loaded = false;
    bool _unopenable = false;  ///< The save on disk exists and cannot be read: nothing may replace it.
    double _pause = 0, _nextTry = 0;
    std::vector<SaveNotice> _notices, _told;
    std::string _userId;
    SaveObject _lastKnown;  ///< Each component's latest good value.
};

}  // namespace QMFramework
