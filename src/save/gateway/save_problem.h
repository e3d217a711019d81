#pragma once

#include <exception>
#include <stdexcept>

#include "engine/core/enum.h"

namespace paxhaven {

/// Why the save could not be taken into use, as far as the player can act on it.
ENUM(SaveProblem, Unreadable, DiskFull, Locked, ReadOnly, FromOlderGame, FromNewerGame);

/// The save is refused before anything is written into it.
class SaveRefusedError : public std::runtime_error {
public:
    SaveRefusedError(SaveProblem problem, const std::string& message)
        : std::runtime_error(message), _problem(problem) {}

    SaveProblem Problem() const { return _problem; }

private:
    SaveProblem _problem;
};

/// The first cause along the chain of `error` that tells what went wrong; Unreadable when none does.
SaveProblem SaveProblemOf(const std::exception_ptr& error);

}  // namespace paxhaven
