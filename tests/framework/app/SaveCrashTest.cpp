#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <random>

#include "platform/Disk.h"
#include "platform/Home.h"
#include "platform/Network.h"
#include "progression/Career.h"
#include "progression/profile/ProfileData.h"
#include "support/Boot.h"

using namespace Engine;
using namespace QMFramework;
using namespace Testing;

namespace {

/// What a launch found when it booted.
struct Found {
    std::optional<int> coins;  ///< None for a new game.
    bool cloudCopyUnread = false;
};

/// A launch of the game in a process of its own that the test can kill at any moment. It boots on the test's home and
/// then saves generation after generation, each its coins, and tells each one once it is written.
class SavingLaunch {
public:
    /// `offline`: without the network.
    explicit SavingLaunch(bool offline) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        std::fflush(nullptr);
        _process = fork();
        if (_process == 0) {
            close(ends[0]);
            Run(ends[1], offline);
        }
        close(ends[1]);
        _from = ends[0];
    }
    SavingLaunch(const SavingLaunch&) = delete;
    // A launch left running would go on saving into a home that the test's end removes.
    ~SavingLaunch() {
        if (_process > 0) Kill();
        close(_from);
    }

    Found Booted() {
        const std::optional<int> coins = Next(), unread = Next();
        EXPECT_TRUE(unread) << "the launch ended before it had booted";
        return {coins && *coins >= 0 ? coins : std::nullopt, unread.value_or(0) != 0};
    }

    /// Waits until it tells that it has written a generation, and gives that.
    std::optional<int> Written() {
        const std::optional<int> told = Next();
        EXPECT_TRUE(told) << "the launch ended before it had saved";
        return told;
    }

    /// Kills it, and gives the last generation that it told had been written, if any.
    std::optional<int> Kill() {
        kill(_process, SIGKILL);
        int status = 0;
        waitpid(_process, &status, 0);
        _process = -1;
        EXPECT_TRUE(WIFSIGNALED(status)) << "the launch ended by itself with " << status;
        std::optional<int> last;
        while (const std::optional<int> told = Next()) last = told;
        return last;
    }

private:
    [[noreturn]] static void Run(int to, bool offline) {
        if (offline) Platform::Network::SetReachability(Platform::Network::Reachability::None);
        BootApp();
        const int found = App::FirstSession() ? -1 : App::User().SoftCurrency();
        Tell(to, found);
        Tell(to, App::CloudCopyUnread());
        for (int generation = std::max(found, 0) + 1;; ++generation) {
            App::User().SetSoftCurrency(generation);
            // Not by the data version: the cloud copy's answer may set that back.
            while (SavedRoot()["User"]["SoftCurrency"].AsInt() != generation) RunFrames();
            Tell(to, generation);
        }
    }

    static void Tell(int to, int number) {
        if (write(to, &number, sizeof number) != sizeof number) _exit(3);
    }

    std::optional<int> Next() {
        int number = 0;
        return read(_from, &number, sizeof number) == sizeof number ? std::optional(number) : std::nullopt;
    }

    pid_t _process = -1;
    int _from = -1;
};

/// The share of each of `homes` homes in all the kills asked for; a long run asks for more.
int Kills(std::size_t homes) {
    const char* asked = std::getenv("KESTRAVA_SAVE_KILLS");
    return std::max(2, (asked ? std::atoi(asked) : 80) / static_cast<int>(homes));
}

std::filesystem::path SaveBin() {
    return App::SaveFilePath() += ".bin";
}

std::filesystem::path Backup() {
    return SaveBin() += SaveDocument::BackupExtension;
}

/// What lies beside the save under a name that begins with its own and goes on with ".damaged-", and its bytes.
std::vector<std::string> KeptAside() {
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(SaveBin().parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") == std::string::npos) continue;
        kept.push_back(name.substr(0, name.find(".damaged-")) + " " +
                       (entry.is_directory() ? "(folder)" : Platform::Disk::Read(entry.path())));
    }
    std::ranges::sort(kept);
    return kept;
}

/// Two generations of a save on the home, with 1000 and then 2000 coins, made by an earlier launch.
void SaveTwoGenerations() {
    Launch([] {
        BootApp();
        App::User().SetSoftCurrency(1000);
        RunUntilSaved();
        App::User().SetSoftCurrency(2000);
        RunUntilSaved();
    });
}

