/*
 * Turns the text of a script into steps and their words into typed values. ReadScript splits each
 * line; the first word becomes the command, the rest its arguments, and a line with no words gives
 * no step. Arguments then hands out the words from front to back as numbers, durations or texts.
 * Errors are thrown as Failure: those from splitting get the file and line put in front by
 * ReadScript, while those from Arguments arise later, when a command takes its words, and carry no
 * position.
 */
#include "play/script.h"

#include <charconv>
#include <fstream>

namespace paxhaven::play {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Takes a quoted text off the front of `line`. A backslash keeps the next character as it is.
std::string TakeQuoted(std::string_view& line) {
    // Index 0 is the opening quote, which the caller has checked. From `"a\"b" c` this returns
    // `a"b` and leaves ` c` in `line`.
    std::string text;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '"') {
            line.remove_prefix(i + 1);
            return text;
        }
        if (line[i] == '\\' && i + 1 < line.size()) ++i;
        text += line[i];
    }
    throw Failure("a quote is not closed");
}

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    while (true) {
        // The clamp matters when only blanks are left: the search then gives npos, and removing
        // more than the view holds is undefined.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        // A # opens a comment only where a word would start, so `a#b # note` gives the single word
        // `a#b`.
        if (line.empty() || line.front() == '#') return words;
        if (line.front() == '"') {
            words.push_back({TakeQuoted(line), true});
        } else {
            words.push_back({std::string(line.substr(0, line.find_first_of(kBlanks)))});
            line.remove_prefix(words.back().text.size());
        }
    }
}

std::optional<TimeSpan> ParseDuration(std::string_view text) {
    static const std::map<std::string_view, double> kSeconds = {
        {"ms", 0.001}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
    constexpr std::string_view kDigits = "0123456789.";

    double seconds = 0;
    // Amounts add up: 1h30m is 1 * 3600 + 30 * 60 = 5400 seconds. The body runs at least once so
    // that an empty text fails in ParseNumber instead of counting as zero.
    do {
        const std::string_view digits = text.substr(0, text.find_first_not_of(kDigits));
        text.remove_prefix(digits.size());
        const auto amount = ParseNumber(digits);
        // The unit reaches to the next digit or dot, so `ms` is not mistaken for `m`. A bare
        // number leaves an empty unit, which is not in the table.
        const auto unit = kSeconds.find(text.substr(0, text.find_first_of(kDigits)));
        if (!amount || unit == kSeconds.end()) return std::nullopt;
        text.remove_prefix(unit->first.size());
        seconds += *amount * unit->second;
    } while (!text.empty());
    return TimeSpan::FromSeconds(seconds);
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, as in `12px`, and it accepts `inf`
    // and `nan`; both cases are refused here.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

const Word& Arguments::Next(std::string_view expected) {
    if (Empty()) throw Failure(fmt::format("expected {} at the end of the line", expected));
    return _words[_next++];
}

bool Arguments::Accept(std::string_view keyword) {
    // A quoted word is not a keyword, so a text that reads "in" stays available as a text. On a
    // mismatch the word is left for the next call.
    if (Empty() || _words[_next].quoted || _words[_next].text != keyword) return false;
    ++_next;
    return true;
}

int Arguments::Integer() {
    const std::string& text = Next("a whole number").text;
    const auto value = ParseNumber(text);
    // The number is read as a double first: 3.0 passes as 3, and 2.5 is refused.
    if (!value || *value != ToInt(*value)) throw Failure(fmt::format("expected a whole number, not '{}'", text));
    return ToInt(*value);
}

double Arguments::Number() {
    const std::string& text = Next("a number").text;
    if (const auto value = ParseNumber(text)) return *value;
    throw Failure(fmt::format("expected a number, not '{}'", text));
}

TimeSpan Arguments::Duration() {
    const std::string& text = Next("a duration").text;
    if (const auto duration = ParseDuration(text)) return *duration;
    throw Failure(fmt::format("expected a duration such as 500ms, 2s or 1h30m, not '{}'", text));
}

std::vector<Step> ReadScript(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream || !std::filesystem::is_regular_file(file))
        throw Failure(fmt::format("{}: cannot read the script", file.string()));

    std::vector<Step> steps;
    std::string source;
    for (int line = 1; std::getline(stream, source); ++line) {
        try {
            const std::vector<Word> words = SplitWords(source);
            if (!words.empty()) steps.push_back({line, source, words.front().text, {words.begin() + 1, words.end()}});
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}:{}: {}", file.string(), line, failure.what()));
        }
    }
    return steps;
}

}  // namespace paxhaven::play
