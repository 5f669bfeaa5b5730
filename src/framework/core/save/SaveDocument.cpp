/*
 * Stores a save document as a short header and a body that may be enciphered, and finds the best
 * copy when reading it back. A write is built in memory and read back as a trial before
 * `Disk::Write` touches the file. A read tries the pending file, the file and then its backup, and
 * takes the first that loads, noting what was wrong with the file or backup passed over. The raw
 * and the compressed Base64 forms carry the same version and tree without that header.
 */
#include "framework/core/save/SaveDocument.h"

#include <sstream>

#include "engine/core/Log.h"
#include "framework/core/DateTimeExtensions.h"
#include "framework/core/save/SaveBinary.h"
#include "framework/core/save/SaveStream.h"
#include "platform/Disk.h"
#include "platform/Encoding.h"

using namespace Engine;
using namespace Platform;

namespace QMFramework {
namespace {

using Path = SaveDocument::Path;

// Four bytes of check value and one for the enciphered flag, which leaves four for the tag.
constexpr std::size_t HeaderSize = 9;
constexpr std::uint8_t Plain = 0, Enciphered = 1;

Path FileOf(Path path) {
    return path += ".bin";
}

Path BackupOf(Path file) {
    return file += SaveDocument::BackupExtension;
}

/// The key's first four bytes are mixed in, so a wrong key fails the check.
std::uint32_t CheckValue(std::uint32_t crc, std::string_view key) {
    // A key shorter than four bytes leaves the rest of the mask zero. With an empty key the check
    // value is the plain checksum.
    std::uint32_t mask = 0;
    key.copy(reinterpret_cast<char*>(&mask), sizeof mask);
    return crc ^ mask;
}

void WriteHeader(std::ostream& stream, std::uint32_t checkValue, bool isEnciphered) {
    BinaryWriter out;
    out.Write(checkValue);
    out.Write(isEnciphered ? Enciphered : Plain);
    // Goes back to the start, since the header is written a second time over the first.
    stream.seekp(0) << SaveDocument::BinaryTag << out.Bytes();
}

std::string ReadRest(SaveStream stream) {
    std::string bytes;
    for (std::array<char, 4096> block; const std::size_t count = stream.Read(block);) bytes.append(block.data(), count);
    return bytes;
}

// `Damaged` blames the content, so the file may be set aside; `Unopenable` means the system
// refused, and a later try may still succeed.
enum class Generation { Read, Missing, Damaged, Unopenable };

Generation LoadGeneration(const Path& file, std::string_view key, std::optional<SaveDocument>& document) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Asked before `error`, because a missing file may set that too. The other way round, a first
    // start could count as `Unopenable` and hold back every save.
    if (status.type() == std::filesystem::file_type::not_found) return Generation::Missing;
    if (error) return Generation::Unopenable;
    if (status.type() != std::filesystem::file_type::regular) return Generation::Damaged;

    try {
        // Checked before reading, so that an oversized file is not pulled into memory only to be
        // refused by the reader.
        if (std::filesystem::file_size(file) > HeaderSize + BinaryReader::MaxSize) return Generation::Damaged;

        std::stringstream stream(Disk::Read(file));
        document = SaveDocument::LoadFromBinary(stream, key);
        return document ? Generation::Read : Generation::Damaged;
    } catch (const std::system_error& failure) {
        // The file can vanish between the status check and the read, which counts as missing. This
        // handler must precede the next one, as `std::system_error` is itself a
        // `std::runtime_error`.
        return failure.code() == std::errc::no_such_file_or_directory ? Generation::Missing : Generation::Unopenable;
    } catch (const std::runtime_error&) {
        return Generation::Damaged;
    }
}

}  // namespace

bool SaveDocument::Save(const Path& path, std::string_view key) const {
    return SaveToBinary(FileOf(path), key);
}

std::optional<SaveDocument> SaveDocument::Load(const Path& path, std::string_view key) {
    return LoadFromBinary(FileOf(path), key);
}

DateTime SaveDocument::GetCreationDateUtc(const Path& path) {
    return DateTimeExtensions::FromEpoch(Disk::CreationTime(FileOf(path)));
}

DateTime SaveDocument::GetCreationDateUtc(const Path& path, DateTime defaultDate) {
    return Disk::Exists(FileOf(path)) ? GetCreationDateUtc(path) : defaultDate;
}

bool SaveDocument::SaveToBinary(const Path& file, std::string_view key) const {
    try {
        std::stringstream stream;
        SaveToBinary(stream, key);
        // A tree beyond the reader's limits throws here, and does not replace a save that can be read.
        LoadFromBinary(stream, key);
        // `view` gives the whole buffer, although the trial read has moved the read position.
        Disk::Write(file, stream.view(), BackupOf(file));
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Error("Error writing savegame:{}", failure.what());
        return false;
    }
}

