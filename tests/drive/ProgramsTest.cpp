/*
 * Runs the built programs as child processes and judges them by exit status, standard output and
 * log alone. Launch writes the script to a file, lets a POSIX shell run the program and reads back
 * what it left. The tests expect status 0 for a script that ran through, 1 for a failed command
 * and 2 for bad options.
 */
#include <sys/wait.h>

#include "platform/Disk.h"
#include "support/Testing.h"

using namespace Platform;
using testing::HasSubstr;

namespace {

struct Outcome {
    int status;
    std::string output, log;
};

/// Runs one of the programs beside the tests, in a fresh home, with a script as its standard input.
Outcome Launch(std::string_view program, std::string_view options, std::string_view script = "") {
    const std::filesystem::path folder = Testing::TempFolder();
    // The programs are found beside the running test binary, whatever the working directory is.
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
    std::filesystem::remove_all(folder / "played");
    Disk::Write(folder / "in", script);
    // The options go in unquoted, so the shell splits them and reads the quotes in them, as in
    // --home ''.
    const std::string command =
        fmt::format("cd '{}' && '{}' --home played {} <in >out 2>log", folder.string(), path.string(), options);
    // The result is a wait status, not an exit code; -1 stands for a shell that did not exit
    // normally.
    const int result = std::system(command.c_str());
    return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, Disk::Read(folder / "out"), Disk::Read(folder / "log")};
}

}  // namespace

TEST(Programs, TheSameScriptAndSeedPrintTheSameWithAndWithoutAPicture) {
    std::string script = "scene test/Screens\n";
    for (int round = 0; round < 8; ++round) script += "monkey 1\nui\nget UIControl UIControl\n";
    const auto play = [&](std::string_view options) {
        const Outcome outcome = Launch("kestrava-drive", fmt::format("--size 320x180 --fps 30 {}", options), script);
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        return outcome.output;
    };

    const std::string first = play("--seed 7");
    // Two lines for each of the 8 rounds make 16; without this, equal but empty outputs would pass
    // below.
    EXPECT_EQ(std::ranges::count(first, '\n'), 16);
    EXPECT_EQ(play("--seed 7"), first);
    EXPECT_EQ(play("--seed 7 --render"), first);
    EXPECT_NE(play("--seed 8"), first);
}

TEST(Programs, TheMonkeyFailsWhenAScreenOffersNothingToTap) {
    const Outcome outcome = Launch("kestrava-drive", "--size 320x180 --fps 30", "scene test/Empty\nmonkey 40\nstats\n");
    EXPECT_EQ(outcome.status, 1);
    // Nothing is printed, as the script ends before it reaches stats.
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(outcome.log, HasSubstr("line 2: monkey 40: stranded: nothing to tap in test/Empty for 30 s"));
}

TEST(Programs, ABadOptionGivesUsageAndFails) {
    for (const char* program : {"kestrava", "kestrava-drive"}) {
        // Launch leaves a file named in, so no home can be made below it.
        for (const char* options : {"--nonsense", "--size 640", "--size 0x0", "--seed many", "--fps 0", "missing.drive",
                                    "--home ''", "--home in/below", "--home /proc/none"}) {
            const Outcome outcome = Launch(program, options);
            EXPECT_EQ(outcome.status, 2) << program << ' ' << options;
            EXPECT_THAT(outcome.log, HasSubstr("Usage:")) << program << ' ' << options;
        }
    }
}

TEST(Programs, AFailingCommandEndsTheScriptWithItsLineAndWhy) {
    const struct {
        const char *line, *why;
    } cases[] = {
        {"dance", "unknown command"},
        {"wait", "usage: wait S"},
        {"wait soon", "no number"},
        {"type \"open", "quote"},
        {"scene Nowhere", "Nowhere"},
        {"until Nothing 0.1", "did not appear"},
        {"tap \"To the shop\" # behind the popup", "covered"},
        {"expect UIControl UIControl currentScreen Shop", "it is \"Home\""},
        {"expect Stay Button position.0 <0", "it is "},
    };
    for (const auto& [line, why] : cases) {
        const std::string script = fmt::format("scene test/Screens\nkey Escape\n{}\nstats\n", line);
        const Outcome outcome = Launch("kestrava-drive", "", script);
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_EQ(outcome.output, "") << line;
        EXPECT_THAT(outcome.log, testing::AllOf(HasSubstr(fmt::format("line 3: {}", line)), HasSubstr(why)));
    }
}
