#pragma once

#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"

namespace paxhaven {

/// Parses JSON that came from outside the game: an answer, a setting, a peer's request or a saved value. A text
/// longer than 4 MB or nested deeper than 100, which none of them is, gives a discarded value as invalid JSON does, so
/// that copying, comparing or printing the value, which recurse as deep as it is nested, cannot overflow the stack.
/// `refusal`, when given, receives why the text was refused.
Json ParseOutsideJson(std::string_view text, std::string* refusal = nullptr);

/// Parses JSON that the game stored itself, as its preferences, which a damaged disk or a hand may have changed: as
/// ParseOutsideJson refuses a text nested deeper than 100, but of any length, since what the game keeps may grow.
Json ParseStoredJson(std::string_view text, std::string* refusal = nullptr);

}  // namespace paxhaven
