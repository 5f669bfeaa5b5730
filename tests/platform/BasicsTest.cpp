/*
 * Checks the platform layer: the key-value store and its file, replacing files on disk, the
 * device's id and locale, opening links, and the encodings and key derivation. Where persistence
 * matters, Testing::Launch plays an earlier or separate run, so that what is read afterwards comes
 * from the disk. Files are placed or spoilt before the first use of the store, which is when it
 * reads them.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Time.h"
#include "platform/Crypto.h"
#include "platform/Device.h"
#include "platform/Disk.h"
#include "platform/Encoding.h"
#include "platform/Home.h"
#include "platform/KeyValueStore.h"
#include "platform/Links.h"
#include "support/Restart.h"
#include "support/Testing.h"

using namespace Platform;
using namespace std::string_literals;

TEST(KeyValueStore, KeepsWhatWasFlushedAndItsKind) {
    Testing::Launch([] {
        KeyValueStore::SetInt("int", 3);
        KeyValueStore::SetFloat("float", 2);
        // A letter outside ASCII, a quote and a line break each have to survive the way through
        // the file.
        KeyValueStore::SetString("text", "é\"\n");
        KeyValueStore::SetInt("removed", 1);
        KeyValueStore::Remove("removed");
        KeyValueStore::Flush();
        // Set after the flush, so it is lost with the run.
        KeyValueStore::SetInt("unflushed", 1);
    });
    EXPECT_EQ(KeyValueStore::GetInt("int"), 3);
    EXPECT_EQ(KeyValueStore::GetFloat("float"), 2);
    EXPECT_EQ(KeyValueStore::GetString("text"), "é\"\n");
    // A value is read back only as the kind it was stored as. A float asked for as an int gives
    // the fallback and is not converted.
    EXPECT_EQ(KeyValueStore::GetInt("float", -1), -1);
    EXPECT_EQ(KeyValueStore::GetString("int", "none"), "none");
    EXPECT_FALSE(KeyValueStore::Has("removed") || KeyValueStore::Has("unflushed"));
}

namespace {

std::filesystem::path StoreFile() {
    return Home::DataFolder() / "values.json";
}

/// What lies beside the store under a name that begins with its own and goes on with ".damaged-".
std::vector<std::filesystem::path> StoreKeptAside() {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(Home::DataFolder()))
        if (entry.path().filename().string().starts_with("values.json.damaged-")) kept.push_back(entry.path());
    return kept;
}

}  // namespace

// Only what is there and reads as no store is damage; the next write begins a new one.
TEST(KeyValueStore, SetsADamagedFileAside) {
    // The oversized case is sound JSON followed by 1048576 spaces, so its size is the one reason
    // to refuse it. The folder case puts a folder that is not empty where the file belongs.
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"cut short", [] { Disk::Write(StoreFile(), "{\"int\": 3,"); }},
        {"no object", [] { Disk::Write(StoreFile(), "[3]"); }},
        {"too large", [] { Disk::Write(StoreFile(), "{\"int\": 3}" + std::string(1 << 20, ' ')); }},
        {"a folder", [] { std::filesystem::create_directories(StoreFile() / "inside"); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        // A home of its own for each case keeps the count of files set aside at one.
        Home::Set(Testing::TempFolder() / name);
        damage();
        Testing::Launch([] {
            const Testing::LogCapture log;
            EXPECT_FALSE(KeyValueStore::Has("int"));
            KeyValueStore::SetInt("int", 4);
            KeyValueStore::Flush();
            // Damage is worth one warning but is no error, and the store goes on as an empty one.
            EXPECT_EQ(log.warnings.size(), 1u);
            EXPECT_THAT(log.errors, testing::IsEmpty());
        });
        EXPECT_EQ(StoreKeptAside().size(), 1u);
        EXPECT_EQ(Disk::Read(StoreFile()), "{\n  \"int\": 4\n}\n");
    }
}

// A file in reach of nobody, here a link that leads to itself, is not damage. It was set aside, and then an empty store
// was written in its place.
TEST(KeyValueStore, AFileThatCannotBeOpenedIsLeftAsItIsAndHoldsTheWritesUntilItReadsAgain) {
    const std::filesystem::path aside = Testing::TempFolder() / "aside.json";
    Disk::Write(aside, R"({"kept": 3, "shared": 1})");
    // The link's target is its own name, so the path exists but opening it fails.
    std::filesystem::create_symlink(StoreFile().filename(), StoreFile());

    const Testing::LogCapture log;
    EXPECT_FALSE(KeyValueStore::Has("kept"));
    KeyValueStore::SetInt("shared", 2);
    KeyValueStore::SetInt("added", 4);
    // While the file cannot be read, a flush writes nothing and both values wait in memory.
    KeyValueStore::Flush();
    EXPECT_TRUE(std::filesystem::is_symlink(StoreFile()));
    EXPECT_THAT(StoreKeptAside(), testing::IsEmpty());
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_THAT(log.errors, testing::IsEmpty());

    std::filesystem::remove(StoreFile());
    std::filesystem::rename(aside, StoreFile());
    EXPECT_FALSE(KeyValueStore::Has("kept")) << "read again after a pause, not at every use";
    // Up to 700 frames of 0.1 s give the store 70 s to try the file again.
    for (int frame = 0; frame < 700 && !KeyValueStore::Has("kept"); ++frame) Engine::Time::BeginFrame(0.1);
    EXPECT_EQ(KeyValueStore::GetInt("kept"), 3);
    EXPECT_EQ(KeyValueStore::GetInt("shared"), 1) << "what the file holds stands";
    KeyValueStore::Flush();
    // The waiting values are merged in: the file's own keys come first and win, so 2 is dropped
    // for "shared", and "added" follows them.
    EXPECT_EQ(Disk::Read(StoreFile()), "{\n  \"kept\": 3,\n  \"shared\": 1,\n  \"added\": 4\n}\n");
    EXPECT_EQ(log.warnings.size(), 1u) << "told once";
}

TEST(Disk, AWriteThatCannotTakeThePlaceOfTheFileLeavesNoTemporaryFileBehind) {
    const std::filesystem::path file = Home::DataFolder() / "taken";
    // A folder with something in it cannot be replaced by a file, so the write fails at its last
    // step.
    std::filesystem::create_directories(file / "inside");
    EXPECT_THROW(Disk::Write(file, "bytes"), std::system_error);
    // Appends to the name without a separator, giving "taken.tmp" beside the folder.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(file) += ".tmp"));
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

TEST(Device, KeepsItsIdThroughAReinstall) {
    const std::string id = Device::UniqueId();
    // The id must be kept outside the data folder, or it would be lost here.
    std::filesystem::remove_all(Home::DataFolder());
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Device::UniqueId(), id);
}

TEST(Device, ReadsTheUsersLocale) {
    // Without a locale each of the three is empty, which one comparison of the joined text shows.
    EXPECT_EQ(Device::LanguageCode() + Device::Language() + Device::RegionCode(), "");
    // The encoding and the modifier after the region have to be ignored.
    setenv("LC_ALL", "de_AT.UTF-8@euro", 1);
    Engine::Calendar::SetTimeZone("Europe/Vienna");
    EXPECT_EQ(Device::Language(), "German");
    EXPECT_EQ(Device::RegionCode(), "AT");
    EXPECT_EQ(Device::TimeZone(), "Europe/Vienna");
}

TEST(Links, OpensWebAddressesOnly) {
    const Testing::LogCapture log;
    // Refused are an empty text, an option, a local file and an address with a line break. The
    // last one contains shell characters and must arrive unchanged.
    for (const char* address : {"", "--help", "file:///etc/passwd", "https://a\nb", "https://example.com/?a=$(b)"})
        Links::Open(address);
    EXPECT_THAT(Links::Opened(), testing::ElementsAre("https://example.com/?a=$(b)"));
}

TEST(Encoding, Base64MatchesItsStandardAndRefusesTheRest) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\0\xFF\0"s, "AP8A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Encoding::ToBase64(bytes), text);
        // A line break at the end is accepted.
        EXPECT_EQ(Encoding::FromBase64(text + "\n"), bytes);
    }
    // In turn: missing padding, too much of it, padding in the middle, data after the end, and a
    // sign from the URL alphabet.
    for (const char* bad : {"Zg", "Z===", "Z=g=", "Zg==Zg==", "Zm9-"})
        EXPECT_THROW(Encoding::FromBase64(bad), std::runtime_error) << bad;
}

TEST(Encoding, GunzipIsBoundedAndNoticesACutEnd) {
    const std::string bytes(16384 * 4, 'a'), packed = Encoding::Gzip(bytes);
    EXPECT_TRUE(packed.starts_with("\x1F\x8B"));
    EXPECT_EQ(Encoding::Gunzip(packed, bytes.size()), bytes);
    // The limit is exact: 65536 bytes fit a limit of 65536 and fail at 65535.
    EXPECT_THROW(Encoding::Gunzip(packed, bytes.size() - 1), std::runtime_error);
    // Tries each shorter beginning, the empty one included, so a cut inside the trailer is noticed
    // too.
    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_THROW(Encoding::Gunzip(packed.substr(0, size), bytes.size()), std::runtime_error) << size;
}

TEST(Crypto, DerivedKeysMatchRfc6070) {
    EXPECT_EQ(Crypto::DeriveKey("password", "salt", 2, 8), "\xEA\x6C\x01\x4D\xC7\x2D\x6F\x8C");
}

// The id becomes the user id that reaches the backend: an odd or huge one is set aside and a new one made.
TEST(Device, AnOddStoredIdIsReplaced) {
    const std::filesystem::path file = Home::ServicesFolder() / "device-id";
    // One with path characters, one of 65 characters and one of 1048576.
    for (const std::string& stored : {std::string("a/../b"), std::string(65, 'a'), std::string(1 << 20, 'b')}) {
        Disk::Write(file, stored);
        const Testing::LogCapture log;
        // Prints the length in place of the id, which may be a million characters long.
        EXPECT_THAT(Device::UniqueId(), testing::MatchesRegex("[0-9a-f]{32}")) << stored.size();
    }
}
