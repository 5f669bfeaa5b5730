/*
 * Checks the small core helpers against outside references: a second launch, hand-written build
 * files, the openssl command and a clock the test moves. Much of what is tested lives outside the
 * objects, in files, cached data or stored dates, so the order of steps within each test matters.
 */
#include "framework/core/AppDateTime.h"
#include "framework/core/BuildInfo.h"
#include "framework/core/DateTimeExtensions.h"
#include "framework/core/SaveFile.h"
#include "platform/Device.h"
#include "platform/Disk.h"
#include "support/Restart.h"
#include "support/Testing.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

TEST(BuildInfo, TheBuildWritesItAndOnlyTheFirstRunSeesAChange) {
    // The earlier launch records its build number, so the run after it finds the same one and
    // reports no change.
    Launch([] {
        EXPECT_EQ(BuildInfo::AppVersion(), Platform::Device::Version());
        EXPECT_TRUE(BuildInfo::HasBuildNumberChanged());
    });
    EXPECT_FALSE(BuildInfo::HasBuildNumberChanged());
    EXPECT_NE(BuildInfo::LastRunBuildNumber(), "");
}

TEST(BuildInfo, TheRevisionWinsAndAFaultyFileGivesNoData) {
    const struct {
        const char *text, *number;
        std::size_t errors;
    } cases[] = {{"[BuildInfo]\r\nBuildNumber: 57 \r\nRevision:\r\nIsRetail:tRUE", "57", 0},
                 {"[BuildInfo]\nBuildNumber:57\nRevision:60\nnoise\nRevision:6:1\nRevision :9", "6:1", 0},
                 {"[BuildInfo]\nBuildNumber:57\nIsRetail:maybe", "", 1},
                 {"BuildNumber:57", "", 1}};
    for (const auto& [text, number, errors] : cases) {
        const LogCapture log;
        Content::AddFile("BuildInfo.txt", text);
        EXPECT_EQ(BuildInfo::BuildNumber(), number) << text;
        EXPECT_EQ(log.errors.size(), errors) << text;
        // Drops the data already read, so that the next case's file is parsed.
        BuildInfo::Reset();
    }
}

TEST(SaveFile, TheEncipheredFormIsReadByTheOpensslCommand) {
    const SaveFile file("config.bin", TempFolder());
    file.Write("secret", "{\"é\": 1}");

    const std::string& salt = Content::Table("settings")["fileSalt"].AsString();
    const std::string command = fmt::format(
        "cd '{}' && openssl enc -d -aes-256-cbc -pbkdf2 -iter 1000 -md sha1 -pass pass:secret -S {:02x} "
        "-in config.bin -out plain.txt",
        TempFolder().string(), fmt::join(salt, ""));
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The file starts with a UTF-8 byte order mark, which SaveFile takes off again when it reads.
    EXPECT_EQ(Platform::Disk::Read(TempFolder() / "plain.txt"), "\xEF\xBB\xBF{\"é\": 1}");
    EXPECT_EQ(SaveFile("plain.txt", TempFolder()).Read(), "{\"é\": 1}");

    EXPECT_EQ(file.Read("secret"), "{\"é\": 1}");
    EXPECT_THROW(file.Read("wrong"), std::runtime_error);
    file.Delete();
    EXPECT_THROW(file.Read(), std::runtime_error);
}

TEST(DateTimeExtensions, GoByTheClockFace) {
    using namespace DateTimeExtensions;
    Calendar::SetTimeZone("Asia/Tokyo");
    EXPECT_EQ(ToMillis(DateTime(1970, 1, 1, 0, 0, 1, 999, DateTime::Kind::Local)), 1999);
    // -1.999 seconds gives -1, so the fraction is cut towards zero; rounding down would give -2.
    EXPECT_EQ(ToEpoch(FromEpochMillis(-1999)), -1);
    EXPECT_EQ(FromEpoch(INT64_MAX), DateTime::Max());
    // The date is taken as written: 4 March begins in Tokyo, nine hours ahead, at 15:00 UTC on 3
    // March.
    EXPECT_EQ(LocalDay(DateTime(2021, 3, 4, 23)).ToUtc(), DateTime(2021, 3, 3, 15));
}

TEST(DateChangedDetector, NoticesAClockMovedEitherWay) {
    EXPECT_FALSE(DateChangedDetector().IsDateSameSinceLastValidation());
    DateChangedDetector().ValidateDate();
    // The steps add up to offsets of 9, 11, -9 and -11 seconds from the validated time, so the
    // tolerance lies between 9 and 11 either way. A check does not move the reference, and each
    // new detector shares it.
    for (const auto& [seconds, isSame] : {std::pair(9, true), {2, false}, {-20, true}, {-2, false}}) {
        Calendar::Advance(TimeSpan::FromSeconds(seconds));
        EXPECT_EQ(DateChangedDetector().IsDateSameSinceLastValidation(), isSame) << seconds;
    }
}
