#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/time_span.h"

namespace paxhaven::play {

/// A step could not be carried out, or what it expected is not so.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool quoted = false;
};

/// The words after a command, taken one by one. Each call throws a Failure that says what it expected.
class Arguments {
public:
    explicit Arguments(std::vector<Word> words) : _words(std::move(words)) {}

    bool Empty() const { return _next == _words.size(); }
    const Word& Next(std::string_view expected);
    /// Takes the next word if it is this unquoted keyword.
    bool Accept(std::string_view keyword);

    std::string Text() { return Next("a text").text; }
    int Integer();
    double Number();
    /// Such as 250ms, 1.5s, 20m, 2h30m or 3d.
    TimeSpan Duration();

private:
    std::vector<Word> _words;
    std::size_t _next = 0;
};

struct Step {
    int line = 0;
    std::string source;
    std::string command;
    std::vector<Word> arguments;
};

/// Throws a Failure that starts with "file:line: ".
std::vector<Step> ReadScript(const std::filesystem::path& file);

/// Nothing unless the whole text is a finite number.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace paxhaven::play
