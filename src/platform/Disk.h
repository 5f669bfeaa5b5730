#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole files, as strings of bytes. Failures throw `std::system_error`, with the file's name in the message.
namespace Platform::Disk {

/// Whether there is a plain file; this never throws.
bool Exists(const std::filesystem::path& file);
std::string Read(const std::filesystem::path& file);
/// Refuses, with `TooLarge`, a file of more than `limit` bytes before reading it.
std::string Read(const std::filesystem::path& file, std::uintmax_t limit);

/// Thrown for a file beyond the size that its reader allows.
class TooLarge : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether a name from outside is a plain one, of letters, digits, '-' and '_', that can name no other folder nor,
/// once an extension of the caller's is added, any file but the one meant.
bool IsPlainName(std::string_view name);

/// Renames a file, or whatever stands in its place, that cannot be used to "NAME.damaged-YYYYMMDD-HHMMSS" beside it,
/// so that nothing is written over it, and gives its new path. Throws when it cannot be renamed.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Writes through a ".tmp" sibling that is synced and then renamed, so a crash or a power cut leaves the old content or
/// the new; a write that fails, in a rename too, removes the sibling again. With a `backup`, the old content moves
/// there.
void Write(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& backup = {});
/// The sibling that `Write` goes through. A kill between its two renames leaves the new content there, whole.
std::filesystem::path PendingOf(const std::filesystem::path& file);

/// Seconds since 1970 at which the file was made, or last written where the file system does not know.
std::int64_t CreationTime(const std::filesystem::path& file);

}  // namespace Platform::Disk
