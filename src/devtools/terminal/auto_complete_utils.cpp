/*
 * Finds command names by prefix, by part and by likeness, through one shared loop that takes the
 * test as a parameter. The combined search runs the three from strictest to loosest, so closer
 * matches come first.
 */
#include "devtools/terminal/auto_complete_utils.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "foundation/helpers/text/strings.h"

namespace paxhaven {
namespace {

using Names = AutoCompleteUtils::Names;

template <class Matches>
Names FindNames(AutoCompleteUtils::Commands commands, int limit, Matches matches) {
    Names names;
    for (const ICommand* command : commands) {
        // Checked before a name is taken, so a limit of zero or less gives an empty list.
        if (std::ssize(names) >= limit) break;
        if (std::string name = command->Name(); matches(name)) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

Names AutoCompleteUtils::FindCommandsStartingWith(Commands commands, std::string_view input, int limit) {
    return FindNames(commands, limit, [&](std::string_view name) { return name.starts_with(input); });
}

Names AutoCompleteUtils::FindCommandsContaining(Commands commands, std::string_view input, int limit) {
    return FindNames(commands, limit, [&](std::string_view name) { return ContainsIgnoreCase(name, input); });
}

Names AutoCompleteUtils::FindCommandsSimilar(Commands commands, std::string_view input, float threshold, int limit) {
    return FindNames(commands, limit,
                     [&](std::string_view name) { return Strings::IsSimilar(name, input, Clamp01(threshold)); });
}

Names AutoCompleteUtils::FindCommandsMatching(Commands commands, std::string_view input, float threshold, int limit) {
    Names names = FindCommandsStartingWith(commands, input, limit);
    // Counted afresh for each search. With a limit of 5 and two names found by prefix, the next
    // search may return three.
    const auto placesLeft = [&] { return limit - static_cast<int>(names.size()); };
    const auto append = [&](const Names& more) {
        for (const std::string& name : more) {
            // A name that matches by prefix also matches by part, so repeats are usual here.
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
        }
    };
    append(FindCommandsContaining(commands, input, placesLeft()));
    append(FindCommandsSimilar(commands, input, threshold, placesLeft()));
    return names;
}

}  // namespace paxhaven
