/*
 * Writes integers, floats and doubles as text, by a letter format or a picture. A finite value
 * first becomes a Decimal, and rounding, percent shifts and grouping then work on its digits;
 * hexadecimal takes the integer itself. StandardFormat::Read decides the path: a letter with at
 * most two digits after it goes to the standard formats, other non-empty text to FormatPicture.
 * That one splits the picture into sections, rounds the number as its section asks and lets a
 * section fill in the digits. Helpers that round take their Decimal by value, so the caller's
 * stays as it was.
 */
#include "engine/locale/number_format.h"

#include <cctype>
#include <charconv>

#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/parse.h"
#include "engine/locale/pattern.h"

namespace paxhaven::detail {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The longest std::int64_t has 19 digits, so G without a precision never rounds an integer.
constexpr int kIntegerDigits = 19;

/// A number as its significant digits. Rounding these, not the binary value, makes 2.675 round up as it reads.
struct Decimal {
    bool negative = false;
    /// No zeros at either end; empty for zero.
    std::string digits;
    /// How many of the digits stand before the decimal point; may lie outside them.
    int point = 0;

    static Decimal Of(std::int64_t value) {
        const std::string text = std::to_string(value);
        // The point comes from the length before the zeros at the end go. Working on the text also
        // spares negating the lowest value, which would overflow.
        const std::string_view whole = TrimStart(text, "-0");
        return {value < 0, std::string(TrimEnd(whole, "0")), static_cast<int>(whole.size())};
    }

    /// Without `significant`, the fewest digits that read back as the same value.
    static Decimal Of(std::floating_point auto value, std::optional<int> significant) {
        // Catches negative zero too, which so loses its sign. Further down, zero would get point 1
        // instead of 0.
        if (value == 0) return {};
        constexpr auto kStyle = std::chars_format::scientific;
        // Room enough for "E99", the longest request: 100 digits with sign, point and an exponent
        // such as "e-308" make 107 characters.
        std::array<char, 128> buffer{};
        const char* end = significant ? std::to_chars(buffer.begin(), buffer.end(), value, kStyle, *significant - 1).ptr
                                      : std::to_chars(buffer.begin(), buffer.end(), value, kStyle).ptr;
        const std::string_view text(buffer.data(), end);
        const std::size_t e = text.find('e');
        // 12.5 arrives as "1.25", perhaps with more zeros, and exponent 1, which gives "125" and
        // point 2.
        return {value < 0, ReplaceAll(Trim(text.substr(0, e), "-0."), ".", ""), *ParseInt(text.substr(e + 1)) + 1};
    }

    bool IsZero() const { return digits.empty(); }
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
    // Zero must keep point 0; moved by two places, it would print as "00.00" in a percentage.
    void Shift(int places) { point += IsZero() ? 0 : places; }

    void RoundToDigits(int count) {
        if (count >= std::ssize(digits)) return;
        // The sign is stored apart, so looking at the first dropped digit alone rounds halves away
        // from zero. A negative count finds '0' there and ends in zero.
        const bool up = DigitAt(count) >= '5';
        digits.resize(std::max(count, 0));
        // Dropping the nines does the carrying: 1.996 to two decimals leaves "199", then "1", then
        // "2". If nothing is left, as for 9.99 to one decimal, the number becomes "1" with the
        // point one further right, which is 10.
        digits.resize(TrimEnd(digits, up ? "9" : "0").size());
        if (!up) {
            // Clears the sign as well, so -0.004 with two decimals gives "0.00" and not "-0.00".
            if (IsZero()) *this = {};
        } else if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
    void RoundToDecimals(int count) { RoundToDigits(point + count); }

    // Starts left of the first digit to pad with zeros: 5 with three digits is the slice from -2
    // to 1, "005".
    std::string Whole(int leastDigits) const { return Slice(std::min(0, point - leastDigits), point); }
    std::string Fraction(int count) const { return Slice(point, point + count); }
    std::string Slice(int from, int to) const {
        std::string slice;
        for (int index = from; index < to; ++index) slice += DigitAt(index);
        return slice;
    }
};

/// A letter with an optional precision, such as "n0".
struct StandardFormat {
    /// In upper case.
    char letter = 'G';
    bool upperCase = true;
    std::optional<int> precision;

