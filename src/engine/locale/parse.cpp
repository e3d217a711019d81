/*
 * Turns text into numbers, truth values, dates and durations, and gives nothing when a text does
 * not fit as a whole. Numbers end in ParsePlain, which ParseReal reaches after putting a culture's
 * separators and sign into plain form. Dates and durations go through a Scanner, whose view gets
 * shorter with each piece taken, so calls must follow the order of the text. LenientDateReader
 * collects pieces first and decides on their meaning afterwards, while ParseDateTimeExact lets the
 * tokens of a pattern say what comes next.
 */
#include "engine/locale/parse.h"

#include <charconv>

#include "engine/core/strings.h"
#include "engine/locale/pattern.h"
#include "engine/locale/time_format.h"

namespace paxhaven {
namespace {

constexpr std::string_view kDigits = "0123456789";

template <class Number>
std::optional<Number> ParsePlain(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus sign but no plus, so a plus is taken off first. In "+-5" it
    // stays, which makes the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text, const NumberSymbols& symbols) {
    // Group separators are dropped only before the first decimal separator. With "," as the
    // decimal and "." as the group separator, "1.234,5" becomes "1234.5", while "1,2.3" becomes
    // "1.2.3" and is refused.
    const std::size_t point = std::min(text.find(symbols.decimalSeparator), text.size());
    const std::string plain = ReplaceAll(text.substr(0, point), symbols.groupSeparator, "") +
                              ReplaceAll(text.substr(point), symbols.decimalSeparator, ".");
    return ParsePlain<Real>(ReplaceAll(plain, symbols.negativeSign, "-"));
}

/// Takes pieces off the front of a text. A piece that is not there takes nothing.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(Trim(text)) {}

    bool AtEnd() const { return _rest.empty(); }
    int DigitsAhead() const { return static_cast<int>(_rest.size() - TrimStart(_rest, kDigits).size()); }
    bool NumberIsFollowedBy(char c) const { return TrimStart(_rest, kDigits).starts_with(c); }
    void Skip(std::string_view characters) { _rest = TrimStart(_rest, characters); }

    bool Take(std::string_view word) {
        if (!StartsWithIgnoreCase(_rest, word)) return false;
        _rest.remove_prefix(word.size());
        return true;
    }
    std::optional<int> TakeOneOf(std::span<const std::string> words) {
        // The first match in list order wins, not the longest, so callers must order their lists
        // with care. Empty words are passed over because they would match anywhere and take
        // nothing.
        for (int index = 0; index < std::ssize(words); ++index) {
            if (!words[index].empty() && Take(words[index])) return index;
        }
        return {};
    }
    // Leaves the digits past mostDigits in place: "0200" read with (2, 2) gives 2 and leaves "00".
    // With fewer than leastDigits nothing is taken.
    std::optional<int> TakeNumber(int leastDigits, int mostDigits) {
        const int count = std::min(DigitsAhead(), mostDigits);
        if (count < leastDigits) return {};
        return ParseInt(std::exchange(_rest, _rest.substr(count)).substr(0, count));
    }
    /// The digits after a decimal point, as a part of a second.
    TimeSpan TakeFraction() {
        std::string digits(_rest.substr(0, DigitsAhead()));
        _rest.remove_prefix(digits.size());
        // One tick is the seventh decimal place. "5" becomes "5000000", half a second, and digits
        // past the seventh are cut off. Seven digits fit an int, so ParseInt has a result to
        // dereference.
        digits.resize(7, '0');
        return TimeSpan::FromTicks(*ParseInt(digits));
    }
    /// "h:mm[:ss[.f]]" within one day.
    std::optional<TimeSpan> TakeTime() {
        const std::optional<int> hours = TakeNumber(1, 2);
        const std::optional<int> minutes = Take(":") ? TakeNumber(1, 2) : std::nullopt;
        const std::optional<int> seconds = Take(":") ? TakeNumber(1, 2) : 0;
        if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) return {};
        return TimeSpan::FromSeconds((*hours * 60 + *minutes) * 60 + *seconds) +
               (Take(".") ? TakeFraction() : TimeSpan());
    }

private:
    std::string_view _rest;
};

