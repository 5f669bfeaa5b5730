#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/// Adds a command to the driver. The usage is its name and parameters, optional ones in brackets: "until THING [S]".
#define DRIVE_COMMAND(Function, usage) \
    [[maybe_unused]] static const bool registered##Function = ::Drive::Command::Register({usage, &Function})

namespace Drive {

class Driver;

/// Why a command could not do what it was told.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    std::size_t Count() const { return _words.size(); }
    const std::string& operator[](std::size_t index) const { return _words.at(index); }

    /// `fallback` stands in for one that was left out.
    double Number(std::size_t index, double fallback = 0) const;
    /// A number that is not negative.
    double Seconds(std::size_t index, double fallback = 0) const;
    /// The place of the word among the choices.
    std::size_t Choice(std::size_t index, std::initializer_list<std::string_view> choices) const;

private:
    std::vector<std::string> _words;
};

struct Command {
    std::string_view usage;
    void (*run)(Driver&, const Arguments&);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    bool Accepts(std::size_t argumentCount) const;

    static bool Register(Command command);
    /// Fails for an unknown name.
    static const Command& Named(std::string_view name);
};

/// Splits a line at blanks, up to a "#" that begins a word. Quotes keep a word together; in them, \ escapes.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace Drive
