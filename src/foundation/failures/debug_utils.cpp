#include "foundation/failures/debug_utils.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>

namespace paxhaven {

std::string DebugUtils::CreateDebugMessage(std::string_view reason) {
    // TODO(services): take both ids from the backend client.
    const std::string playerId, entityId;
    return fmt::format("---- Debug sent ----\nReason: {}\nBackendId: {} / EntityId: {}", reason, playerId, entityId);
}

void DebugUtils::ReportIssue([[maybe_unused]] const CustomException& issue) {
    // TODO(analytics): record the issue in the crash reporter as non-fatal.
}

std::string DebugUtils::CurrentStackTrace() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*[], decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);

    std::string trace;
    for (int frame = 1; symbols && frame < count; ++frame) trace += fmt::format("  at {}\n", symbols[frame]);
    return trace;
}

}  // namespace paxhaven
