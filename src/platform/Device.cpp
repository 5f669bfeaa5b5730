/*
 * Describes the machine and the product to the rest of the program. Language and region both
 * derive from `LocaleName`, which reads the environment on each call. `UniqueId` is the one
 * function here that writes to disk. What cannot be found out comes back as an empty text, or as
 * "n/a" for the id.
 */
#include "platform/Device.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/Crypto.h"
#include "platform/Disk.h"
#include "platform/Home.h"

using namespace Engine;

namespace Platform::Device {
namespace {

constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},
    {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};

/// "de_AT", without the encoding; empty for the neutral locale.
std::string LocaleName() {
    // The first variable that is not empty decides, even when it names the neutral locale:
    // `LC_ALL=C` with `LANG=de_AT` gives an empty name.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;

        // Cuts at the encoding or the modifier: "de_AT.UTF-8" becomes "de_AT", and "C.UTF-8"
        // becomes "C", which counts as neutral.
        const std::string_view locale = value, name = locale.substr(0, locale.find_first_of(".@"));
        return name == "C" || name == "POSIX" ? "" : std::string(name);
    }
    return {};
}

}  // namespace

std::string UniqueId() {
    // Ours are 32 hexadecimal digits; a longer file is no id of ours.
    constexpr std::uintmax_t LargestIdFile = 256;
    const std::filesystem::path file = Home::ServicesFolder() / "device-id";
    try {
        std::string id;
        // The inner `try` leaves the id empty for an oversized file, so that a new one is made
        // below. Other runtime errors reach the outer handler, and no new id is written.
        try {
            id = Disk::Exists(file) ? Strings::Trim(Disk::Read(file, LargestIdFile)) : "";
        } catch (const Disk::TooLarge& failure) {
            Log::Warning("{}; it is set aside as {}", failure.what(), Disk::SetAside(file).string());
        }
        // The id becomes the user id, which reaches the backend and the log.
        if (!id.empty() && !Disk::IsPlainName(id)) {
            Log::Warning("The device id in {} is no plain id, and is set aside as {}", file.string(),
                         Disk::SetAside(file).string());
            id.clear();
        }
        // Stored before it is returned: if the write throws, the caller gets "n/a" and not an id
        // that the next call could not repeat.
        if (id.empty()) Disk::Write(file, id = Crypto::NewGuid());
        return id;
    } catch (const std::runtime_error& failure) {
        Log::Warning("Cannot keep a device id: {}", failure.what());
        return "n/a";
    }
}

std::string SystemDescription() {
    // Starts zeroed, so the fields are empty texts should `uname` fail.
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string LanguageCode() {
    const std::string locale = LocaleName();
    // Without a separator `find` gives `npos`, and `substr` keeps the whole name: "de_AT" and "de"
    // both give "de".
    return locale.substr(0, locale.find('_'));
}

std::string Language() {
    const std::string wanted = LanguageCode();
    for (const auto& [code, name] : LanguageNames) {
        if (code == wanted) return std::string(name);
    }
    return {};
}

std::string RegionCode() {
    const std::string locale = LocaleName();
    const std::size_t separator = locale.find('_');
    // The test is needed because `npos + 1` is 0, which would return the language "de" as its own
    // region.
    return separator == std::string::npos ? "" : locale.substr(separator + 1);
}

std::string TimeZone() {
    // POSIX allows a colon in front: ":Europe/Vienna" gives "Europe/Vienna".
    if (const char* zone = std::getenv("TZ"); zone && *zone) return *zone == ':' ? zone + 1 : zone;

    constexpr std::string_view Database = "zoneinfo/";
    std::error_code ignored;
    // With an error code the call does not throw when the file is missing or no link; the path is
    // then empty and so is the result.
    const std::string file = std::filesystem::read_symlink("/etc/localtime", ignored);
    // Searching for the folder handles absolute and relative links alike:
    // "../usr/share/zoneinfo/Europe/Vienna" gives "Europe/Vienna".
    const std::size_t folder = file.find(Database);
    return folder == std::string::npos ? "" : file.substr(folder + Database.size());
}

std::string ApplicationId() {
    return "com.quenmoor.kestrava";
}

std::string ProductName() {
    return "Kestrava";
}

std::string Version() {
    return KESTRAVA_VERSION;
}

}  // namespace Platform::Device
