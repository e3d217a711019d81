/*
 * Turns dates and durations into text by expanding a pattern token by token. FormatDate lets
 * DatePatternOf replace a one-letter format by its full pattern, then appends what DateField gives
 * for each token. FormatDuration does the same with DurationField, but on the length without its
 * sign, so a minus appears only where the default format adds it. An unquoted character without a
 * meaning is copied into a date but refused in a duration.
 */
#include "engine/locale/time_format.h"

#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/pattern.h"

namespace paxhaven::detail {
namespace {

std::string Padded(int value, int digits) {
    return fmt::format("{:0{}}", value, digits);
}

/// "f" keeps the trailing zeros of the fraction of a second and "F" drops them.
std::string FractionOfSecond(std::int64_t ticks, PatternToken token) {
    // The fraction is cut, not rounded: 1239999 ticks give "123" for "fff". More than seven
    // letters still give seven digits.
    const std::string digits = fmt::format("{:07}", ticks % TimeSpan::kTicksPerSecond).substr(0, token.Count());
    return token.Symbol() == 'f' ? digits : std::string(TrimEnd(digits, "0"));
}

std::string UtcOffset(DateTime date, int letters) {
    // Dates that are not UTC, unspecified ones included, take the wall clock's offset at that
    // date. For two hours ahead, one letter gives "+2", two give "+02" and three or more give
    // "+02:00".
    const TimeSpan offset = date.Kind() == DateTimeKind::Utc ? TimeSpan() : WallClock::UtcOffsetAt(date);
    const std::string hours =
        (offset < TimeSpan() ? "-" : "+") + Padded(offset.Duration().Hours(), std::min(letters, 2));
    return letters < 3 ? hours : hours + ":" + Padded(offset.Duration().Minutes(), 2);
}

std::string DateField(DateTime date, PatternToken token, const DateSymbols& symbols) {
    const int count = token.Count();
    const int digits = std::min(count, 2);
    switch (token.Symbol()) {
        case 'y': return Padded(count <= 2 ? date.Year() % 100 : date.Year(), count);
        case 'M':
            if (count <= 2) return Padded(date.Month(), count);
            return (count == 3 ? symbols.shortMonths : symbols.months)[date.Month() - 1];
        case 'd':
            if (count <= 2) return Padded(date.Day(), count);
            return (count == 3 ? symbols.shortDays : symbols.days)[static_cast<int>(date.GetDayOfWeek())];
        case 'H': return Padded(date.Hour(), digits);
        // Maps 0 to 12, 12 to 12 and 13 to 1, so the twelve-hour clock never shows a zero.
        case 'h': return Padded((date.Hour() + 11) % 12 + 1, digits);
        case 'm': return Padded(date.Minute(), digits);
        case 's': return Padded(date.Second(), digits);
        case 'f':
        case 'F': return FractionOfSecond(date.Ticks(), token);
        case 't': return date.Hour() < 12 ? symbols.am : symbols.pm;
        case 'z': return UtcOffset(date, count);
        case 'K':
            if (date.Kind() == DateTimeKind::Local) return UtcOffset(date, 3);
            return date.Kind() == DateTimeKind::Utc ? "Z" : "";
        // Writes nothing, which lets "%d" ask for the day alone; a bare "d" would be taken by
        // DatePatternOf as the short date.
        case '%': return {};
        default: return std::string(token.text);
    }
}

std::string DurationField(TimeSpan span, PatternToken token) {
    switch (token.Symbol()) {
        case '\0': return std::string(token.text);
        case 'd': return Padded(span.Days(), token.Count());
        case 'h': return Padded(span.Hours(), token.Count());
        case 'm': return Padded(span.Minutes(), token.Count());
        case 's': return Padded(span.Seconds(), token.Count());
        case 'f':
        case 'F': return FractionOfSecond(span.Ticks(), token);
        case '%': return {};
        default: throw FormatError(fmt::format("'{}' must be quoted in a duration's format", token.text));
    }
}

}  // namespace

std::string DatePatternOf(std::string_view format, const Culture& culture) {
    if (format.size() > 1) return std::string(format);
    const DateSymbols& symbols = culture.Dates();
    switch (format.empty() ? 'G' : format.front()) {
        case 'd': return symbols.shortDate;
        case 'D': return symbols.longDate;
        case 't': return symbols.shortTime;
        case 'T': return symbols.longTime;
        case 'g': return symbols.shortDate + " " + symbols.shortTime;
        case 'G': return symbols.shortDate + " " + symbols.longTime;
        case 'f': return symbols.longDate + " " + symbols.shortTime;
        case 'F': return symbols.longDate + " " + symbols.longTime;
        case 'm':
        case 'M': return symbols.monthDay;
        case 'y':
        case 'Y': return symbols.yearMonth;
        case 's': return "yyyy-MM-ddTHH:mm:ss";
        case 'u': return "yyyy-MM-dd HH:mm:ssZ";
        case 'o':
        case 'O': return "yyyy-MM-ddTHH:mm:ss.fffffffK";
        case 'r':
        case 'R': return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
        default: throw FormatError(fmt::format("'{}' is not a date format", format));
    }
}

std::string FormatDate(DateTime date, std::string_view format, const Culture& culture) {
    const std::string pattern = DatePatternOf(format, culture);
    // The "r" pattern has the names of day and month in it, and these must not change with the
    // culture, so the invariant symbols replace those of the caller.
    const DateSymbols& symbols = (EqualsIgnoreCase(format, "r") ? Culture::Invariant() : culture).Dates();
    std::string text;
    for (const PatternToken& token : SplitPattern(pattern)) {
        const std::string field = DateField(date, token, symbols);
        // When "F" drops the whole fraction, the point before it has been written already and is
        // taken back: "ss.FFF" gives "05", not "05.".
        if (token.Symbol() == 'F' && field.empty() && text.ends_with('.')) text.pop_back();
        text += field;
    }
    return text;
}

std::string FormatDuration(TimeSpan span, std::string_view format) {
    const TimeSpan length = span.Duration();
    if (format.empty() || format == "c") {
        // The default format is built as a pattern and handed back to this function, which then
        // skips this branch. Minus 1 day, 2:03:04.5 gives "'-'d'.'hh':'mm':'ss'.'fffffff" and so
        // "-1.02:03:04.5000000". The separators are quoted because DurationField throws on bare
        // ones.
        const bool hasFraction = length.Ticks() % TimeSpan::kTicksPerSecond != 0;
        return FormatDuration(length, fmt::format("{}{}hh':'mm':'ss{}", span < TimeSpan() ? "'-'" : "",
                                                  length.Days() > 0 ? "d'.'" : "", hasFraction ? "'.'fffffff" : ""));
    }
    std::string text;
    for (const PatternToken& token : SplitPattern(format)) text += DurationField(length, token);
    return text;
}

}  // namespace paxhaven::detail
