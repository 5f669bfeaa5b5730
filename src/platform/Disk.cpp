/*
 * Reads and writes whole files through a descriptor that closes itself, and turns a failed system
 * call into an exception carrying the file's path. Reading collects blocks until the end of the
 * file. Writing fills and syncs a temporary sibling, renames it into place and then syncs the
 * folder; that order keeps a crash from leaving half a file.
 */
#include "platform/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Calendar.h"

namespace Platform::Disk {
namespace {

namespace fs = std::filesystem;

/// The result of a system call on `file`, unless it failed.
template <class Result>
Result Checked(Result result, const fs::path& file) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), file.string());
    return result;
}

class OpenFile {
public:
    // A failed open throws before the object exists, so the destructor has only valid descriptors
    // to close. The mode matters only with O_CREAT, and O_CLOEXEC keeps the descriptor out of
    // programs started later.
    OpenFile(const fs::path& path, int flags)
        : _path(path), _descriptor(Checked(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR), path)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block;
        // A count of 0 is the end of the file: 40000 bytes arrive as 16384, 16384 and 7232, then
        // 0.
        while (const ssize_t count = Checked(TEMP_FAILURE_RETRY(read(_descriptor, block.data(), block.size())), _path))
            bytes.append(block.data(), count);
        return bytes;
    }

    void WriteAndSync(std::string_view bytes) const {
        // One call may take only part of the bytes, so what it took is cut off and the rest is
        // offered again.
        while (!bytes.empty())
            bytes.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size())), _path));
        Sync();
    }

    void Sync() const { Checked(fsync(_descriptor), _path); }

    std::uintmax_t Size() const {
        struct stat facts {};
        Checked(fstat(_descriptor, &facts), _path);
        return static_cast<std::uintmax_t>(facts.st_size);
    }

private:
    fs::path _path;
    int _descriptor;
};

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::string Read(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

fs::path PendingOf(const fs::path& file) {
    return fs::path(file) += ".tmp";
}

std::string Read(const fs::path& file, std::uintmax_t limit) {
    const OpenFile opened(file, O_RDONLY);
    // Measured on the open descriptor, so the size belongs to the file read next even if another
    // is renamed over the path.
    if (const std::uintmax_t size = opened.Size(); size > limit)
        throw TooLarge(fmt::format("{} has {} bytes, more than the {} allowed", file.string(), size, limit));
    return opened.ReadAll();
}

bool IsPlainName(std::string_view name) {
    constexpr std::size_t LongestName = 64;
    // The letter is unsigned because std::isalnum is undefined for negative values other than EOF.
    const auto plain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    return !name.empty() && name.size() <= LongestName && std::ranges::all_of(name, plain);
}

fs::path SetAside(const fs::path& file) {
    const Engine::DateTime now = Engine::Calendar::UtcNow();
    const std::string stamp = fmt::format(".damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(),
                                          now.Day(), now.Hour(), now.Minute(), now.Second());
    fs::path aside = fs::path(file) += stamp;
    // A second file set aside within the same second gets "-2". Dangling links count as taken too.
    for (int again = 2; fs::exists(fs::symlink_status(aside)); ++again)
        aside = fs::path(file) += fmt::format("{}-{}", stamp, again);
    fs::rename(file, aside);
    return aside;
}

void Write(const fs::path& file, std::string_view bytes, const fs::path& backup) {
    const fs::path temporary = PendingOf(file);
    try {
        OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC).WriteAndSync(bytes);
        if (!backup.empty() && Exists(file)) fs::rename(file, backup);
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        // On a full disk, what was written would take the room that the next try needs.
        std::error_code ignored;
        // The error code keeps a failed removal from replacing the exception rethrown below.
        fs::remove(temporary, ignored);
        throw;
    }
    // The renames last only once the folder that holds them is synced too.
    OpenFile(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY).Sync();
}

std::int64_t CreationTime(const fs::path& file) {
    struct statx facts {};
    Checked(statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &facts), file);
    return (facts.stx_mask & STATX_BTIME ? facts.stx_btime : facts.stx_mtime).tv_sec;
}

}  // namespace Platform::Disk
