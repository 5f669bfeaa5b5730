#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Texture;
}

/// Files of bytes and pictures. Failures are logged, and never thrown.
namespace QMFramework::FileUtil {

/// Bytes; a larger file is no cached picture of ours.
constexpr std::uintmax_t LargestFile = 16 << 20;

/// A file beyond `LargestFile` is set aside.
std::optional<std::string> GetBinary(const std::filesystem::path& file);
/// From a PNG or JPG file, or null. One that is no picture, or of more pixels than a picture may have, is set aside.
std::unique_ptr<Engine::Texture> GetTexture(const std::filesystem::path& file);
/// Renames a file that cannot be used aside, with a warning that gives the reason.
void SetAside(const std::filesystem::path& file, std::string_view why);

/// Makes the folder when it is missing.
void SaveTo(std::string_view bytes, const std::filesystem::path& file);
/// As JPG when the extension is "jpg", in any case, and otherwise as PNG.
void SaveTo(const Engine::Texture* texture, const std::filesystem::path& file);

/// What follows the last ".".
std::string GetFileExtension(std::string_view file);
/// The last element of a path.
std::string GetDirectory(const std::filesystem::path& file);

}  // namespace QMFramework::FileUtil