/// Where the save of `SaveTwoGenerations` waits while links that lead to themselves, in reach of nobody, stand in for
/// both generations.
std::filesystem::path OutOfReach() {
    return TempFolder() / "out of reach.bin";
}

void PutOutOfReach() {
    SaveTwoGenerations();
    std::filesystem::rename(SaveBin(), OutOfReach());
    std::filesystem::remove(Backup());
    std::filesystem::create_symlink(SaveBin().filename(), SaveBin());
    std::filesystem::create_symlink(Backup().filename(), Backup());
}

void BringBackInReach() {
    std::filesystem::remove(SaveBin());
    std::filesystem::remove(Backup());
    std::filesystem::rename(OutOfReach(), SaveBin());
}

/// A home that the kills are tried on.
struct KilledHome {
    const char* name;
    std::function<void()> prepare;  ///< Makes the home before the first launch.
    std::vector<std::string> keptAside = {};
    bool offline = false;     ///< Each launch is without the network; a login after the last must pull the cloud copy.
    bool unreadable = false;  ///< The save is out of reach of the first half of the launches, then in reach again.
};

}  // namespace

// A kill lands anywhere in a write: the temporary file, its sync, either rename, or the data version's store. On each
// home, what a launch finds is the last or the previous generation told written, never a new game; what was set aside
// stays as it was; a save out of reach is never written over; a game begun offline keeps its claim on the cloud copy.
TEST(SaveCrash, AKillWhileSavingLeavesTheLastOrThePreviousGenerationNeverANewGame) {
    const KilledHome homes[] = {
        {.name = "new", .prepare = [] {}},
        {.name = "both damaged",
         .prepare =
             [] {
                 Platform::Disk::Write(SaveBin(), "not a save");
                 Platform::Disk::Write(Backup(), "FSD1 cut");
             },
         .keptAside = {"savegame.bin not a save", "savegame.bin.bkp FSD1 cut"}},
        {.name = "a folder",
         .prepare = [] { std::filesystem::create_directories(SaveBin() / "inside"); },
         .keptAside = {"savegame.bin (folder)"}},
        {.name = "out of reach", .prepare = PutOutOfReach, .unreadable = true},
        {.name = "offline after a reinstall",
         .prepare =
             [] {
                 Launch([] {
                     BootAndSettle();
                     App::User().SetSoftCurrency(4321);
                     RunUntilSaved();
                 });
                 Launch(BootAndSettle);
                 std::filesystem::remove_all(Platform::Home::DataFolder());
             },
         .offline = true},
    };
    std::mt19937 random(std::random_device{}());
    for (const auto& [name, prepare, keptAside, offline, unreadable] : homes) {
        SCOPED_TRACE(name);
        Platform::Home::Set(TempFolder() / name);
        prepare();
        std::optional<int> written;
        for (int launch = 0, kills = Kills(std::size(homes)); launch <= kills; ++launch) {
            const bool outOfReach = unreadable && launch < kills / 2;
            if (unreadable && launch == kills / 2) {
                BringBackInReach();
                written = 2000;
            }
            SavingLaunch game(offline);
            const Found found = game.Booted();
            if (!written) {
                EXPECT_FALSE(found.coins) << "a game where none was saved, launch " << launch;
            } else {
                ASSERT_TRUE(found.coins) << "a new game after kill " << launch;
                // Told is written; the kill may have come after a write and before its telling.
                EXPECT_TRUE(*found.coins == *written || *found.coins == *written + 1)
                    << "found generation " << *found.coins << " after " << *written << " was written, kill " << launch;
                written = found.coins;
            }
            EXPECT_TRUE(found.cloudCopyUnread || !offline) << "the cloud copy is still to be read, launch " << launch;
            if (launch == kills) break;

            if (outOfReach) {
                // Nothing is written, however long it plays.
                usleep(std::uniform_int_distribution<useconds_t>(0, 200'000)(random));
                game.Kill();
                EXPECT_TRUE(std::filesystem::is_symlink(SaveBin()) && std::filesystem::is_symlink(Backup()));
                EXPECT_THAT(KeptAside(), testing::IsEmpty());
                continue;
            }
            // The kill comes among the writes, however fast they are here: within three writes' time after the first.
            const auto firstWrite = std::chrono::steady_clock::now();
            written = game.Written();
            const auto writeTime = std::chrono::steady_clock::now() - firstWrite;
            const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(3 * writeTime).count();
            usleep(std::uniform_int_distribution<long>(0, longest)(random));
            if (const std::optional<int> told = game.Kill()) written = told;
            EXPECT_EQ(KeptAside(), keptAside) << "kill " << launch;
        }
        if (!offline) continue;

        Launch([] {
            BootAndSettle();
            EXPECT_EQ(App::User().SoftCurrency(), 4321);
            RunUntilSaved();
            EXPECT_EQ(SavedRoot()["User"]["SoftCurrency"].AsInt(), 4321);
            EXPECT_FALSE(App::CloudCopyUnread());
        });
    }
}

namespace {

/// The soft limit on the size of a file that this process writes, while it lives. Writes beyond it fail with EFBIG,
/// part of the way through, as they would on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{std::min(bytes, _before.rlim_max), _before.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

/// Fills the file system of the home, but for `spare` bytes, while it lives.
class Filler {
public:
    explicit Filler(std::uintmax_t spare) : _file(Platform::Home::DataFolder() / "filler") {
        std::ofstream out(_file, std::ios::binary);
        const std::string block(4096, 'x');
        while (std::filesystem::space(_file.parent_path()).available > spare && out.write(block.data(), block.size()))
            out.flush();
    }
    Filler(const Filler&) = delete;
    ~Filler() { std::filesystem::remove(_file); }

private:
    std::filesystem::path _file;
};

int SavedCoins() {
    const std::optional<SaveDocument> document = App::GetDocumentFromPath(App::SaveFilePath());
    return document ? document->Root["User"]["SoftCurrency"].AsInt() : -1;
}

/// Saves that fail on the way are logged; what was saved before stays, and what changed is saved once it can be.
template <class Fail>
void ExpectAFailingDiskLosesNothing(Fail fail) {
    BootApp();
    App::User().SetSoftCurrency(1111);
    RunUntilSaved();
    ASSERT_EQ(SavedCoins(), 1111);
    const int version = App::DataVersion();
    {
        const auto failing = fail();
        const LogCapture log;
        App::User().SetSoftCurrency(2222);
        RunUntilSaved();
        EXPECT_THAT(log.errors, testing::Contains(testing::StartsWith("Error writing savegame:")));
        EXPECT_EQ(App::DataVersion(), version);
        EXPECT_EQ(SavedCoins(), 1111);
        EXPECT_FALSE(Platform::Disk::Exists(App::SaveFilePath() += ".bin.tmp"))
            << "the failed write gives back its room";
    }

    EXPECT_TRUE(RunUntil([] { return SavedCoins() == 2222; }, 70)) << "tried again after a pause";
    EXPECT_EQ(App::DataVersion(), version + 1);
}

}  // namespace

TEST(SaveCrash, AWriteCutShortLosesNothingThatWasSaved) {
    ExpectAFailingDiskLosesNothing([] {
        const std::uintmax_t saveSize = std::filesystem::file_size(App::SaveFilePath() += ".bin");
        return FileSizeLimit(saveSize / 2);
    });
}

// A real full disk needs a small one, such as the tmpfs that the long runs mount as the temporary folder.
TEST(SaveCrash, AFullDiskLosesNothingThatWasSaved) {
    struct statvfs disk {};
    ASSERT_EQ(statvfs(TempFolder().c_str(), &disk), 0);
    if (disk.f_bavail * disk.f_frsize > 64 << 20) GTEST_SKIP() << "the temporary folder's disk is too large to fill";

    ExpectAFailingDiskLosesNothing([] { return Filler(1024); });
}

namespace {

std::vector<App::SaveNotice> Notices() {
    std::vector<App::SaveNotice> notices;
    while (const std::optional<App::SaveNotice> notice = App::Instance()->TakeNotice()) notices.push_back(*notice);
    return notices;
}

}  // namespace

// Damage of every kind to both generations: the save is kept aside, whole, before the new game first saves, the log
// names where, and the player is told.
TEST(SaveCrash, ASaveThatCannotBeReadIsKeptAsideAndNeverOverwritten) {
    const struct {
        const char* name;
        std::function<void()> damage;
        std::vector<std::string> kept;
    } cases[] = {
        {"both garbage",
         [] {
             Platform::Disk::Write(SaveBin(), "not a save");
             Platform::Disk::Write(Backup(), "FSD1 cut");
         },
         {"savegame.bin not a save", "savegame.bin.bkp FSD1 cut"}},
        {"a folder and no backup",
         [] {
             std::filesystem::remove(SaveBin());
             std::filesystem::remove(Backup());
             std::filesystem::create_directories(SaveBin() / "inside");
         },
         {"savegame.bin (folder)"}},
        {"cut short, backup gone",
         [] {
             std::filesystem::resize_file(SaveBin(), 20);
             std::filesystem::remove(Backup());
         },
         {}},
    };
    for (const auto& [name, damage, kept] : cases) {
        SCOPED_TRACE(name);
        Platform::Home::Set(TempFolder() / name);
        SaveTwoGenerations();
        damage();
        const std::string cut = Platform::Disk::Exists(SaveBin()) ? Platform::Disk::Read(SaveBin()) : "";
        Launch([&] {
            const LogCapture log;
            BootApp();
            EXPECT_TRUE(App::FirstSession());
            EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr("is kept as")));
            EXPECT_EQ(Notices(), std::vector{App::SaveNotice::KeptAside});
            App::User().SetSoftCurrency(5);
            RunUntilSaved();
            EXPECT_EQ(SavedCoins(), 5);
        });
        EXPECT_EQ(KeptAside(), kept.empty() ? std::vector<std::string>{"savegame.bin " + cut} : kept);
    }
}

