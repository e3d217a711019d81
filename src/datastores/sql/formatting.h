#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace paxhaven::sql {

/// "2024-03-05T14:07:09Z", in universal time. The order of these texts is the order of their dates.
std::string ToSqlString(DateTime dateTime);
/// The instant of such a text in local time; nothing for any other text.
std::optional<DateTime> ToDateTimeFromSql(std::string_view value);

/// Cuts a script at the semicolons outside text literals. The pieces are trimmed; one may be empty, between two
/// semicolons or in the blanks after the last one, and is not to be run.
std::vector<std::string_view> SplitSQLStatements(std::string_view script);

/// At most 15 significant digits: "12.5", "1E+20", "NaN".
std::string FormatReal(double value);

/// The number that the whole text spells, white space around it aside.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

bool IsEnclosedIn(std::string_view text, char mark);
/// Without the first and the last character.
std::string_view Unenclosed(std::string_view text);

}  // namespace paxhaven::sql
