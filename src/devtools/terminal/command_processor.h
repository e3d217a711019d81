#pragma once

#include <string_view>

#include "devtools/terminal/help_command.h"

namespace paxhaven {

/// Splits the developer terminal's lines into words and runs the command that the first one names.
class CommandProcessor {
public:
    CommandProcessor() = default;
    CommandProcessor(const CommandProcessor&) = delete;
    CommandProcessor& operator=(const CommandProcessor&) = delete;

    /// The command must outlive the processor, as an asset does. Of two with one name, the first added is run.
    void AddCommand(ICommand& command);
    template <class Commands>
    void AddCommands(const Commands& commands) {
        for (const auto& command : commands) AddCommand(*command);
    }
    /// In the order of adding, after the help command.
    const std::vector<ICommand*>& KnownCommands() const { return _knownCommands; }

    /// Spaces and tabs separate words, except between a pair of like quotes. A quote also ends a word; none is empty.
    static std::vector<std::string> ParseArguments(std::string_view input);
    /// What the command throws goes to the caller.
    void ProcessCommand(std::string_view input);

private:
    HelpCommand _helpCommand;
    std::vector<ICommand*> _knownCommands{&_helpCommand};
};

}  // namespace paxhaven
