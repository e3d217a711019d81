#pragma once

#include <string_view>
#include <vector>

namespace paxhaven::detail {

/// A piece of a number picture or a date pattern: literal text, or a run of one repeated character.
struct PatternToken {
    std::string_view text;
    bool literal;

    /// The repeated character; zero for literal text.
    char Symbol() const { return literal ? '\0' : text.front(); }
    int Count() const { return static_cast<int>(text.size()); }
};

/// Throws FormatError for an unclosed quote or a backslash at the end.
std::vector<PatternToken> SplitPattern(std::string_view pattern);

}  // namespace paxhaven::detail
