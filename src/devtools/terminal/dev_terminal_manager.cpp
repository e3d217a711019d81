/*
 * Runs the lines submitted to the developer's terminal and finds suggestions for a partial one. A
 * partial line is split into words: when the first is exactly a known command's name, that command
 * suggests its arguments, otherwise similar command names are offered. Both paths read the command
 * list held by the command processor. Suggestions are available only after OnCreate has built the
 * auto-complete processor, while commands can be added and run before that.
 */
#include "devtools/terminal/dev_terminal_manager.h"

#include <algorithm>

#include "devtools/terminal/auto_complete_utils.h"
#include "devtools/terminal/terminal_logs.h"
#include "engine/core/strings.h"
#include "foundation/core/developer_mode.h"

namespace paxhaven {

REFLECT(DevTerminalManager, _autoCompleteResultLimit, _autoCompleteCommandTriggerLength);
REFLECT(CommandsInitializer, _commands, _devTerminal);

bool CommandAutoCompleteProvider::TryGetAutoCompleteResult(CommandArguments arguments,
                                                           std::vector<std::string>& results) const {
    // A second word after an unknown command ends the suggestions, since only a lone first word
    // can still become a command name.
    if (arguments.size() != 1 || std::ssize(arguments[0]) < _triggerLength) return false;
    results = AutoCompleteUtils::FindCommandsMatching(_commands, arguments[0],
                                                      HelpCommand::AutoCompleteThresholdSimilarity, _resultLimit);
    // A single match equal to the word already typed would add nothing, so it counts as no result.
    if (results.size() == 1 && results[0] == Trim(arguments[0])) results.clear();
    return !results.empty();
}

bool AutoCompleteProcessor::TryAutoComplete(std::string_view input, std::vector<std::string>& results) const {
    results.clear();
    const std::vector<std::string> words = CommandProcessor::ParseArguments(input);
    if (words.empty()) return false;
    const std::vector<ICommand*>& commands = _commandProcessor.KnownCommands();
    const auto command = std::ranges::find(commands, words[0], &ICommand::Name);
    if (command == commands.end()) return _commandAutoComplete.TryGetAutoCompleteResult(words, results);
    // The command's own name is cut off first: "help pr" passes one word, "pr", and "help" alone
    // passes none. A command that is no provider suggests nothing.
    if (const auto* provider = dynamic_cast<const IAutoCompleteProvider*>(*command))
        return provider->TryGetAutoCompleteResult(CommandArguments(words).subspan(1), results);
    return false;
}

void DevTerminalManager::OnCreate() {
    // Both limits are copied here, so changing the fields later does not affect the processor.
    _autoCompleteProcessor = std::make_unique<AutoCompleteProcessor>(*_commandProcessor, _autoCompleteResultLimit,
                                                                     _autoCompleteCommandTriggerLength);
}

void DevTerminalManager::ProcessCommand(std::string_view input) {
    try {
        _commandProcessor->ProcessCommand(input);
    } catch (...) {
        quillon::Logs::Engine.Exception(std::current_exception()).Write();
    }
}

bool DevTerminalManager::TryProcessAutoCompleteResults(std::string_view input,
                                                       std::vector<std::string>& results) const {
    // Emptying the results here too keeps a caller from showing the suggestions of an earlier
    // line.
    if (!_autoCompleteProcessor) {
        results.clear();
        return false;
    }
    return _autoCompleteProcessor->TryAutoComplete(input, results);
}

void CommandsInitializer::OnCreate() {
    if (!DeveloperMode::IsOn()) return Destroy(this);
    _devTerminal->AddCommands(_commands->Commands);
}

}  // namespace paxhaven