// A save in reach of nobody is not damage, so both generations stay as they are until it reads again, and then that
// save comes back, within the same launch, in place of the game that stood in for it.
TEST(SaveCrash, ASaveThatCannotBeOpenedHoldsEveryWriteUntilItReadsAgain) {
    PutOutOfReach();

    const LogCapture log;
    BootApp();
    EXPECT_TRUE(App::FirstSession());
    EXPECT_EQ(Notices(), std::vector{App::SaveNotice::CannotRead});
    App::User().SetSoftCurrency(7);
    RunSeconds(10);
    EXPECT_FALSE(App::Instance()->Save()) << "nor on quitting";
    EXPECT_TRUE(std::filesystem::is_symlink(SaveBin()));
    EXPECT_TRUE(std::filesystem::is_symlink(Backup()));
    EXPECT_TRUE(KeptAside().empty());
    EXPECT_LE(
        std::ranges::count_if(log.warnings,
                              [](const std::string& line) { return line.find("cannot be read") != std::string::npos; }),
        5)
        << "a retry only now and then";

    BringBackInReach();
    EXPECT_TRUE(RunUntil([] { return App::User().SoftCurrency() == 2000; }, 70));
    App::User().SetSoftCurrency(2500);
    RunUntilSaved();
    EXPECT_EQ(SavedCoins(), 2500);
    EXPECT_TRUE(Notices().empty()) << "told once";
}

