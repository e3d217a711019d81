#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace paxhaven {

/// A failure that may have been caused by another.
class ChainedException : public std::runtime_error {
public:
    explicit ChainedException(const std::string& message, std::exception_ptr inner = {})
        : std::runtime_error(message), _inner(std::move(inner)) {}

    const std::exception_ptr& InnerException() const { return _inner; }

private:
    std::exception_ptr _inner;
};

/// A failure that logs its message as an error the moment it is made, thrown or not. `what()` also holds the inner
/// failure and the call stack. Most are not thrown, but handed to DebugUtils::ReportIssue.
class CustomException : public ChainedException {
public:
    explicit CustomException(std::string_view message, std::exception_ptr inner = {},
                             std::optional<std::string> stackTrace = {});

    /// The text given to the constructor, not the stack of the throw.
    const std::optional<std::string>& StackTrace() const { return _stackTrace; }

private:
    std::optional<std::string> _stackTrace;
};

/// A web request ended in a connection, protocol or data-processing error.
struct EngineWebRequestException final : ChainedException {
    EngineWebRequestException(const std::string& message, std::int64_t statusCode, int webRequestResult,
                              std::exception_ptr inner = {})
        : ChainedException(message, std::move(inner)), StatusCode(statusCode), WebRequestResult(webRequestResult) {}

    std::int64_t StatusCode;
    int WebRequestResult;
};

}  // namespace paxhaven
