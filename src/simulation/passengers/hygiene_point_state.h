#pragma once

#include <optional>

namespace paxhaven {

/// How clean one cell of the terminal's floor is.
struct HygienePointState {
    /// A positive value cleans, and any other soils.
    void UpdateValues(int modification, bool removed) {
        const int sign = removed ? -1 : 1;
        modification > 0 ? Cleanliness += sign* modification : Dirtiness -= sign * modification;
    }
    /// Nothing where no building has any effect.
    std::optional<int> GetTotalHygiene() const {
        return Cleanliness > 0 || Dirtiness > 0 ? std::optional(Cleanliness - Dirtiness) : std::nullopt;
    }

    int Cleanliness = 0, Dirtiness = 0;
    /// A building stands on it, so it does not count.
    bool Blocked = false;
};

}  // namespace paxhaven
