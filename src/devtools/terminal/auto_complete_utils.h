#pragma once

#include <string_view>

#include "devtools/terminal/command_interfaces.h"

namespace paxhaven {

/// Each search gives at most `limit` command names, in the order of the commands.
struct AutoCompleteUtils {
    using Commands = std::span<ICommand* const>;
    using Names = std::vector<std::string>;

    static Names FindCommandsStartingWith(Commands commands, std::string_view input, int limit);
    /// Ignores case.
    static Names FindCommandsContaining(Commands commands, std::string_view input, int limit);
    static Names FindCommandsSimilar(Commands commands, std::string_view input, float threshold, int limit);
    /// The three searches in turn. Each is cut to the places left before its repeats are dropped, so places may stay
    /// empty although more commands match.
    static Names FindCommandsMatching(Commands commands, std::string_view input, float threshold, int limit);
};

}  // namespace paxhaven
