#pragma once

#include "framework/core/FileSystemFinder.h"
#include "framework/core/save/SaveDocument.h"

namespace QMFramework {

/// The half of `AppBase` that is the same for any application: the user id, and the save game with its data version.
class SaveGameKeeper {
public:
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

    /// Writes the save at once, unless the game has not been loaded yet.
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

    static inline bool _dirty = false;

    bool _loaded = false;
    std::string _userId;
    SaveObject _lastKnown;  ///< Each component's latest good value.
};

}  // namespace QMFramework