    static std::optional<StandardFormat> Read(std::string_view format) {
        if (format.empty()) return StandardFormat{};
        // std::isalpha and std::toupper are undefined for negative values, which a byte of UTF-8
        // text may have as a char.
        const auto first = static_cast<unsigned char>(format.front());
        if (!std::isalpha(first) || format.size() > 3 || !TrimStart(format.substr(1), "0123456789").empty()) return {};
        return StandardFormat{static_cast<char>(std::toupper(first)), std::isupper(first) != 0,
                              ParseInt(format.substr(1))};
    }
};

std::string SignOf(const Decimal& number, const NumberSymbols& symbols) {
    return number.negative ? symbols.negativeSign : "";
}

// Takes the digits still to be written. With an outer size of 2, separators fall where 5 and 3 are
// left, as in "12,34,567". The lower bound keeps one from following the last digit.
bool GroupEndsBefore(int digitsLeft, const NumberSymbols& symbols) {
    return digitsLeft >= 3 && (digitsLeft - 3) % symbols.outerGroupSize == 0;
}

std::string Fixed(Decimal number, int decimals, bool grouped, const NumberSymbols& symbols) {
    // Must come before the sign is read, as rounding to zero removes it.
    number.RoundToDecimals(decimals);
    std::string text = SignOf(number, symbols);
    const std::string whole = number.Whole(1);
    for (int left = static_cast<int>(whole.size()); const char digit : whole) {
        text += digit;
        if (grouped && GroupEndsBefore(--left, symbols)) text += symbols.groupSeparator;
    }
    return decimals > 0 ? text + symbols.decimalSeparator + number.Fraction(decimals) : text;
}

std::string Scientific(Decimal number, int decimals, bool upperCase, int exponentDigits, const NumberSymbols& symbols) {
    // Rounds before taking the exponent, which a carry can raise: 9.99 with one decimal becomes
    // 1.0E+001.
    number.RoundToDigits(decimals + 1);
    const int exponent = number.IsZero() ? 0 : number.point - 1;
    number.Shift(-exponent);
    // The width counts the exponent's sign, hence the extra one: 12345 as "E2" gives "1.23E+004".
    return fmt::format("{}{}{:+0{}}", Fixed(number, decimals, false, symbols), upperCase ? 'E' : 'e', exponent,
                       exponentDigits + 1);
}

std::string General(Decimal number, int significant, bool upperCase, const NumberSymbols& symbols) {
    number.RoundToDigits(significant);
    const int count = static_cast<int>(number.digits.size());
    // 0.0001 has point -3 and is written out; 0.00001 has -4 and becomes "1E-05".
    if (number.point > significant || number.point < -3) return Scientific(number, count - 1, upperCase, 2, symbols);
    return Fixed(number, std::max(0, count - number.point), false, symbols);
}

std::string FormatStandard(Decimal number, StandardFormat format, int naturalDigits, const Culture& culture) {
    const NumberSymbols& symbols = culture.Numbers();
    const std::optional<int> precision = format.precision;
    switch (format.letter) {
        case 'N': return Fixed(number, precision.value_or(2), true, symbols);
        case 'F': return Fixed(number, precision.value_or(2), false, symbols);
        case 'E': return Scientific(number, precision.value_or(6), format.upperCase, 3, symbols);
        // A missing precision compares as less than 0, so it falls back to the natural digits just
        // as "G0" does.
        case 'G': return General(number, precision > 0 ? *precision : naturalDigits, format.upperCase, symbols);
        case 'R':
            // Allows as many digits as there are, so General has nothing to round away.
            return General(number, std::max(naturalDigits, static_cast<int>(number.digits.size())), true, symbols);
        case 'P': number.Shift(2); return Fixed(number, precision.value_or(2), true, symbols) + symbols.percentSuffix;
        case 'C': {
            // The empty braces give the default symbols, so the text to be read back doesn't
            // depend on the culture.
            const std::string plain = General(number, kIntegerDigits, true, {});
            return culture.FormatCurrency(ParseDouble(plain).value_or(0), precision.value_or(-1));
        }
        // Also met by D and X for a float or double, since those letters are handled for integers
        // alone.
        default: throw FormatError(fmt::format("The format '{}' does not suit this number", format.letter));
    }
}

/// One section of a picture such as "#,0.0#".
class Picture {
public:
    explicit Picture(std::span<const PatternToken> tokens) : _tokens(tokens) {
        bool afterPoint = false;
        for (const PatternToken& token : tokens) {
            const char symbol = token.Symbol();
            afterPoint |= symbol == '.';
            _grouped |= symbol == ',' && !afterPoint;
            if (symbol == '%') _shift += 2 * token.Count();
            if (symbol != '0' && symbol != '#') continue;
            if (afterPoint) {
                _mostDecimals += token.Count();
                // The last '0' after the point decides: "0.0##" shows one to three decimals,
                // "0.0#0" always three.
                if (symbol == '0') _leastDecimals = _mostDecimals;
            } else {
                _wholePlaces += token.Count();
                // After the first '0', a '#' demands a digit too, so "0##" writes 5 as "005".
                if (symbol == '0' || _leastWholeDigits > 0) _leastWholeDigits += token.Count();
            }
        }
    }

    Decimal Rounded(Decimal number) const {
        // Shifts first, so that "0%" turns 0.126 into 12.6 and then 13.
        number.Shift(_shift);
        number.RoundToDecimals(_mostDecimals);
        return number;
    }

