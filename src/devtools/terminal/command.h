#pragma once

#include "devtools/terminal/command_interfaces.h"
#include "engine/assets/asset.h"

namespace paxhaven {

/// A terminal command as an asset. Content gives it its word.
class Command : public Asset, public ICommand {
    REFLECTED(Command, Asset);

public:
    std::string Name() const final { return _name; }
    void CheckContent(ContentCheck& check) const override;

private:
    std::string _name;
};

/// A command that suggests up to five of its words, even before one is typed.
class CompletingCommand : public Command, public IAutoCompleteProvider {
    REFLECTED(CompletingCommand, Command);

public:
    int AutoCompleteResultLimit() const override { return 5; }
    int AutoCompleteTriggerLength() const override { return 0; }

protected:
    CompletingCommand() = default;
};

/// Commands that are registered together.
class CommandList final : public Asset {
    REFLECTED(CommandList, Asset);

public:
    std::vector<Ref<Command>> Commands;
};

}  // namespace paxhaven