std::optional<DateTime> DateIfItExists(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    try {
        return DateTime(year, month, day, hour, minute, second);
    } catch (const std::out_of_range&) {
        return {};
    }
}

int FullYear(int twoDigits) {
    return twoDigits + (twoDigits < 50 ? 2000 : 1900);
}

// 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15. Without a marker, or above 12, the hour counts
// as one of the 24-hour clock and stays.
int HourOfDay(int hour, std::optional<bool> afternoon) {
    return afternoon && hour <= 12 ? hour % 12 + (*afternoon ? 12 : 0) : hour;
}

/// Collects the pieces of a date in whatever order they come, then works out what they mean.
class LenientDateReader {
public:
    LenientDateReader(std::string_view text, const Culture& culture) : _scanner(text), _symbols(culture.Dates()) {}

    std::optional<DateTime> Read() {
        while (!_scanner.AtEnd()) {
            if (!ReadPiece()) return {};
            // After a time, "-" must stay, since it may begin a zone as in "10:00 -02:00". Before
            // a time it only separates the numbers of a date.
            _scanner.Skip(_time ? " ," : " ,./-");
        }
        const bool timeOnly = _time && _numbers.empty() && !_namedMonth;
        const std::optional<DateTime> day = timeOnly ? WallClock::Today() : CalendarDay();
        if (!day) return {};
        const TimeSpan time = _time.value_or(TimeSpan());
        // The time was added as written, so only the difference to the real hour follows here: 12
        // hours more for "3:00 PM", 12 fewer for "12:30 AM".
        const DateTime date = (*day + time).AddHours(HourOfDay(time.Hours(), _afternoon) - time.Hours());
        return _utcOffset ? (date - *_utcOffset).WithKind(DateTimeKind::Utc) : date.WithKind(DateTimeKind::Unspecified);
    }

private:
    bool ReadPiece() {
        if (const int digits = _scanner.DigitsAhead(); digits > 0) {
            if (_scanner.NumberIsFollowedBy(':')) return !_time && (_time = _scanner.TakeTime());
            if (digits > 4) return false;
            if (digits > 2) _yearIndex = _numbers.size();
            _numbers.push_back(*_scanner.TakeNumber(1, 4));
            return true;
        }
        // Names go before the "T" between date and time; otherwise the first letter of "Tue" would
        // be taken for that mark.
        if (ReadName(_symbols) || ReadName(Culture::Invariant().Dates())) return true;
        return _time ? ReadZone() : _scanner.Take("T");
    }

    bool ReadName(const DateSymbols& symbols) {
        if (_time && !_afternoon) {
            if (const auto half = _scanner.TakeOneOf(std::array{symbols.am, symbols.pm})) _afternoon = *half == 1;
            if (_afternoon) return true;
        }
        // Long names first: a short name of a month may begin the name of a day, and the other way round.
        const auto takeMonth = [&](const auto& names) {
            // The optional is tested, not the index in it, so the first month, index 0, counts as
            // found. The name of a day is taken off too, but is not compared with the date.
            return !_namedMonth && (_namedMonth = _scanner.TakeOneOf(names));
        };
        return takeMonth(symbols.months) || _scanner.TakeOneOf(symbols.days) || takeMonth(symbols.shortMonths) ||
               _scanner.TakeOneOf(symbols.shortDays);
    }

    bool ReadZone() {
        if (_scanner.Take("Z") || _scanner.Take("GMT") || _scanner.Take("UTC")) {
            _utcOffset = TimeSpan();
            return true;
        }
        // Reads "+2", "+0200" and "+02:30", the last as 150 minutes. Hours stop after two digits,
        // which leaves the "00" of "+0200" for the minutes.
        const int sign = _scanner.Take("+") ? 1 : (_scanner.Take("-") ? -1 : 0);
        const std::optional<int> hours = _scanner.TakeNumber(1, 2);
        _scanner.Take(":");
        const int minutes = _scanner.TakeNumber(2, 2).value_or(0);
        if (sign == 0 || !hours || *hours > 14 || minutes > 59) return false;
        _utcOffset = TimeSpan::FromMinutes(sign * (*hours * 60 + minutes));
        return true;
    }

