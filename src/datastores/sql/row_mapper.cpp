/*
 * Moves records between reflected C++ objects and SQLite rows, with JSON as the form in between.
 * AppendValues writes each field to JSON and then to an SQL literal; Fill finds the field for a
 * column by name, converts by the field's kind and lets the field's type read the result. Strings
 * are stored with JSON escapes that reading takes off again, so both directions must change
 * together. The sql::As functions convert one column for a caller that has no record.
 */
#include "datastores/sql/row_mapper.h"

#include <charconv>

#include "datastores/sql/formatting.h"
#include "datastores/sql/logs.h"
#include "datastores/sql/names.h"
#include "datastores/sql/sql_value.h"
#include "engine/core/json.h"
#include "engine/core/outside_json.h"
#include "engine/core/strings.h"

namespace paxhaven {

using namespace sql;

namespace {

using FieldType = SQLiteDataReader::FieldType;

// Each character that has a short JSON escape, and the letter that stands for it.
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
// Paired with kEscaped by position: the character at an index there is written as a backslash and
// the letter at the same index here. Both texts must keep the same length and order.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";
constexpr std::string_view kControlPrefix = "\\u00";
constexpr unsigned kFirstPrintable = 0x20;

std::string WithEscapes(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const auto code = static_cast<unsigned char>(character);
        // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable in the file.
        if (code >= kFirstPrintable && character != '"' && character != '\\') {
            escaped += character;
        } else if (const auto index = kEscaped.find(character); index != std::string_view::npos) {
            escaped += {'\\', kEscapeLetters[index]};
        } else {
            escaped += fmt::format("{}{:02x}", kControlPrefix, code);
        }
    }
    return escaped;
}

/// Takes one character off a text that starts with a backslash: the escaped one, or else the backslash itself.
char TakeEscape(std::string_view& text) {
    constexpr std::size_t kControlLength = kControlPrefix.size() + 2;
    // A backslash at the very end has no letter after it to look up.
    if (const auto index = text.size() > 1 ? kEscapeLetters.find(text[1]) : text.npos; index != text.npos) {
        text.remove_prefix(2);
        return kEscaped[index];
    }
    if (text.starts_with(kControlPrefix) && text.size() >= kControlLength) {
        unsigned code = 0;
        const char* end = text.data() + kControlLength;
        if (std::from_chars(end - 2, end, code, 16).ptr == end && code < kFirstPrintable) {
            text.remove_prefix(kControlLength);
            return static_cast<char>(code);
        }
    }
    // No known escape: only the backslash is taken and what follows is read as plain text, so \d
    // stays \d.
    text.remove_prefix(1);
    return '\\';
}

std::string WithoutEscapes(std::string_view text) {
    std::string plain;
    // TakeEscape removes at least one character each time, so the loop ends even on a lone
    // backslash.
    for (auto at = text.find('\\'); at != std::string_view::npos; at = text.find('\\')) {
        plain += text.substr(0, at);
        text.remove_prefix(at);
        plain += TakeEscape(text);
    }
    return plain.append(text);
}

// The order of the tests matters: is_number holds for integers too, and as doubles they would lose
// digits beyond 2^53. Booleans become the words that AsBoolean reads back.
SqlValue StoredFormOf(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return WithEscapes(value.get_ref<const std::string&>());
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    // Arrays and objects stay plain JSON without a second round of escapes, as FieldValueOf parses
    // them whole.
    return value.dump();
}

[[noreturn]] void FailConversion(const SQLiteDataReader& reader, int column, std::string_view wanted) {
    throw std::invalid_argument(
        fmt::format("\"{}\" in column {} is not {}.", AsText(reader, column), reader.GetName(column), wanted));
}

// Never goes through a double, which would turn 9007199254740993 into 9007199254740992. A real, or
// a text such as "12.5", gives nothing, and the caller chooses what to do with it.
std::optional<std::int64_t> ExactInteger(const SQLiteDataReader& reader, int column) {
    const FieldType type = reader.GetFieldType(column);
    if (type == FieldType::Integer) return reader.GetInteger(column);
    return type == FieldType::Text ? ParseInteger(reader.GetText(column)) : std::nullopt;
}

/// A column's declared type says little of what it holds, so the field's kind decides.
Json FieldValueOf(const SQLiteDataReader& reader, int column, ValueKind kind) {
    switch (kind) {
        case ValueKind::Bool: return AsBoolean(reader, column);
        case ValueKind::Real: return AsReal(reader, column);
        case ValueKind::Integer: {
            const auto exact = ExactInteger(reader, column);
            // Reached by reals and by texts such as "1e3", which spell a number but not a plain
            // integer.
            return exact ? *exact : ToInt64(AsReal(reader, column));
        }
        case ValueKind::Text:
        case ValueKind::Enum:
        case ValueKind::Date:
        case ValueKind::Duration:
        case ValueKind::Reference: return WithoutEscapes(AsText(reader, column));
        default: {
            const std::string text = AsText(reader, column);
            // Parsed before any escapes are removed, since the JSON needs them. A text that is not
            // JSON is taken as a plain string.
            const Json nested = ParseOutsideJson(text);
            return nested.is_discarded() ? Json(WithoutEscapes(text)) : nested;
        }
    }
}

bool HoldsNothing(const SQLiteDataReader& reader, int column) {
    if (reader.GetFieldType(column) != FieldType::Text) return IsNull(reader, column);
    // An empty text and the word NULL count as nothing too, so Fill leaves such a field at the
    // value it already had.
    const std::string_view text = reader.GetText(column);
    return text.empty() || text == "NULL";
}

std::string_view GetColumnName(const FieldInfo& field) {
    // Leading underscores go only when the column is just the field's own name: _id gives id, but
    // a column named differently is kept as written.
    return field.untrimmed || field.column != field.name ? field.column : TrimStart(field.name, "_");
}

}  // namespace

