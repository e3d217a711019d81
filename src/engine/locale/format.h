#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/date_time.h"
#include "engine/locale/culture.h"

// Texts for the player and for stored data. Log lines need no culture: use fmt for those.
//
// Numbers    A letter and an optional precision: N (grouped), F (fixed), D (padded integer), P (percentage),
//            C (currency), E, X, G (the default: 7 significant digits for a float, 15 for a double), R (exact).
//            Or a picture such as "00", "0.#", "#,0.00" or "+0;-0;0". Halves round away from zero.
// Dates      One letter: d D (date), t T (time), g G f F (both; G is the default), M, Y, s, u, o, r. Or a pattern of
//            yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s fff FFF tt zzz K.
// Durations  By default "[-][d.]hh:mm:ss[.fffffff]". Or a pattern of d h m s f F, which shows no sign and in which
//            every other character must be literal.
// In pictures and patterns 'quoted' text and a character after a backslash are literal.

namespace paxhaven {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Anything that can be formatted: a number, flag, text, date, duration, ENUM or object with a ToString method, or an
/// optional one of these.
class FormatArgument {
public:
    using Value = std::variant<std::string, bool, std::int64_t, float, double, DateTime, TimeSpan>;

    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::same_as<T, char>) {
            _value = std::string(1, value);
        } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
            _value = static_cast<std::int64_t>(value);
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            _value = std::string(std::string_view(value));
        } else if constexpr (NamedEnum<T>) {
            _value = ToString(value);
        } else if constexpr (requires { value.ToString(); }) {
            *this = value.ToString();
        } else if constexpr (requires { value.has_value(); }) {
            if (value) *this = *value;
        } else {
            _value = value;
        }
    }

    const Value& Get() const { return _value; }

private:
    Value _value;
};

/// One value: `ToText(1234.5, "n0")` gives "1,235". Throws FormatError for a format that does not suit the value.
std::string ToText(const FormatArgument& value, std::string_view format = {},
                   const Culture& culture = Culture::Current());
std::string ToInvariantText(const FormatArgument& value, std::string_view format = {});

/// Fills in the items `{index[,width][:format]}`; "{{" and "}}" stand for braces. Throws FormatError.
std::string FormatList(const Culture& culture, std::string_view format, std::span<const FormatArgument> arguments);

/// `Format("{0:n0} / {1:HH:mm}", count, date)`, in the current culture.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(Culture::Current(), format, std::array<FormatArgument, sizeof...(Args)>{arguments...});
}

template <class... Args>
std::string FormatInvariant(std::string_view format, const Args&... arguments) {
    return FormatList(Culture::Invariant(), format, std::array<FormatArgument, sizeof...(Args)>{arguments...});
}

}  // namespace paxhaven
