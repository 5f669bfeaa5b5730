/*
 * Sends each line to the sink if one is set, else to standard error, with the sink, error count
 * and debug switch in one process-wide state.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/Global.h"

namespace Engine::Log {
namespace {

struct State {
    Sink sink;
    int errors = 0;
    // Read once, when the state is first used; later changes to the environment have no effect.
    bool showsDebug = std::getenv("KESTRAVA_LOG") && std::string_view(std::getenv("KESTRAVA_LOG")) == "debug";
};

const char* Prefix(Level level) {
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

}  // namespace

void Write(Level level, std::string_view text) {
    State& log = Global<State>();
    // Counted before the sink takes over, so diverted errors count too.
    if (level == Level::Error) ++log.errors;
    if (log.sink) return log.sink(level, text);
    if (level == Level::Debug && !log.showsDebug) return;

    // Unlike fmt::print, this does not throw when standard error is closed or full.
    std::fputs(fmt::format("{}{}\n", Prefix(level), text).c_str(), stderr);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

bool ShowsDebug() {
    return Global<State>().showsDebug;
}

int ErrorCount() {
    return Global<State>().errors;
}

Sink SetSink(Sink sink) {
    return std::exchange(Global<State>().sink, std::move(sink));
}

}  // namespace Engine::Log
