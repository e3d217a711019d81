/*
 * Keeps the known commands, splits a typed line into words and hands the words after the first to
 * the command it names.
 */
#include "devtools/terminal/command_processor.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "devtools/terminal/terminal_logs.h"

namespace paxhaven {

void CommandProcessor::AddCommand(ICommand& command) {
    // Compares addresses, not names: the same object is added once, while two commands may share a
    // name.
    if (std::ranges::find(_knownCommands, &command) != _knownCommands.end()) return;
    _knownCommands.push_back(&command);
    _helpCommand.AddCommand(command);
}

std::vector<std::string> CommandProcessor::ParseArguments(std::string_view input) {
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) words.push_back(std::exchange(word, {}));
    };

    std::optional<char> openQuote;
    for (const char c : input) {
        // Tested first, so that only the quote that opened a stretch closes it: say "it's on"
        // gives the words say and it's on. With no quote open the comparison is false.
        if (c == openQuote) {
            openQuote.reset();
            endWord();
        } else if (!openQuote && (c == '"' || c == '\'')) {
            openQuote = c;
            endWord();
        } else if (!openQuote && (c == ' ' || c == '\t')) {
            endWord();
        } else {
            word += c;
        }
    }
    // Takes the last word, and also the rest of a line whose quote was not closed.
    endWord();
    return words;
}

void CommandProcessor::ProcessCommand(std::string_view input) {
    const std::vector<std::string> words = ParseArguments(input);
    if (words.empty()) return;
    const auto command = std::ranges::find(_knownCommands, words[0], &ICommand::Name);
    if (command == _knownCommands.end())
        return quillon::Logs::Engine.Error().Write("Cannot find any command with name {}", words[0]);
    (*command)->Process(CommandArguments(words).subspan(1));
}

}  // namespace paxhaven