    std::optional<DateTime> CalendarDay() {
        if (_numbers.size() != (_namedMonth ? 2U : 3U)) return {};
        const std::string& order = _symbols.shortDate;
        // Without a long number, the year stands first or last as in the culture's short date.
        // With "dd/MM/yyyy", "31/1/24" has its year at index 2: 24 becomes 2024, and 31 and 1
        // remain as day and month.
        const std::size_t yearIndex = _yearIndex.value_or(order.starts_with('y') ? 0 : _numbers.size() - 1);
        const int year = _yearIndex ? _numbers[yearIndex] : FullYear(_numbers[yearIndex]);
        _numbers.erase(_numbers.begin() + static_cast<std::ptrdiff_t>(yearIndex));
        if (_namedMonth) return DateIfItExists(year, *_namedMonth + 1, _numbers[0]);
        // After a leading year the month comes first in any culture, so "2024-01-31" is read alike
        // where the short date starts with the day.
        const bool monthFirst = yearIndex == 0 || order.find('M') < order.find('d');
        return DateIfItExists(year, _numbers[monthFirst ? 0 : 1], _numbers[monthFirst ? 1 : 0]);
    }

    Scanner _scanner;
    const DateSymbols& _symbols;
    std::vector<int> _numbers;
    /// Which of the numbers is too long to be anything but the year.
    std::optional<std::size_t> _yearIndex;
    std::optional<int> _namedMonth;
    std::optional<TimeSpan> _time, _utcOffset;
    std::optional<bool> _afternoon;
};

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParsePlain<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParsePlain<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseReal<double>(text, culture.Numbers());
}

std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    return ParseReal<float>(text, culture.Numbers());
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    return {};
}

std::optional<DateTime> ParseDateTime(std::string_view text, const Culture& culture) {
    return LenientDateReader(text, culture).Read();
}

std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view format, DateTimeKind kind) {
    const std::string pattern = detail::DatePatternOf(format, Culture::Invariant());
    Scanner scanner(text);
    std::map<char, int> fields{{'y', 1}, {'M', 1}, {'d', 1}, {'h', 0}, {'m', 0}, {'s', 0}};
    std::optional<bool> afternoon;
    TimeSpan fraction;
    for (const detail::PatternToken& token : detail::SplitPattern(pattern)) {
        // Both hour letters fill one field, and HourOfDay applies the AM or PM marker at the end.
        // Literal tokens have the symbol zero, so they match no field and reach the last branch.
        const char symbol = token.Symbol() == 'H' ? 'h' : token.Symbol();
        if (fields.contains(symbol)) {
            // A single letter takes one or two digits and a longer run exactly its own length: "d"
            // accepts "7" and "31", "yyyy" needs four digits.
            const std::optional<int> number = scanner.TakeNumber(token.Count(), std::max(token.Count(), 2));
            if (!number) return {};
            fields[symbol] = symbol == 'y' && token.Count() <= 2 ? FullYear(*number) : *number;
        } else if (symbol == 'f') {
            if (scanner.DigitsAhead() != token.Count()) return {};
            fraction = scanner.TakeFraction();
        } else if (symbol == 't') {
            afternoon = scanner.Take("PM");
            if (!*afternoon && !scanner.Take("AM")) return {};
        } else if (!scanner.Take(token.text)) {
            return {};
        }
    }
    const std::optional<DateTime> date = DateIfItExists(fields['y'], fields['M'], fields['d'],
                                                        HourOfDay(fields['h'], afternoon), fields['m'], fields['s']);
    if (!date || !scanner.AtEnd()) return {};
    return (*date + fraction).WithKind(kind);
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
    Scanner scanner(text);
    const bool negative = scanner.Take("-");
    // A number directly before a colon is hours, any other is days. "1.02:03" is 1 day, 2 hours
    // and 3 minutes, "5" is five days and "5:00" is five hours.
    const bool hasDays = !scanner.NumberIsFollowedBy(':');
    const std::optional<int> days = hasDays ? scanner.TakeNumber(1, 8) : 0;
    const std::optional<TimeSpan> time = !hasDays || scanner.Take(".") ? scanner.TakeTime() : TimeSpan();
    if (!days || !time || !scanner.AtEnd()) return {};
    const TimeSpan span = TimeSpan::FromDays(*days) + *time;
    return negative ? -span : span;
}

}  // namespace paxhaven