RowMapper::RowMapper(const TypeInfo& type) : _type(type) {
    for (const FieldInfo* field : type.Fields()) {
        const std::string_view column = GetColumnName(*field);
        // IndexOf gives the first match, so a second field of the same name would never be filled.
        if (std::ranges::count(_columnNames, column) > 0) {
            throw std::logic_error(fmt::format("Two fields of {} share the column {}.", type.Name(), column));
        }
        // Kept in the order of type.Fields(), because Fill uses a name's position here as the
        // index of its field.
        _columnNames.push_back(column);
    }
    AppendColumnList(_columnList, std::vector<ColumnName>(_columnNames.begin(), _columnNames.end()));
}

void RowMapper::AppendValues(std::string& builder, const void* row) const {
    const char* separator = "";
    for (const BoundField& field : _type.Fields(row)) {
        Json value;
        // Enums are stored as numbers, so renaming an enum's value leaves stored rows valid, while
        // renumbering it does not.
        field->type->write(field.address, value, {.enumsAsNumbers = true});
        builder += std::exchange(separator, ",");
        StoredFormOf(value).AppendToQueryBuilder(builder);
    }
}

void RowMapper::Fill(void* row, const SQLiteDataReader& reader) const {
    const std::vector<BoundField> fields = _type.Fields(row);
    ReadContext context;
    for (int column = 0; column < reader.FieldCount(); ++column) {
        // Checked before the lookup, so an unknown column that holds nothing gives no warning.
        if (HoldsNothing(reader, column)) continue;
        const std::size_t index = IndexOf(reader.GetName(column), column);
        // There is one name for each field, so IndexOf's answer for an unknown name equals this
        // size.
        if (index == fields.size()) {
            Logs::Parsing.Warning().Write("Could not found {}={} field in the object", reader.GetName(column),
                                          AsText(reader, column));
            continue;
        }
        const ValueType& type = *fields[index]->type;
        type.read(fields[index].address, FieldValueOf(reader, column, type.kind), context);
    }
}

std::size_t RowMapper::IndexOf(std::string_view columnName, std::size_t likely) const {
    // A query that lists the columns in field order hits here each time; other orders fall back to
    // the search.
    if (likely < _columnNames.size() && _columnNames[likely] == columnName) return likely;
    return std::ranges::find(_columnNames, columnName) - _columnNames.begin();
}

std::int64_t sql::AsInteger(const SQLiteDataReader& reader, int column, std::int64_t min, std::int64_t max) {
    // 2^63, the first double past the range. The upper test is strict because the largest int64
    // would itself round up to this value, while -2^63 still fits.
    constexpr double kBeyondInt64 = 0x1p63;
    std::optional<std::int64_t> value = ExactInteger(reader, column);
    if (!value) {
        // NULL ends here as well: it is a failed conversion, not a 0.
        if (reader.GetFieldType(column) != FieldType::Real) FailConversion(reader, column, "an integer");
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        const double rounded = RoundHalfToEven(reader.GetReal(column));
        if (rounded >= -kBeyondInt64 && rounded < kBeyondInt64) value = ToInt64(rounded);
    }
    // Still empty when the real was too large for an int64 or was NaN.
    if (!value || *value < min || *value > max) {
        throw std::out_of_range(
            fmt::format("{} in column {} is out of range.", AsText(reader, column), reader.GetName(column)));
    }
    return *value;
}

double sql::AsReal(const SQLiteDataReader& reader, int column) {
    const FieldType type = reader.GetFieldType(column);
    if (type == FieldType::Integer || type == FieldType::Real) return reader.GetReal(column);
    // NULL reads as an empty text, which spells no number, and so throws.
    const auto parsed = ParseReal(AsText(reader, column));
    if (!parsed) FailConversion(reader, column, "a number");
    return *parsed;
}

bool sql::AsBoolean(const SQLiteDataReader& reader, int column) {
    const std::string text = AsText(reader, column);
    if (EqualsIgnoreCase(Trim(text), "true")) return true;
    if (EqualsIgnoreCase(Trim(text), "false")) return false;
    // Other than the two words, only numbers pass: "0.0" is false, "2" is true, and "yes" or NULL
    // throws.
    const auto number = ParseReal(text);
    if (!number) FailConversion(reader, column, "a boolean");
    return *number != 0;
}

std::string sql::AsText(const SQLiteDataReader& reader, int column) {
    switch (reader.GetFieldType(column)) {
        case FieldType::Null: return {};
        case FieldType::Integer: return std::to_string(reader.GetInteger(column));
        // Rounded to 15 digits, so a real taken through its text may differ slightly from the
        // stored one.
        case FieldType::Real: return FormatReal(reader.GetReal(column));
        default: return std::string(reader.GetText(column));
    }
}

int sql::AsEnum(const SQLiteDataReader& reader, int column, const EnumTable& names) {
    const auto value = names.Parse(AsText(reader, column));
    if (!value) FailConversion(reader, column, "a " + names.TypeName());
    return *value;
}

std::vector<std::string> sql::AsTexts(const SQLiteDataReader& reader) {
    std::vector<std::string> texts;
    // NULL and an empty text look the same in this list; a caller that must tell them apart needs
    // IsNull.
    for (int column = 0; column < reader.FieldCount(); ++column) texts.push_back(AsText(reader, column));
    return texts;
}

bool sql::IsNull(const SQLiteDataReader& reader, int column) {
    return reader.GetFieldType(column) == FieldType::Null;
}

}  // namespace paxhaven
