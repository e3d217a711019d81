#pragma once

#include <string>

namespace paxhaven {

/// A made-up identity. The same seed always gives the same one.
struct RandomPax {
    static constexpr char City[] = "Paris";
    static constexpr char Country[] = "France";

    RandomPax(int seed, bool isMale);

    /// The first is the given name.
    std::string Surname, Name;
    std::string Gender, Birthdate, Seat;
    /// The passport's machine-readable line, of 121 characters.
    std::string IdText;
};

}  // namespace paxhaven
