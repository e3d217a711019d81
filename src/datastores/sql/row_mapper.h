#pragma once

#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/enum.h"
#include "engine/io/sqlite.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

/// Maps the reflected fields of a row type to columns: its own fields first, then its base's. A field's column is the
/// one given with COLUMN, or else its name without leading underscores; an UNTRIMMED field keeps them.
///
/// A whole row stores booleans as 'true' and 'false', enumerations as their number, an empty text or optional as NULL
/// and other texts with their JSON escapes. Reading also takes every form that SqlValue writes.
class RowMapper {
public:
    /// Throws std::logic_error when two fields share a column.
    explicit RowMapper(const TypeInfo& type);

    template <class Row>
    static const RowMapper& Of() {
        static const RowMapper mapper(TypeOf<Row>());
        return mapper;
    }

    const std::vector<std::string_view>& ColumnNames() const { return _columnNames; }
    /// ("a", "b")
    const std::string& ColumnList() const { return _columnList; }

    /// Appends the literal of each field, separated by commas.
    void AppendValues(std::string& builder, const void* row) const;
    /// Fills the fields that the current result row has a column for. NULL, an empty text and the text NULL leave a
    /// field as it is. Throws std::invalid_argument for a value that does not suit its field.
    void Fill(void* row, const SQLiteDataReader& reader) const;

private:
    /// The number of fields when none has that column.
    std::size_t IndexOf(std::string_view columnName, std::size_t likely) const;

    const TypeInfo& _type;
    std::vector<std::string_view> _columnNames;
    std::string _columnList;
};

namespace sql {

/// A real number is rounded, halves to even.
std::int64_t AsInteger(const SQLiteDataReader& reader, int column, std::int64_t min, std::int64_t max);
double AsReal(const SQLiteDataReader& reader, int column);
bool AsBoolean(const SQLiteDataReader& reader, int column);
/// As stored, with no escape decoded; NULL gives the empty text.
std::string AsText(const SQLiteDataReader& reader, int column);
int AsEnum(const SQLiteDataReader& reader, int column, const EnumTable& names);
std::vector<std::string> AsTexts(const SQLiteDataReader& reader);
bool IsNull(const SQLiteDataReader& reader, int column);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

}  // namespace sql

/// One column as a number, a boolean, a text, an enumeration (by name or number) or an optional one of these. Throws
/// std::out_of_range for a number that does not fit, and std::invalid_argument for any other mismatch.
template <class T>
T AsType(const SQLiteDataReader& reader, int column) {
    if constexpr (sql::Optional<T>) {
        return sql::IsNull(reader, column) ? T() : T(AsType<typename T::value_type>(reader, column));
    } else if constexpr (std::same_as<T, bool>) {
        return sql::AsBoolean(reader, column);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(sql::AsEnum(reader, column, EnumTableOf(T{})));
    } else if constexpr (std::integral<T>) {
        static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t), "SQLite's integers are signed");
        return static_cast<T>(
            sql::AsInteger(reader, column, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(sql::AsReal(reader, column));
    } else {
        return sql::AsText(reader, column);
    }
}

/// The current row as what AsType gives for its first column, a pair or tuple of its first columns, a
/// std::vector<std::string> of all of them, or a reflected row type.
template <class T>
T ReadRow(const SQLiteDataReader& reader) {
    if constexpr (sql::Scalar<T>) {
        return AsType<T>(reader, 0);
    } else if constexpr (sql::Optional<T>) {
        using Value = typename T::value_type;
        return sql::Scalar<Value> && sql::IsNull(reader, 0) ? T() : T(ReadRow<Value>(reader));
    } else if constexpr (std::same_as<T, std::vector<std::string>>) {
        return sql::AsTexts(reader);
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        return [&reader]<std::size_t... Column>(std::index_sequence<Column...>) {
            return T{AsType<std::tuple_element_t<Column, T>>(reader, Column)...};
        }(std::make_index_sequence<std::tuple_size_v<T>>());
    } else {
        T row{};
        RowMapper::Of<T>().Fill(&row, reader);
        return row;
    }
}

}  // namespace paxhaven
