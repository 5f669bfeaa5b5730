/*
 * Turns script lines into words and finds the command that the first word names. Commands enter a
 * shared map while static variables are initialised, through `DRIVE_COMMAND`, so they are there
 * before a script runs. Bad input ends in a `Failure` whose text is meant for the script's author.
 */
#include "drive/Command.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/core/Global.h"

namespace Drive {
namespace {

using Commands = std::map<std::string_view, Command>;

}  // namespace

double Arguments::Number(std::size_t index, double fallback) const {
    if (index >= Count()) return fallback;

    const std::string& word = _words[index];
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number, so "5s" is refused, and so are "inf" and "nan", which the
    // parser itself would accept.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number))
        throw Failure(fmt::format("\"{}\" is no number", word));
    return number;
}

double Arguments::Seconds(std::size_t index, double fallback) const {
    const double seconds = Number(index, fallback);
    if (seconds < 0) throw Failure("a time cannot be negative");
    return seconds;
}

std::size_t Arguments::Choice(std::size_t index, std::initializer_list<std::string_view> choices) const {
    const auto found = std::ranges::find(choices, (*this)[index]);
    if (found == choices.end()) throw Failure(fmt::format("expected one of: {}", fmt::join(choices, ", ")));
    return static_cast<std::size_t>(found - choices.begin());
}

// Counts characters of the usage: "until THING [S]" has two blanks and one bracket, so it takes
// one or two arguments. A usage must therefore have single blanks, and none within a parameter.
bool Command::Accepts(std::size_t argumentCount) const {
    const auto most = static_cast<std::size_t>(std::ranges::count(usage, ' '));
    const auto optional = static_cast<std::size_t>(std::ranges::count(usage, '['));
    return argumentCount >= most - optional && argumentCount <= most;
}

// The map's key is a view into the usage, which must outlive it, as a literal does. A second
// command of the same name is not added and gives false.
bool Command::Register(Command command) {
    return Engine::Global<Commands>().emplace(command.Name(), command).second;
}

const Command& Command::Named(std::string_view name) {
    const Commands& commands = Engine::Global<Commands>();
    if (const auto found = commands.find(name); found != commands.end()) return found->second;

    std::string known;
    for (const auto& entry : commands) known += fmt::format(" {}", entry.first);
    throw Failure(fmt::format("unknown command; there are:{}", known));
}

std::vector<std::string> SplitWords(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    // Only a "#" at the start of a word ends the line, so "a#b" stays whole and a quoted "#b" is a
    // word.
    while (!(in >> std::ws).eof() && in.peek() != '#') {
        if (!(in >> std::quoted(words.emplace_back()))) throw Failure("a quote is not closed");
    }
    return words;
}

}  // namespace Drive
