#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The log. It goes to standard error unless a sink is set. Main thread only.
///
/// Debug lines tell what goes on, for whoever looks into it; standard error shows them only when the environment has
/// KESTRAVA_LOG=debug. A sink gets them all.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Debug, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(arguments...));
}

/// Whether standard error shows debug lines.
bool ShowsDebug();

/// Errors logged since the process began.
int ErrorCount();

/// Diverts the log, or restores it with an empty sink. Returns the previous sink.
Sink SetSink(Sink sink);

}  // namespace Engine::Log
