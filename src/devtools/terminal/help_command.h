/*
 * Declares a command that is also a suggestion provider, working on a list of its own that others
 * must fill through AddCommand before it can describe anything.
 */
#pragma once

#include "devtools/terminal/command_interfaces.h"

namespace paxhaven {

/// Lists the other commands, or shows the help of one.
class HelpCommand final : public ICommand, public IAutoCompleteProvider {
public:
    // Also used by CommandAutoCompleteProvider, so changing it alters the suggestions for the
    // first word too.
    static constexpr float AutoCompleteThresholdSimilarity = 0.7F;

    void AddCommand(ICommand& command);

    std::string Help() const override { return {}; }
    std::string Name() const override { return "help"; }
    void Process(CommandArguments arguments) override;

    bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const override;
    int AutoCompleteResultLimit() const override { return 4; }
    int AutoCompleteTriggerLength() const override { return 0; }

private:
    std::string GetHelpText() const;

    // Plain pointers that are not owned: a command must outlive its entry here.
    std::vector<ICommand*> _knownCommands;
};

}  // namespace paxhaven
