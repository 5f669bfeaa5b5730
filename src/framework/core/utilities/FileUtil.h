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

std::optional<std::string> GetBinary(const std::filesystem::path& file);
/// From a PNG or JPG file, or null.
std::unique_ptr<Engine::Texture> GetTexture(const std::filesystem::path& file);

/// Makes the folder when it is missing.
void SaveTo(std::string_view bytes, const std::filesystem::path& file);
/// As JPG when the extension is "jpg", in any case, and otherwise as PNG.
void SaveTo(const Engine::Texture* texture, const std::filesystem::path& file);

/// What follows the last ".".
std::string GetFileExtension(std::string_view file);
/// The last element of a path.
std::string GetDirectory(const std::filesystem::path& file);

}  // namespace QMFramework::FileUtil
