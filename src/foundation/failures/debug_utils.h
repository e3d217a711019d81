#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace paxhaven {

class CustomException;

/// A broken invariant is reported, not thrown, and the code goes on with a fallback:
///
///     DebugUtils::Report<ContractNotFoundException>("Contract not found: " + id);
struct DebugUtils {
    /// The reason, with the ids by which support finds the player.
    static std::string CreateDebugMessage(std::string_view reason);
    /// Records a non-fatal issue in the crash reporter. Neither logs nor throws.
    static void ReportIssue(const CustomException& issue);

    /// Makes an `Issue` of the debug message, which logs it, and reports it.
    template <class Issue>
    static void Report(std::string_view reason, std::exception_ptr inner = {}) {
        ReportIssue(Issue(CreateDebugMessage(reason), std::move(inner)));
    }

    /// One line for each frame, innermost first.
    static std::string CurrentStackTrace();
};

}  // namespace paxhaven
