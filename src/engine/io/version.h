#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paxhaven {

/// A dotted version number of two to four parts. A missing part counts below 0: 1.2 comes before 1.2.0.
class Version {
public:
    static std::optional<Version> Parse(std::string_view text);
    /// The game's own, from the build.
    static Version OfGame();

    std::string ToString() const;
    auto operator<=>(const Version&) const = default;

private:
    Version() = default;

    std::vector<int> _parts;
};

}  // namespace paxhaven
