#include <sstream>

#include "FuzzTargets.h"
#include "framework/app/App.h"
#include "framework/core/save/SaveBinary.h"
#include "framework/core/save/SaveStream.h"
#include "platform/Disk.h"
#include "platform/Encoding.h"

using namespace QMFramework;

namespace {

/// The file that the writer would make around this body.
std::string FileAround(std::string body, std::string_view key) {
    if (!key.empty()) SaveStream::Rc4(key).ProcessInPlace(body);
    std::uint32_t mask = 0;
    key.copy(reinterpret_cast<char*>(&mask), sizeof mask);
    BinaryWriter header;
    header.Write(Platform::Encoding::Crc32(body) ^ mask);
    header.Write(static_cast<std::uint8_t>(key.empty() ? 0 : 1));
    return std::string(SaveDocument::BinaryTag) + header.Bytes() + body;
}

}  // namespace

void Fuzz::SaveFile(Input input) {
    Bytes bytes(input);
    const std::uint8_t form = bytes.Next();
    const std::string key = App::DefaultSaveGameKey();
    const std::string body = bytes.Rest();
    const std::filesystem::path path = App::SaveFilePath();
    const std::filesystem::path file = std::filesystem::path(path) += ".bin";

    // The raw file is mostly refused by its check value, so most inputs are a body that passes it.
    std::string contents = form % 3 == 0 ? body : FileAround(body, form % 3 == 1 ? key : "");
    const std::filesystem::path backup = std::filesystem::path(file) += SaveDocument::BackupExtension;
    std::filesystem::remove(backup);
    if (form & 0x10) Platform::Disk::Write(backup, FileAround(SaveDocument(1).ToRawBytes(), key));
    Platform::Disk::Write(file, contents);
    const std::optional<SaveDocument> document = App::GetDocumentFromPath(path);
    if (!document) return;

    // Whatever was read can be written again, and reads back the same; else the game could never save again.
    std::stringstream written;
    document->SaveToBinary(written, key);
    std::optional<SaveDocument> again;
    try {
        again = SaveDocument::LoadFromBinary(written, key);
    } catch (const std::runtime_error&) {
        Check(false, "a save that was read can be read again after it is written");
    }
    Check(again && again->Version == document->Version, "a save that was read reads back after it is written");
    Check(again->Root.ToJsonString() == document->Root.ToJsonString(), "a save reads back as it was written");
}
