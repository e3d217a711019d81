#pragma once

#include <memory>
#include <string_view>

#include "devtools/terminal/command.h"
#include "devtools/terminal/command_processor.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

/// Suggests command names while the first word is not a known command yet.
class CommandAutoCompleteProvider final : public IAutoCompleteProvider {
public:
    /// `commands` is the processor's own list, so that later commands are suggested too.
    CommandAutoCompleteProvider(const std::vector<ICommand*>& commands, int resultLimit, int triggerLength)
        : _commands(commands), _resultLimit(resultLimit), _triggerLength(triggerLength) {}

    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override;
    int AutoCompleteResultLimit() const override { return _resultLimit; }
    int AutoCompleteTriggerLength() const override { return _triggerLength; }

private:
    const std::vector<ICommand*>& _commands;
    int _resultLimit;
    int _triggerLength;
};

/// The suggestions for a partial line: command names, or the arguments that a known command proposes.
class AutoCompleteProcessor {
public:
    AutoCompleteProcessor(CommandProcessor& commandProcessor, int resultLimit, int triggerLength)
        : _commandAutoComplete(commandProcessor.KnownCommands(), resultLimit, triggerLength),
          _commandProcessor(commandProcessor) {}

    /// Empties `results` first. The first word turns to the command's own suggestions only once it is typed in full,
    /// in its exact case.
    bool TryAutoComplete(std::string_view input, std::vector<std::string>& results) const;

private:
    CommandAutoCompleteProvider _commandAutoComplete;
    CommandProcessor& _commandProcessor;
};

/// The root of the developer's terminal: it runs the lines that the console submits and answers its suggestions.
class DevTerminalManager final : public Behaviour {
    REFLECTED(DevTerminalManager, Behaviour);

public:
    template <class Commands>
    void AddCommands(const Commands& commands) {
        _commandProcessor->AddCommands(commands);
    }
    void AddCommand(ICommand& command) { _commandProcessor->AddCommand(command); }
    /// What a command throws is logged: a developer's typo never ends the game.
    void ProcessCommand(std::string_view input);
    bool TryProcessAutoCompleteResults(std::string_view input, std::vector<std::string>& results) const;
    const std::vector<ICommand*>& KnownCommands() const { return _commandProcessor->KnownCommands(); }

private:
    void OnCreate() override;

    int _autoCompleteResultLimit = 4;
    int _autoCompleteCommandTriggerLength = 1;
    std::unique_ptr<CommandProcessor> _commandProcessor = std::make_unique<CommandProcessor>();
    std::unique_ptr<AutoCompleteProcessor> _autoCompleteProcessor;
};

/// Registers a list of commands with the terminal, when the developer's switch is on; otherwise it removes itself.
class CommandsInitializer final : public Behaviour {
    REFLECTED(CommandsInitializer, Behaviour);

private:
    void OnCreate() override;

    Ref<CommandList> _commands;
    Ref<DevTerminalManager> _devTerminal;
};

}  // namespace paxhaven