// Today a folder in the save's place made every fixed step try, and log, again.
TEST(SaveCrash, AWriteThatFailsIsToldOnceAndTriedAgainAfterAGrowingPause) {
    BootApp();
    RunUntilSaved();
    std::filesystem::remove(SaveBin());
    std::filesystem::create_directory(SaveBin());
    {
        const LogCapture log;
        App::User().SetSoftCurrency(3333);
        RunSeconds(10);
        EXPECT_GE(log.errors.size(), 2u);
        EXPECT_LE(log.errors.size(), 5u);
        EXPECT_EQ(Notices(), std::vector{App::SaveNotice::CannotWrite});
    }
    std::filesystem::remove(SaveBin());
    EXPECT_TRUE(RunUntil([] { return SavedCoins() == 3333; }, 70));
    App::User().SetSoftCurrency(4444);
    RunUntilSaved();
    EXPECT_EQ(SavedCoins(), 4444) << "a write that works again ends the pause";
}

// A kill between the writer's two renames leaves the newest generation whole beside the older one.
TEST(SaveCrash, AWholePendingWriteLeftByAKillIsTheNewestGeneration) {
    SaveTwoGenerations();
    const struct {
        const char* name;
        std::size_t cut;  ///< Bytes of the pending write taken away.
        int coins;
    } cases[] = {{"whole", 0, 2000}, {"cut short", 5, 1000}};
    const std::string newest = Platform::Disk::Read(SaveBin());
    const std::string older = Platform::Disk::Read(Backup());
    for (const auto& [name, cut, coins] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove(SaveBin());
        Platform::Disk::Write(Backup(), older);
        std::ofstream(Platform::Disk::PendingOf(SaveBin()), std::ios::binary) << newest.substr(0, newest.size() - cut);
        Launch([coins] {
            BootApp();
            EXPECT_FALSE(App::FirstSession());
            EXPECT_EQ(App::User().SoftCurrency(), coins);
        });
    }
}
