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
    std::uint32_t mask = 0;
    key.copy(reinterpret_cast<char*>(&mask), sizeof mask);
    return crc ^ mask;
}

void WriteHeader(std::ostream& stream, std::uint32_t checkValue, bool isEnciphered) {
    BinaryWriter out;
    out.Write(checkValue);
    out.Write(isEnciphered ? Enciphered : Plain);
    stream.seekp(0) << SaveDocument::BinaryTag << out.Bytes();
}

std::string ReadRest(SaveStream stream) {
    std::string bytes;
    for (std::array<char, 4096> block; const std::size_t count = stream.Read(block);) bytes.append(block.data(), count);
    return bytes;
}

std::optional<SaveDocument> LoadGeneration(const Path& file, std::string_view key) {
    try {
        if (std::filesystem::file_size(file) > HeaderSize + BinaryReader::MaxSize) return std::nullopt;

        std::stringstream stream(Disk::Read(file));
        return SaveDocument::LoadFromBinary(stream, key);
    } catch (const std::runtime_error&) {
        return std::nullopt;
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
        Disk::Write(file, stream.view(), BackupOf(file));
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Error("Error writing savegame:{}", failure.what());
        return false;
    }
}

std::optional<SaveDocument> SaveDocument::LoadFromBinary(const Path& file, std::string_view key) {
    std::optional<SaveDocument> document = LoadGeneration(file, key);
    if (document || file.extension() == BackupExtension) return document;
    return LoadGeneration(BackupOf(file), key);
}

void SaveDocument::SaveToBinary(std::iostream& stream, std::string_view key) const {
    std::string bytes = ToRawBytes();
    SaveStream body(stream, key);
    WriteHeader(stream, 0, !key.empty());
    body.Write(bytes);
    WriteHeader(stream, CheckValue(body.Crc(), key), !key.empty());
    if (!stream.flush()) throw std::runtime_error("the stream cannot be written");
}

std::optional<SaveDocument> SaveDocument::LoadFromBinary(std::iostream& stream, std::string_view key) {
    std::string header(HeaderSize, '\0');
    if (!stream.read(header.data(), HeaderSize) || !header.starts_with(BinaryTag)) return std::nullopt;

    BinaryReader fields(std::string_view(header).substr(BinaryTag.size()));
    const auto checkValue = fields.Read<std::uint32_t>();
    const bool isEnciphered = fields.Read<std::uint8_t>() == Enciphered;
    if (isEnciphered && key.empty()) return std::nullopt;
    if (!isEnciphered) key = {};
    if (CheckValue(SaveStream::GetCrc(stream), key) != checkValue) return std::nullopt;

    const std::string bytes = ReadRest(SaveStream(stream, key));
    BinaryReader in(bytes);
    SaveDocument document;
    document.ReadBinary(in);
    return document;
}

void SaveDocument::WriteBinary(BinaryWriter& out) const {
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
    if (!bytes.empty()) document.ReadBinary(in);
    return document;
}

std::string SaveDocument::ToCompressedBase64String() const {
    try {
        return Encoding::ToBase64(Encoding::Gzip(ToRawBytes()));
    } catch (const std::runtime_error&) {
        return {};
    }
}

std::optional<SaveDocument> SaveDocument::FromCompressedBase64String(std::string_view text) {
    if (text.empty()) return std::nullopt;

    try {
        return FormRawBytes(Encoding::Gunzip(Encoding::FromBase64(text), BinaryReader::MaxSize));
    } catch (const std::runtime_error& failure) {
        Log::Warning("Reading data from compress exception:{}", failure.what());
        return std::nullopt;
    }
}

}  // namespace QMFramework
