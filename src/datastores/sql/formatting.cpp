/*
 * Converts dates and numbers to and from the texts used in SQL, and cuts scripts into single
 * statements. The readers take a text as a whole or give nothing, never a value from its first
 * part.
 */
#include "datastores/sql/formatting.h"

#include <charconv>

#include "engine/core/strings.h"

namespace paxhaven::sql {

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure, so "12abc" gives nothing, as does a number too large for the
    // type.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string ToSqlString(DateTime dateTime) {
    const DateTime utc = dateTime.ToUniversalTime();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.Year(), utc.Month(), utc.Day(), utc.Hour(),
                       utc.Minute(), utc.Second());
}

std::optional<DateTime> ToDateTimeFromSql(std::string_view value) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00Z";
    const auto fits = [](char shape, char found) {
        return shape == '0' ? found >= '0' && found <= '9' : found == shape;
    };
    // This must come first: it proves the length and a digit at each 0 of the shape, so that the
    // unchecked dereference of Parse below always has a value.
    if (!std::ranges::equal(kShape, value, fits)) return std::nullopt;

    const auto at = [value](int start, int length) { return *Parse<int>(value.substr(start, length)); };
    try {
        return DateTime::Utc(at(0, 4), at(5, 2), at(8, 2), at(11, 2), at(14, 2), at(17, 2)).ToLocalTime();
    } catch (const std::out_of_range&) {
        // The right shape can still name no date, as month 13 does.
        return std::nullopt;
    }
}

std::vector<std::string_view> SplitSQLStatements(std::string_view script) {
    std::vector<std::string_view> pieces;
    const char* start = script.data();
    const auto endPiece = [&](const char* end) { pieces.push_back(Trim({start, end})); };
    // A doubled quote needs no care: it reads as the end of one literal and the start of the next.
    bool inLiteral = false;
    // Taken by reference because the character's address marks where a piece ends. The pieces are
    // views into the script, which must outlive them. "a;;b" gives "a", "" and "b".
    for (const char& character : script) {
        if (character == '\'') inLiteral = !inLiteral;
        if (character != ';' || inLiteral) continue;
        endPiece(&character);
        start = &character + 1;
    }
    // What follows the last semicolon is a piece only when there is something, if only blanks.
    if (start != script.data() + script.size()) endPiece(script.data() + script.size());
    return pieces;
}

std::string FormatReal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 too and loses its sign here.
    if (value == 0) return "0";
    return fmt::format("{:.15G}", value);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseReal(std::string_view text) {
    return Parse<double>(text);
}

bool IsEnclosedIn(std::string_view text, char mark) {
    return text.size() >= 2 && text.front() == mark && text.back() == mark;
}

std::string_view Unenclosed(std::string_view text) {
    // Needs the two characters that IsEnclosedIn checks for; on an empty text substr throws.
    return text.substr(1, text.size() - 2);
}

}  // namespace paxhaven::sql
