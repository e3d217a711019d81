/*
 * Checks values and callers, and reports a failure by throwing through AssertUtils::Fail. The
 * numeric checks share Expect, which builds the text from the expected range and the value found.
 * The caller checks take the function name in a std::source_location apart as text, so they depend
 * on how the compiler spells signatures.
 */
#include "foundation/failures/assertions.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace paxhaven {
namespace {

void Expect(bool holds, std::string_view expectation, double actual, std::string_view message) {
    // NaN fails each numeric check, since its comparisons are false.
    if (!holds) AssertUtils::Fail(fmt::format("Expected actual to be {}, but found {}.", expectation, actual), message);
}

/// The last two names of a function's signature.
struct Caller {
    explicit Caller(const std::source_location& location) {
        std::string_view name = location.function_name();
        // Skips a scope such as "(anonymous namespace)::", whose parenthesis would otherwise be
        // taken for the start of the parameters below.
        if (const auto scope = name.rfind("namespace)::"); scope < name.rfind('(')) name.remove_prefix(scope);
        name = name.substr(0, name.find('('));
        method = name.substr(name.find_last_of(": *&") + 1);
        // Drops the method and its "::". From "paxhaven::Ramp::Ramp(int)" the method is "Ramp",
        // six characters go, and "paxhaven::Ramp" leaves the type "Ramp". The min covers names too
        // short to have a scope.
        name.remove_suffix(std::min(name.size(), method.size() + 2));
        // Cuts template arguments, so that "Box<T>::Box" still counts as a constructor.
        name = name.substr(0, name.find('<'));
        type = name.substr(name.find_last_of(": *&") + 1);
    }

    bool IsConstructor() const { return method == type; }
    void Require(bool holds, std::string_view origin) const {
        if (!holds)
            AssertUtils::Fail(fmt::format("What {} was expected to call has to be called from {}.", method, origin));
    }

    std::string_view type, method;
};

}  // namespace

void Assert::IsBetween(double actual, double min, double max, std::string_view message) {
    Expect(min <= actual && actual < max, fmt::format("between {} and {} (exclusive)", min, max), actual, message);
}

void Assert::IsNegative(double actual, std::string_view message) {
    Expect(actual <= 0, "less or equal to 0", actual, message);
}

void Assert::IsPositive(double actual, std::string_view message) {
    Expect(actual >= 0, "greater than or equal to 0", actual, message);
}

void Assert::IsStrictlyNegative(double actual, std::string_view message) {
    Expect(actual < 0, "less than 0", actual, message);
}

void Assert::IsStrictlyPositive(double actual, std::string_view message) {
    Expect(actual > 0, "greater than 0", actual, message);
}

void AssertUtils::AreStringEquals(std::string_view expected, std::string_view value, bool ignoreCase,
                                  std::string_view message) {
    // The unsigned parameter matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char may hold.
    const auto fold = [&](unsigned char c) { return ignoreCase ? std::tolower(c) : c; };
    if (!std::ranges::equal(expected, value, {}, fold, fold))
        Fail(fmt::format("Value was {} expected {}", value, expected), message);
}

void AssertUtils::Fail(const std::string& text, std::string_view message) {
    throw AssertionException(text, message);
}

void CallingAssert::FromConstructor(std::source_location caller) {
    Caller(caller).Require(Caller(caller).IsConstructor(), "a constructor");
}

void CallingAssert::FromMethodName(std::string_view name, std::source_location caller) {
    // Compares the bare method name, case included, so a name with its class in front never
    // matches.
    Caller(caller).Require(Caller(caller).method == name, name);
}

void CallingAssert::FromInitialization(std::source_location caller) {
    const Caller from(caller);
    // Only the name OnCreate is compared, whatever type it belongs to.
    from.Require(from.IsConstructor() || from.method == "OnCreate", "a constructor or the OnCreate method");
}

}  // namespace paxhaven
