/*
 * Answers the help command from a list of registered commands: it prints one command's help, or
 * the names of all of them, and suggests names for its argument. The list is filled through
 * AddCommand, and its order is the order of the printed list.
 */
#include "devtools/terminal/help_command.h"

#include <algorithm>

#include "devtools/terminal/auto_complete_utils.h"
#include "devtools/terminal/terminal_logs.h"
#include "engine/core/strings.h"

namespace paxhaven {

void HelpCommand::AddCommand(ICommand& command) {
    // Duplicates are told by address, so adding the same object again changes nothing, while two
    // objects sharing a name are both kept.
    if (std::ranges::find(_knownCommands, &command) == _knownCommands.end()) _knownCommands.push_back(&command);
}

void HelpCommand::Process(CommandArguments arguments) {
    if (!arguments.empty()) {
        const auto command = std::ranges::find(_knownCommands, arguments[0], &ICommand::Name);
        if (command != _knownCommands.end()) return quillon::Logs::Help.Write((*command)->Help());
        // There is no return here: after the error the full list is printed too, so that the right
        // name can be found.
        quillon::Logs::Commands.Error().Write("Could not find any command {}", arguments[0]);
    }
    quillon::Logs::Help.Write(GetHelpText());
}

bool HelpCommand::TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const {
    results.clear();
    if (arguments.empty()) {
        // With no word to compare, the similarity search is replaced by a prefix search under the
        // same limit.
        results = AutoCompleteUtils::FindCommandsStartingWith(_knownCommands, "", AutoCompleteResultLimit());
    } else if (arguments.size() == 1 && !arguments[0].empty()) {
        results = AutoCompleteUtils::FindCommandsMatching(_knownCommands, arguments[0], AutoCompleteThresholdSimilarity,
                                                          AutoCompleteResultLimit());
        if (results.size() == 1 && results[0] == Trim(arguments[0])) results.clear();
    }
    return !results.empty();
}

std::string HelpCommand::GetHelpText() const {
    std::string text = fmt::format(
        "To have more information about a given command, type {} myCommand\nList of known commands:\n", Name());
    if (_knownCommands.empty()) text += "No command found.\n";
    for (const ICommand* command : _knownCommands) text += fmt::format(" - {}\n", command->Name());
    return text;
}

}  // namespace paxhaven
