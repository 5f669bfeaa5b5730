/*
 * Runs the game from a script and turns the outcome into an exit status. The launch is prepared
 * and the calendar set before the driver exists and the first scene loads; then the script runs,
 * and the date is kept for the next run in the same home.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "Launch.h"
#include "drive/Driver.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "platform/Disk.h"
#include "platform/Home.h"

namespace {

std::filesystem::path ClockFile() {
    return Platform::Home::ServicesFolder() / "drive-clock";
}

/// A new home always begins on the same date, so that runs repeat. A used one goes on from where it was left.
void StartCalendar() {
    const std::string left = Platform::Disk::Exists(ClockFile()) ? Platform::Disk::Read(ClockFile()) : "";
    // Text that does not parse as a date also falls back to the fixed start.
    Engine::Calendar::Set(Engine::DateTime::Parse(left).value_or(Engine::DateTime(2025, 1, 6, 12)));
}

void KeepCalendar() try {
    // One second is added, so that the next run begins later than this one ended. A failed write
    // is only logged and leaves the exit status as it was.
    Platform::Disk::Write(ClockFile(), Engine::Calendar::UtcNow().AddSeconds(1).ToString());
} catch (const std::system_error& failure) {
    Engine::Log::Warning("{}", failure.what());
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Plays Kestrava from a script, with no window and on a virtual clock.", "kestrava-drive");
    Launch launch(commandLine);
    Drive::Driver::Options options;
    std::string scriptPath;
    commandLine.add_option("--fps", options.framesPerSecond, "Frames in a second of the virtual clock (60)")
        ->check(CLI::Range(1, 1000));
    commandLine.add_flag("--render", options.render, "Draw every frame");
    commandLine.add_option("SCRIPT", scriptPath, "One command a line; without it, standard input")
        ->check(CLI::ExistingFile);
    // A status from the parsing ends the program here, before anything is prepared.
    if (const std::optional<int> status = launch.Parse(argc, argv)) return *status;

    std::ifstream file(scriptPath);
    // Without a path the stream stays unopened and standard input is read instead, so only a named
    // file can fail.
    if (!scriptPath.empty() && !file) throw std::runtime_error("cannot read " + scriptPath);

    launch.Prepare({"content", "test-content"}, 1);
    StartCalendar();
    Drive::Driver driver(std::cout, options);
    Launch::LoadFirstScene();
    const bool succeeded = driver.RunScript(scriptPath.empty() ? std::cin : file, std::cerr);
    // Also reached when the script fails by returning false; an exception skips it, and the kept
    // date stays as it was.
    KeepCalendar();
    return succeeded ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "kestrava-drive: " << failure.what() << '\n';
    return 1;
}
