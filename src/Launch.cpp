/*
 * Takes the program from its command line to its first scene. The constructor binds the options to
 * members, Parse fills them, Prepare hands them to the engine, and LoadFirstScene then starts the
 * services and loads the scene that the settings name. The calls belong in that order, since
 * Prepare uses whatever the members hold at the time.
 */
#include "Launch.h"

#include <CLI/CLI.hpp>

#include <fstream>

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/ui/FaultScreen.h"
#include "platform/Home.h"
#include "services/notifications/NotificationManager.h"
#include "services/remoteconfig/RemoteConfig.h"

using namespace Engine;

namespace {

// Both limits are inclusive and hold for each side alone.
constexpr int SmallestSide = 64, LargestSide = 8192;

/// Nothing when the folder is, or can be made, and takes a file; otherwise why not.
std::string CanHoldFiles(const std::string& folder) {
    if (folder.empty()) return "expected a folder";

    const std::filesystem::path probe = std::filesystem::path(folder) / ".probe";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        if (!std::ofstream(probe)) error = std::make_error_code(std::errc::permission_denied);
        std::filesystem::remove(probe, error);
    }
    return error ? fmt::format("{} cannot hold files: {}", folder, error.message()) : "";
}

}  // namespace

// The options keep references to these members, and the size option keeps `this`, so the object
// must stay where it is until parsing is over. The check on the home runs for a folder given on
// the command line, not for the default.
Launch::Launch(CLI::App& commandLine) : _commandLine(commandLine), _home(Platform::Home::Default()) {
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.add_option("--home", _home, "Where the game keeps its files")->type_name("DIR")->check(CanHoldFiles);
    commandLine
        .add_option_function<std::string>("--size", std::bind_front(&Launch::ReadSize, this),
                                          "The size of the picture in pixels (1280x720)")
        ->type_name("WxH");
    commandLine.add_option("--seed", _seed, "The seed of the game's random numbers")->type_name("N");
    commandLine.add_flag("--touch", _touch, "Use the mouse as a finger on the on-screen controls");
}

std::optional<int> Launch::Parse(int argc, char** argv) {
    try {
        _commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Help also arrives as a ParseError, but with an exit code of 0. The library's various
        // other codes all become 2.
        return _commandLine.exit(error) == 0 ? 0 : 2;
    }
}

void Launch::Prepare(std::initializer_list<const char*> contentFolders, std::uint64_t defaultSeed) const {
    const std::filesystem::path programFolder = Platform::Home::ProgramFolder();
    Content::AddRoot(programFolder / "built-content");
    for (const char* folder : contentFolders) Content::AddRoot(programFolder / folder);
    Platform::Home::Set(_home);
    Screen::SetSize(_width, _height);
    // A given seed of 0 counts as given, because the optional tells it from none.
    Random::Seed(_seed.value_or(defaultSeed));
    Input::SetTouchMode(_touch);
}

void Launch::LoadFirstScene() {
    // A faulty file of the game's own is shown to the player, who could otherwise only watch the splash spin.
    Scene::SetFailureHandler(&QMFramework::FaultScreen::Show);
    try {
        RemoteConfig::Initialize();
        NotificationManager::IntializeOnLoadMethod();
        Scene::LoadNow(Reader(Content::Table("settings"), "settings")["firstScene"].AsString());
    } catch (const ContentError& fault) {
        // Faults thrown while the services start or the settings are read land here. Exceptions of
        // other types pass on to the caller.
        Log::Error("{}", fault.what());
        QMFramework::FaultScreen::Show(fault.what());
    }
}

void Launch::ReadSize(const std::string& text) {
    std::istringstream in(text);
    char by = 0;
    // Reading the second number must run into the end of the text, so "1280x720" passes while
    // "1280x720p" does not. The members are overwritten even when the text is then refused.
    const bool wellFormed = in >> _width >> by >> _height && by == 'x' && in.eof();
    if (wellFormed && std::min(_width, _height) >= SmallestSide && std::max(_width, _height) <= LargestSide) return;

    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", SmallestSide, LargestSide));
}
