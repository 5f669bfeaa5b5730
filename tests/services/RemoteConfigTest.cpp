/*
 * Puts an enciphered settings file where the remote configuration is stored, starts the service
 * over, and checks what the classes configured by it then report. EncipherWithOpenSsl has to run
 * before StartAgain, because the file is read during the new start. A LogCapture collects the
 * warnings raised meanwhile. One test fetches a document instead and expects it to come back from
 * storage after a restart.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include "framework/core/SaveFile.h"
#include "framework/ui/AppRater.h"
#include "platform/Disk.h"
#include "platform/Home.h"
#include "services/notifications/NotificationManager.h"
#include "services/promotion/CrosspromotionData.h"
#include "services/remoteconfig/RemoteConfigData.h"
#include "support/Testing.h"

using namespace Engine;
using namespace Testing;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

std::filesystem::path ConfigFile() {
    return Platform::Home::DataFolder() / "config.bin";
}

// The openssl tool makes the file, so the reading side is checked against a separate
// implementation of the cipher and key derivation. The text starts with a UTF-8 byte order mark,
// which the reader has to accept. The salt goes in as two hex digits for each byte, the form that
// -S takes.
void EncipherWithOpenSsl(const std::string& text) {
    Platform::Disk::Write(TempFolder() / "plain.txt", "\xEF\xBB\xBF" + text);
    const std::string command = fmt::format(
        "openssl enc -aes-256-cbc -pbkdf2 -iter 1000 -md sha1 -pass pass:{} -S {:02x} -in '{}' -out '{}'",
        RemoteConfigData::Data()->ConfigSecret, fmt::join(Content::Table("settings")["fileSalt"].AsString(), ""),
        (TempFolder() / "plain.txt").string(), ConfigFile().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
}

void StartAgain() {
    RemoteConfig::Reset();
    RemoteConfig::Initialize();
}

}  // namespace

TEST(RemoteConfig, AStoredRootReplacesItsAssetAndABadOneIsLoggedOnceWithoutItsText) {
    // Each root is JSON text held in a string, so the outer document parses even though the
    // AppRate text does not: hunter2 has no opening quote.
    EncipherWithOpenSsl(
        R"({"QMNotifications": "{\"retentionDays\": [2], \"newKey\": 1}", "AppRate": "{\"Body\": hunter2"})");
    LogCapture log;
    StartAgain();

    EXPECT_THAT(NotificationManager::Config().retentionDays, ElementsAre(2));
    // The stored root replaces the asset as a whole. It has no retentionNotifications, so the list
    // is empty.
    EXPECT_TRUE(NotificationManager::Config().retentionNotifications.empty());
    // The value is read twice because the second read must not log the damaged root again.
    EXPECT_EQ(QMFramework::AppRater::NumberOfStarToAcceptReview(), 4);
    EXPECT_EQ(QMFramework::AppRater::NumberOfStarToAcceptReview(), 4);
    EXPECT_THAT(log.warnings, ElementsAre(AllOf(HasSubstr("AppRate"), Not(HasSubstr("hunter2")))));
}

// A file far too large is read no more than a damaged one; both are kept aside, and the next fetch makes a new one.
TEST(RemoteConfig, ADamagedOrHugeFileChangesNothingAndIsKeptAside) {
    EncipherWithOpenSsl("[1]");
    const std::string huge(QMFramework::SaveFile::DefaultLimit + 1, 'x');
    // The list is built before the first pass, so the enciphered file is read before StartAgain
    // moves it away. It deciphers well but holds an array; 33 bytes are no whole number of 16-byte
    // cipher blocks.
    for (const std::string& bytes : {Platform::Disk::Read(ConfigFile()), std::string(), std::string(33, 'x'), huge}) {
        Platform::Disk::Write(ConfigFile(), bytes);
        LogCapture log;
        StartAgain();
        EXPECT_EQ(NotificationManager::Config().retentionDays.size(), 8u);
        EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("is kept as"))) << bytes.size();
        EXPECT_FALSE(Platform::Disk::Exists(ConfigFile()));
        const auto kept = std::ranges::count_if(
            std::filesystem::directory_iterator(ConfigFile().parent_path()),
            [](const auto& entry) { return entry.path().filename().string().starts_with("config.bin.damaged-"); });
        // Earlier passes may have left their own copies in the folder, hence a lower bound.
        EXPECT_GE(kept, 1);
    }
}

TEST(RemoteConfig, AFetchedDocumentIsThereAtTheNextStart) {
    Content::AddFile("settings/hosts.json", R"({"localHosts": {"config.example.com": "served"}})");
    Content::AddFile("served/kestrava.json", R"({"AppRate": {"NumberOfStarToAcceptReview": 2, "Body": "hunter2"}})");
    StartAgain();
    std::string raised;
    // Both handlers append to one string, so the check below covers order and number: a second
    // change would add another word.
    RemoteConfig::Changed.Subscribe(RemoteConfig::Instance().Get(), [&] { raised += "changed "; });
    RemoteConfig::Initialized.Subscribe(RemoteConfig::Instance().Get(), [&] { raised += "initialized"; });
    LogCapture log;

    RemoteConfig::Instance()->SyncData();
    RunFrames(2);
    StartAgain();

    EXPECT_EQ(raised, "changed initialized");
    EXPECT_THAT(log.debugs, ElementsAre(AllOf(HasSubstr("AppRate"), Not(HasSubstr("hunter2")))));
    EXPECT_EQ(QMFramework::AppRater::NumberOfStarToAcceptReview(), 2);
}

// Today "savegame" with ".bin" made the promotions write their manifest over the save at every start.
TEST(RemoteConfig, ThePromotionsCopyTakesOnlyAPlainNameOfItsOwn) {
    const struct {
        const char *name, *extension, *kept;
    } cases[] = {{"savegame", ".bin", "Ruv5TpKoWe8Xn.txt"}, {"../../x", ".txt", "Ruv5TpKoWe8Xn.txt"},
                 {"values", ".json", "Ruv5TpKoWe8Xn.txt"},  {"", ".txt", "Ruv5TpKoWe8Xn.txt"},
                 {"a b", ".txt", "Ruv5TpKoWe8Xn.txt"},      {"promos-2_b", ".txt", "promos-2_b.txt"}};
    for (const auto& [name, extension, kept] : cases) {
        // The inner object is dumped to text first, since a root is stored as a string.
        const Json config = Json::Members{{"_fileName", name}, {"_fileExt", extension}};
        EncipherWithOpenSsl(Json(Json::Members{{"CrossPromotion", config.Dump()}}).Dump());
        StartAgain();
        LogCapture log;
        const CrosspromotionConfig& chosen = CrosspromotionData::Config();
        EXPECT_EQ(chosen.fileName + chosen.fileExt, kept) << name << extension;
        EXPECT_EQ(log.warnings.size(), std::string_view(kept).starts_with("promos") ? 0u : 1u) << name << extension;
    }
}
