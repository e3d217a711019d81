#pragma once

#include <span>
#include <string>
#include <vector>

namespace paxhaven {

/// The words of a terminal line that follow the command's name.
using CommandArguments = std::span<const std::string>;

/// Something that the developer terminal can run. It reports through the log.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual std::string Help() const = 0;
    /// The word that runs it; case matters.
    virtual std::string Name() const = 0;
    virtual void Process(CommandArguments arguments) = 0;
};

/// A command that suggests its arguments.
class IAutoCompleteProvider {
public:
    virtual ~IAutoCompleteProvider() = default;

    /// Fills `results` and says whether it holds any.
    virtual bool TryGetAutoCompleteResult(CommandArguments arguments, std::vector<std::string>& results) const = 0;
    /// The provider applies these two itself.
    virtual int AutoCompleteResultLimit() const = 0;
    virtual int AutoCompleteTriggerLength() const = 0;
};

}  // namespace paxhaven
