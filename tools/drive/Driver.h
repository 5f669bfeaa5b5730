#pragma once

#include <functional>
#include <iosfwd>

#include "drive/Command.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace Drive {

/// Plays the game from a script, on a virtual clock and as fast as it can. Commands are small functions, added with
/// `DRIVE_COMMAND`.
class Driver {
public:
    struct Options {
        double framesPerSecond = 60;
        bool render = false;  ///< Draws and finishes every frame.
    };

    /// Answers go to the stream, one JSON line each.
    Driver(std::ostream& answers, Options options);

    /// Stops at the first line that fails, and returns false after saying which and why.
    bool RunScript(std::istream& script, std::ostream& complaints);
    /// Throws when the command fails.
    void RunLine(std::string_view line);

    // For commands.

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs until the condition holds. Returns false if it still does not after `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void Answer(const Engine::Json& answer);
    /// Frames, logged errors and frame times since the last call.
    Engine::Json TakeStats();

    /// Raised before each frame, for commands that go on acting.
    Engine::Event<> OnStep;

private:
    int FramesIn(double seconds) const;

    std::ostream& _answers;
    Options _options;
    std::vector<double> _frameMilliseconds;
    int _errorsBefore = 0;
    bool _hasQuit = false;
};

}  // namespace Drive
