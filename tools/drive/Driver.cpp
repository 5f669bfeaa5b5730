/*
 * Runs commands against the game and moves its time forward. `RunScript` passes each line to
 * `RunLine`, which checks it and calls the command with this driver. Commands let time pass by
 * `Wait` and `WaitUntil`, which both come down to `Step`, the one place that runs and times frames
 * and notices that the game quits. After that no further command runs.
 */
#include "drive/Driver.h"

#include <chrono>
#include <iostream>
#include <utility>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace Drive {
namespace {

double Percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;

    // The place is rounded down: of 10 times, a share of 0.5 gives 4.5 and so the fifth smallest.
    const double value = sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))];
    return std::round(value * 1e4) / 1e4;
}

}  // namespace

Driver::Driver(std::ostream& answers, Options options) : _answers(answers), _options(options) {
    Renderer::SetAlwaysDrawing(options.render);
}

bool Driver::RunScript(std::istream& script, std::ostream& complaints) {
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& failure) {
            complaints << fmt::format("line {}: {}: {}\n", number, line, failure.what());
            return false;
        }
    }
    return true;
}

void Driver::RunLine(std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return;

    const Command& command = Command::Named(words.front());
    const Arguments arguments({words.begin() + 1, words.end()});
    if (!command.Accepts(arguments.Count())) throw Failure(fmt::format("usage: {}", command.usage));
    // Comes after the other checks, so a misspelt command is reported as such even when the game
    // has quit. Blank lines and comments still pass.
    if (_hasQuit) throw Failure("the game has quit");
    command.run(*this, arguments);
}

void Driver::Step(int frames) {
    for (; frames > 0 && !_hasQuit; --frames) {
        OnStep.Raise();
        const auto start = std::chrono::steady_clock::now();
        // A command or a listener of `OnStep` may already have asked to quit, and then no frame is
        // run.
        if (!Application::IsQuitting()) RunFrame(1 / _options.framesPerSecond);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        _frameMilliseconds.push_back(spent.count());

        _hasQuit = Application::IsQuitting();
        // This happens once, because `_hasQuit` ends the loop here and keeps later calls from
        // entering it.
        if (_hasQuit) Application::ShutDown();
    }
}

void Driver::Wait(double seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition gets one more look after the last frame: with 2 frames to go it is tested up
    // to 3 times.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft == 0 || _hasQuit) return false;
        Step();
    }
    return true;
}

void Driver::Answer(const Json& answer) {
    _answers << answer.Dump() << std::endl;
}

Json Driver::TakeStats() {
    std::vector<double> times = std::exchange(_frameMilliseconds, {});
    std::ranges::sort(times);
    // The first call counts errors from zero, so it includes those logged before the driver was
    // made.
    return Json::Members{{"frames", times.size()},
                         {"errors", Log::ErrorCount() - std::exchange(_errorsBefore, Log::ErrorCount())},
                         {"frame_ms_p50", Percentile(times, 0.5)},
                         {"frame_ms_p99", Percentile(times, 0.99)}};
}

int Driver::FramesIn(double seconds) const {
    // Any time above zero takes at least one frame: 0.001 seconds at 60 a second rounds to 0 but
    // gives 1.
    return std::max(Math::RoundToInt(seconds * _options.framesPerSecond), seconds > 0 ? 1 : 0);
}

}  // namespace Drive