std::optional<SaveDocument> SaveDocument::LoadFromBinary(const Path& file, std::string_view key) {
    return ReadFromBinary(file, key).document;
}

SaveReading SaveDocument::ReadFromBinary(const Path& file, std::string_view key) {
    SaveReading reading;
    // A pending write is only ever renamed once it is whole; one cut short by a kill is simply not used.
    if (LoadGeneration(Disk::PendingOf(file), key, reading.document) == Generation::Read) {
        reading.found = SaveReading::Found::Document;
        return reading;
    }

    std::vector<Path> generations{file};
    // A caller that names a backup directly gets that file alone, not a backup of the backup.
    if (file.extension() != BackupExtension) generations.push_back(BackupOf(file));
    for (const Path& generation : generations) {
        switch (LoadGeneration(generation, key, reading.document)) {
            // Returns with what was noted before: if the file was unopenable and its backup reads,
            // `unopenable` stays true beside the document.
            case Generation::Read: reading.found = SaveReading::Found::Document; return reading;
            case Generation::Damaged: reading.damaged.push_back(generation); break;
            case Generation::Unopenable: reading.unopenable = true; break;
            case Generation::Missing: break;
        }
    }
    // `Unopenable` outranks `Damaged`, since the file out of reach may still hold a good save.
    reading.found = reading.unopenable        ? SaveReading::Found::Unopenable
                    : reading.damaged.empty() ? SaveReading::Found::Nothing
                                              : SaveReading::Found::Damaged;
    return reading;
}

void SaveDocument::SaveToBinary(std::iostream& stream, std::string_view key) const {
    std::string bytes = ToRawBytes();
    SaveStream body(stream, key);
    // The checksum is known only once the body is written, so a header with 0 reserves the space
    // and the real one replaces it below.
    WriteHeader(stream, 0, !key.empty());
    body.Write(bytes);
    WriteHeader(stream, CheckValue(body.Crc(), key), !key.empty());
    // Stream errors gather silently during the writes above and come to light here.
    if (!stream.flush()) throw std::runtime_error("the stream cannot be written");
}

// A foreign tag, a missing key or a failed check gives no document, whereas a malformed body
// throws. `LoadGeneration` treats both as damage.
std::optional<SaveDocument> SaveDocument::LoadFromBinary(std::iostream& stream, std::string_view key) {
    std::string header(HeaderSize, '\0');
    if (!stream.read(header.data(), HeaderSize) || !header.starts_with(BinaryTag)) return std::nullopt;

    BinaryReader fields(std::string_view(header).substr(BinaryTag.size()));
    const auto checkValue = fields.Read<std::uint32_t>();
    const bool isEnciphered = fields.Read<std::uint8_t>() == Enciphered;
    if (isEnciphered && key.empty()) return std::nullopt;
    // A plain save ignores the key it is given, both in the check and in the body.
    if (!isEnciphered) key = {};
    // Comes before deciphering, so a mismatch ends here and no garbled tree is parsed.
    if (CheckValue(SaveStream::GetCrc(stream), key) != checkValue) return std::nullopt;

    const std::string bytes = ReadRest(SaveStream(stream, key));
    BinaryReader in(bytes);
    SaveDocument document;
    document.ReadBinary(in);
    return document;
}

void SaveDocument::WriteBinary(BinaryWriter& out) const {
    // References count from the first key of one tree, so each write starts a store of its own,
    // and `ReadBinary` does the same.
    KeyStore keys;
    out.Write(Version);
    Root.WriteBinary(out, keys);
}

void SaveDocument::ReadBinary(BinaryReader& in) {
    KeyStore keys;
    Version = in.Read<std::int32_t>();
    Root.ReadBinary(in, keys);
}

std::string SaveDocument::ToRawBytes() const {
    BinaryWriter out;
    WriteBinary(out);
    return out.Bytes();
}

SaveDocument SaveDocument::FormRawBytes(std::string_view bytes) {
    BinaryReader in(bytes);
    SaveDocument document;
    // No bytes at all give a default document; the reader would throw on them.
    if (!bytes.empty()) document.ReadBinary(in);
    return document;
}

std::string SaveDocument::ToCompressedBase64String() const {
    try {
        return Encoding::ToBase64(Encoding::Gzip(ToRawBytes()));
    } catch (const std::runtime_error&) {
        // The empty text is what `FromCompressedBase64String` takes as no document.
        return {};
    }
}

std::optional<SaveDocument> SaveDocument::FromCompressedBase64String(std::string_view text) {
    if (text.empty()) return std::nullopt;

    try {
        // The limit matters because a short text can unpack to a huge size; it equals the most
        // `BinaryReader` accepts.
        return FormRawBytes(Encoding::Gunzip(Encoding::FromBase64(text), BinaryReader::MaxSize));
    } catch (const std::runtime_error& failure) {
        Log::Warning("Reading data from compress exception:{}", failure.what());
        return std::nullopt;
    }
}

}  // namespace QMFramework
