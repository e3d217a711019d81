#include "foundation/failures/game_exceptions.h"

#include <fmt/format.h>

namespace paxhaven {

GameException::GameException(std::string_view message, std::exception_ptr inner)
    : CustomException(message, std::move(inner), DebugUtils::CurrentStackTrace()) {}

BuildableSkinPickerMissingEquippedException::BuildableSkinPickerMissingEquippedException(
    std::string_view skinId, std::exception_ptr inner, std::optional<std::string> stackTrace)
    : CustomException(DebugUtils::CreateDebugMessage(fmt::format(
                          "The buildable's currently equipped skin is not available in skin picker ({})", skinId)),
                      std::move(inner), std::move(stackTrace)) {}

}  // namespace paxhaven
