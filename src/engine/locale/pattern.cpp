/*
 * Cuts a pattern from left to right into literals and runs of one repeated character. The tokens
 * are views into the pattern, so its characters must outlive them.
 */
#include "engine/locale/pattern.h"

#include "engine/locale/format.h"

namespace paxhaven::detail {

std::vector<PatternToken> SplitPattern(std::string_view pattern) {
    std::vector<PatternToken> tokens;
    for (std::string_view rest = pattern; !rest.empty();) {
        const char first = rest.front();
        if (first == '\'' || first == '"') {
            const std::size_t close = rest.find(first, 1);
            if (close == std::string_view::npos) throw FormatError(fmt::format("Unclosed quote in \"{}\"", pattern));
            tokens.push_back({rest.substr(1, close - 1), true});
            rest.remove_prefix(close + 1);
        } else if (first == '\\') {
            if (rest.size() < 2) throw FormatError(fmt::format("Nothing follows the backslash in \"{}\"", pattern));
            tokens.push_back({rest.substr(1, 1), true});
            rest.remove_prefix(2);
        } else {
            // At the end of the pattern the search gives npos, and substr then takes all that is
            // left: "dd/MM" gives "dd", "/" and "MM".
            tokens.push_back({rest.substr(0, rest.find_first_not_of(first)), false});
            rest.remove_prefix(tokens.back().text.size());
        }
    }
    return tokens;
}

}  // namespace paxhaven::detail
