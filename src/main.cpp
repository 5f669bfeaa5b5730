/*
 * Starts the game from the command line, runs its main loop until the player quits, and turns an
 * exception from any of these steps into a message and exit status 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "Launch.h"
#include "engine/audio/Audio.h"
#include "engine/sdl/MainLoop.h"
#include "engine/sdl/Window.h"
#include "platform/Links.h"

int main(int argc, char** argv) try {
    CLI::App commandLine("Kestrava, a first-person shooter.", "kestrava");
    Launch launch(commandLine);
    bool fullscreen = false;
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    // A status means that the run ends here, before any window or audio device is opened.
    if (const std::optional<int> status = launch.Parse(argc, argv)) return *status;

    launch.Prepare({"content"}, std::random_device()());
    Engine::Window::Open("Kestrava", fullscreen);
    Engine::Audio::OpenDevice();
    Platform::Links::UseSystemBrowser();
    Launch::LoadFirstScene();
    Engine::RunUntilQuit();
    Engine::Audio::CloseDevice();
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "kestrava: " << failure.what() << '\n';
    return 1;
}
