#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace CLI {
class App;
}

/// What the game and its test driver share on their way to the first scene.
class Launch {
public:
    /// Adds the common options.
    explicit Launch(CLI::App& commandLine);

    /// Reads the command line. Gives the exit status when there is nothing to run: after help, or usage for a fault.
    std::optional<int> Parse(int argc, char** argv);

    /// Sets the home, the screen size, the seed and touch play, and finds these folders of content beside the
    /// executable.
    void Prepare(std::initializer_list<const char*> contentFolders, std::uint64_t defaultSeed) const;
    static void LoadFirstScene();

private:
    void ReadSize(const std::string& text);

    CLI::App& _commandLine;
    std::filesystem::path _home;
    std::optional<std::uint64_t> _seed;
    int _width = 1280, _height = 720;
    bool _touch = false;
};
