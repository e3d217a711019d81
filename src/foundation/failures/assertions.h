#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace paxhaven {

struct AssertionException final : std::logic_error {
    AssertionException(const std::string& message, std::string_view userMessage)
        : std::logic_error(message), UserMessage(userMessage) {}

    std::string UserMessage;
};

/// Each check throws an AssertionException when it does not hold.
struct Assert {
    /// `max` is exclusive.
    static void IsBetween(double actual, double min, double max, std::string_view message = {});
    /// Zero counts as both negative and positive.
    static void IsNegative(double actual, std::string_view message = {});
    static void IsPositive(double actual, std::string_view message = {});
    static void IsStrictlyNegative(double actual, std::string_view message = {});
    static void IsStrictlyPositive(double actual, std::string_view message = {});
};

struct AssertUtils {
    static void AreStringEquals(std::string_view expected, std::string_view value, bool ignoreCase = false,
                                std::string_view message = {});
    [[noreturn]] static void Fail(const std::string& text, std::string_view message = {});
};

/// Checks who called a function. That function takes `caller = std::source_location::current()` and passes it on.
struct CallingAssert {
    static void FromConstructor(std::source_location caller);
    static void FromMethodName(std::string_view name, std::source_location caller);
    /// From a constructor or a component's OnCreate.
    static void FromInitialization(std::source_location caller);
};

}  // namespace paxhaven
