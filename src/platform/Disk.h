#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files, as strings of bytes. Failures throw `std::system_error`, with the file's name in the message.
namespace Platform::Disk {

/// Whether there is a plain file; this never throws.
bool Exists(const std::filesystem::path& file);
std::string Read(const std::filesystem::path& file);

/// Writes through a ".tmp" sibling that is synced and then renamed, so a crash or a power cut leaves the old content or
/// the new; a write that fails, in a rename too, removes the sibling again. With a `backup`, the old content moves
/// there.
void Write(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& backup = {});

/// Seconds since 1970 at which the file was made, or last written where the file system does not know.
std::int64_t CreationTime(const std::filesystem::path& file);

}  // namespace Platform::Disk
