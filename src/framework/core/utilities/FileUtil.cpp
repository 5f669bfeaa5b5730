/*
 * Reads bytes and pictures from disk and writes them back, turning disk errors into log lines and
 * empty results. `GetTexture` reads through `GetBinary`, and both pass content they cannot use to
 * `SetAside`. The texture form of `SaveTo` encodes the picture and leaves the writing to the byte
 * form. No state is kept between calls.
 */
#include "framework/core/utilities/FileUtil.h"

#include "engine/core/Strings.h"
#include "engine/render/Texture.h"
#include "platform/Disk.h"

using namespace Engine;
using namespace Platform;
namespace fs = std::filesystem;

namespace QMFramework::FileUtil {

std::optional<std::string> GetBinary(const fs::path& file) {
    if (!Disk::Exists(file)) return std::nullopt;

    try {
        return Disk::Read(file, LargestFile);
    } catch (const Disk::TooLarge& failure) {
        // Too large a file would fail again on the next read, so it is moved away. The read errors
        // caught below may pass, and leave the file in place.
        SetAside(file, failure.what());
        return std::nullopt;
    } catch (const std::system_error& failure) {
        Log::Info("read file error:{}", failure.what());
        return std::nullopt;
    }
}

void SetAside(const fs::path& file, std::string_view why) {
    try {
        Log::Warning("{}: {}; it is set aside as {}", file.string(), why, Disk::SetAside(file).string());
    } catch (const fs::filesystem_error& failure) {
        Log::Warning("{}: {}; it cannot be set aside: {}", file.string(), why, failure.what());
    }
}

std::unique_ptr<Texture> GetTexture(const fs::path& file) {
    // Missing, unreadable and empty files all become "" here, so that further down only bytes that
    // were read but do not decode lead to `SetAside`.
    const std::string bytes = GetBinary(file).value_or("");
    std::optional<Image> image = bytes.empty() ? std::nullopt : Image::Decode(bytes);
    if (!image) {
        if (!bytes.empty()) SetAside(file, "no picture of at most 4096 by 4096 pixels");
        return nullptr;
    }

    Log::Debug("file:{},texture size:({},{})", file.string(), image->Width(), image->Height());
    return std::make_unique<Texture>(std::move(*image));
}

void SaveTo(std::string_view bytes, const fs::path& file) {
    try {
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        Disk::Write(file, bytes);
    } catch (const std::system_error& failure) {
        Log::Error("Save file exception:{}", failure.what());
    }
}

void SaveTo(const Texture* texture, const fs::path& file) {
    if (!texture || file.empty()) return Log::Info("保存Texure2D到文件时参数错误!");

    const bool isJpg = Strings::EqualsIgnoringCase(GetFileExtension(file.string()), "jpg");
    SaveTo(isJpg ? texture->Pixels().EncodeJpg() : texture->Pixels().EncodePng(), file);
}

std::string GetFileExtension(std::string_view file) {
    // "pic.old.JPG" gives "JPG", while "pic" and "pic." both give "".
    const std::size_t point = file.rfind('.');
    return point == std::string_view::npos ? "" : std::string(file.substr(point + 1));
}

std::string GetDirectory(const fs::path& file) {
    // "a/b/c" gives "c". "a/b/" ends in a separator and has no file name, so its parent "a/b" is
    // used and gives "b".
    return (file.has_filename() ? file : file.parent_path()).filename();
}

}  // namespace QMFramework::FileUtil
