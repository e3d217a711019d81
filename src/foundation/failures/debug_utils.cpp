/*
 * Supplies both ends of a failure report: the text and call stack that go into an issue, and the
 * hand-over of the finished issue to telemetry.
 */
#include "foundation/failures/debug_utils.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

#include <fmt/format.h>
#include "engine/core/log.h"
#include "foundation/failures/custom_exception.h"
#include "platform/analytics/telemetry.h"
#include "platform/backend/backend_client.h"

namespace paxhaven {

std::string DebugUtils::CreateDebugMessage(std::string_view reason) {
    const LoginResult& login = IBackendClient::Instance().CurrentLogin();
    return fmt::format("---- Debug sent ----\nReason: {}\nBackendId: {} / EntityId: {}", reason, login.PlayerId,
                       login.EntityId);
}

// typeid looks through the base reference, so a ContractNotFoundException is recorded under its
// own type and not as CustomException.
void DebugUtils::ReportIssue(const CustomException& issue) {
    ITelemetry::Instance().RecordNonFatal(TypeNameOf(typeid(issue)), issue.what());
}

std::string DebugUtils::CurrentStackTrace() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols allocates one block for all the strings, so a single free releases them.
    // It gives null on failure, and the trace then stays empty.
    const std::unique_ptr<char*[], decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);

    std::string trace;
    // Frame 0 is this function itself and is left out: with a count of 3, frames 1 and 2 are
    // written.
    for (int frame = 1; symbols && frame < count; ++frame) trace += fmt::format("  at {}\n", symbols[frame]);
    return trace;
}

}  // namespace paxhaven
