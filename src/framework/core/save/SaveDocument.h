#pragma once

#include <filesystem>
#include <iosfwd>

#include "engine/core/Calendar.h"
#include "framework/core/save/SaveValue.h"

namespace QMFramework {

struct SaveReading;

/// The unit that reaches the disk: a version and a tree. Its file is the magic, a check value, a cipher flag and the
/// body. An empty key means a plain body.
class SaveDocument {
public:
    using Path = std::filesystem::path;

    static constexpr int UndefinedVersion = 0;
    static constexpr std::string_view BinaryTag = "FSD1", BackupExtension = ".bkp";

    explicit SaveDocument(int version = UndefinedVersion, SaveObject root = {})
        : Version(version), Root(std::move(root)) {}
    explicit SaveDocument(SaveObject root) : SaveDocument(UndefinedVersion, std::move(root)) {}

    int Version;
    SaveObject Root;

    // These take the path without its ".bin".
    bool Save(const Path& path, std::string_view key = {}) const;
    static std::optional<SaveDocument> Load(const Path& path, std::string_view key = {});
    /// Throws when there is no file.
    static Engine::DateTime GetCreationDateUtc(const Path& path);
    static Engine::DateTime GetCreationDateUtc(const Path& path, Engine::DateTime defaultDate);

    /// Replaces the file, whose last generation becomes the backup. A failure is logged.
    bool SaveToBinary(const Path& file, std::string_view key) const;
    /// From the file, or from its backup whenever the file gives no document.
    static std::optional<SaveDocument> LoadFromBinary(const Path& file, std::string_view key);
    /// The newest generation that reads: a whole pending write that a kill left behind, the file, or its backup; and
    /// when none reads, why not.
    static SaveReading ReadFromBinary(const Path& file, std::string_view key);

    /// The stream stands at its start. Throws when it fails.
    void SaveToBinary(std::iostream& stream, std::string_view key) const;
    /// Nothing when the header or check value is wrong. Throws when the body is malformed all the same.
    static std::optional<SaveDocument> LoadFromBinary(std::iostream& stream, std::string_view key);

    // The body alone. Reading throws for a malformed one.
    void WriteBinary(BinaryWriter& out) const;
    void ReadBinary(BinaryReader& in);
    std::string ToRawBytes() const;
    static SaveDocument FormRawBytes(std::string_view bytes);

    /// Empty when it fails.
    std::string ToCompressedBase64String() const;
    static std::optional<SaveDocument> FromCompressedBase64String(std::string_view text);
};

/// What reading a save's generations found. A file that exists and cannot be opened is not damage: it may read once
/// its folder's rights or its disk are mended, so nothing may be written over it meanwhile.
struct SaveReading {
    enum class Found {
        Document,    ///< A generation read; another one may still be unopenable.
        Nothing,     ///< No generation exists.
        Damaged,     ///< Those that exist are cut short, altered, too large or no plain files.
        Unopenable,  ///< One exists and cannot be opened or read.
    };

    std::optional<SaveDocument> document;
    Found found = Found::Nothing;
    bool unopenable = false;                  ///< Whether a generation could not be opened, whatever was found.
    std::vector<SaveDocument::Path> damaged;  ///< The generations that exist and read as damage.
};

}  // namespace QMFramework
