#include <CLI/CLI.hpp>
#include <fstream>

#include "Launch.h"
#include "drive/Driver.h"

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
    if (const std::optional<int> status = launch.Parse(argc, argv)) return *status;

    std::ifstream file(scriptPath);
    if (!scriptPath.empty() && !file) throw std::runtime_error("cannot read " + scriptPath);

    launch.Prepare({"content", "test-content"}, 1);
    Drive::Driver driver(std::cout, options);
    Launch::LoadFirstScene();
    return driver.RunScript(scriptPath.empty() ? std::cin : file, std::cerr) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "kestrava-drive: " << failure.what() << '\n';
    return 1;
}
