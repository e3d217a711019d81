/*
 * Joins message, described cause and call stack into what(), parted by blank lines, while the log
 * entry gets the bare message once the members are set.
 */
#include "foundation/failures/custom_exception.h"

#include "foundation/failures/debug_utils.h"
#include "foundation/logging/package_logs.h"

namespace paxhaven {

CustomException::CustomException(std::string_view message, std::exception_ptr inner,
                                 std::optional<std::string> stackTrace)
    : ChainedException(fmt::format("{}\n\n{}\n\n{}", message, Describe(inner), DebugUtils::CurrentStackTrace()), inner),
      _stackTrace(std::move(stackTrace)) {
    tolvar::Logs::Exception.Error().Write(message);
}

}  // namespace paxhaven