    /// Writes no sign.
    std::string Fill(const Decimal& rounded, const NumberSymbols& symbols) const {
        const std::string whole = rounded.Whole(_leastWholeDigits);
        // Decimals left after rounding, or the least the picture asks for: 12.5 has one, but
        // "0.00" makes it two.
        const int decimals = std::max(_leastDecimals, static_cast<int>(rounded.digits.size()) - rounded.point);
        std::string text;
        int wholeDigitsLeft = static_cast<int>(whole.size());
        const auto writeWholeDownTo = [&](int placesLeft) {
            while (wholeDigitsLeft > placesLeft) {
                text += whole[whole.size() - wholeDigitsLeft];
                // The countdown must stay left of the &&, or it would be skipped for pictures
                // without grouping.
                if (GroupEndsBefore(--wholeDigitsLeft, symbols) && _grouped) text += symbols.groupSeparator;
            }
        };

        // Counts down to zero at the decimal point and goes on below it.
        int place = _wholePlaces;
        for (const PatternToken& token : _tokens) {
            const char symbol = token.Symbol();
            if (symbol == '0' || symbol == '#') {
                const int next = place - token.Count();
                // The first placeholder also takes the digits the picture has no place for: 12345
                // in "00-00" gives "123-45".
                if (place > 0) writeWholeDownTo(next);
                if (place <= 0) text += rounded.Slice(rounded.point - place, rounded.point + std::min(-next, decimals));
                place = next;
            } else if (symbol == '.') {
                // Needed for a picture with no places before the point: ".00" still writes the 12
                // of 12.5.
                writeWholeDownTo(0);
                // Drops the separator when no decimals follow, so "0.#" writes 3 as "3".
                if (place == 0 && decimals > 0) text += symbols.decimalSeparator;
            } else if (symbol != ',') {
                text += token.text;
            }
        }
        return text;
    }

private:
    // Not owned: the tokens live in FormatPicture and must outlast the section.
    std::span<const PatternToken> _tokens;
    int _wholePlaces = 0, _leastWholeDigits = 0, _leastDecimals = 0, _mostDecimals = 0, _shift = 0;
    bool _grouped = false;
};

/// The sections are for positive numbers, negative numbers and zero.
std::string FormatPicture(const Decimal& number, std::string_view format, const NumberSymbols& symbols) {
    const std::vector<PatternToken> tokens = SplitPattern(format);
    std::vector<Picture> sections;
    for (auto start = tokens.begin();;) {
        const auto end = std::ranges::find(start, tokens.end(), ';', &PatternToken::Symbol);
        sections.emplace_back(std::span(start, end));
        if (end == tokens.end()) break;
        start = end + 1;
    }

    // A section for negative numbers writes its own sign: -5 in "0;(0)" gives "(5)", while in
    // plain "0" the sign is put in front.
    const bool ownSign = number.negative && sections.size() > 1;
    const Picture& section = sections[ownSign ? 1 : 0];
    const Decimal rounded = section.Rounded(number);
    // Zero is judged after rounding: -0.4 in "+0;-0;0" starts in the second section and ends in
    // the third. With fewer than three, the first serves.
    if (rounded.IsZero()) return sections[sections.size() > 2 ? 2 : 0].Fill(rounded, symbols);
    return (ownSign ? "" : SignOf(rounded, symbols)) + section.Fill(rounded, symbols);
}

std::string FormatReal(std::floating_point auto value, int naturalDigits, std::string_view format,
                       const Culture& culture) {
    // These have no digits to work on, so they skip the format and read the same in every culture.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::optional<StandardFormat> standard = StandardFormat::Read(format);
    // Cutting to the natural digits hides binary noise: the double 0.1 + 0.2 counts as 0.3.
    if (!standard) return FormatPicture(Decimal::Of(value, naturalDigits), format, culture.Numbers());

    const int asked = standard->precision.value_or(0);
    std::optional<int> significant = naturalDigits;
    if (standard->letter == 'R') significant.reset();
    if (standard->letter == 'G') significant = std::max(naturalDigits, asked);
    // One digit stands before the point, so "E20" needs 21.
    if (standard->letter == 'E') significant = std::max(naturalDigits, asked + 1);
    return FormatStandard(Decimal::Of(value, significant), *standard, naturalDigits, culture);
}

}  // namespace

std::string FormatNumber(std::int64_t value, std::string_view format, const Culture& culture) {
    const Decimal number = Decimal::Of(value);
    const std::optional<StandardFormat> standard = StandardFormat::Read(format);
    if (!standard) return FormatPicture(number, format, culture.Numbers());

    const int leastDigits = std::max(1, standard->precision.value_or(1));
    // The sign isn't counted: -5 as "D3" gives "-005".
    if (standard->letter == 'D') return SignOf(number, culture.Numbers()) + number.Whole(leastDigits);
    if (standard->letter == 'X') {
        // Negative numbers show their 64-bit two's complement, so -1 gives sixteen f's, even if it
        // began as a smaller type.
        const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), leastDigits);
        return standard->upperCase ? ToUpperAscii(hex) : hex;
    }
    return FormatStandard(number, *standard, kIntegerDigits, culture);
}

// Not widened to double, so the digits are taken from the float itself.
std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    return FormatReal(value, kFloatDigits, format, culture);
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return FormatReal(value, kDoubleDigits, format, culture);
}

}  // namespace paxhaven::detail
