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

/// Commands that are registered together.
class CommandList final : public Asset {
    REFLECTED(CommandList, Asset);

public:
    std::vector<Ref<Command>> Commands;
};

}  // namespace paxhaven
