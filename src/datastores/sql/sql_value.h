#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace paxhaven {

/// The declared type of a column, and the way in which a value is written into a statement.
ENUM(TypeAffinity, Text, Integer, Real, Blob, Numeric);

/// A value on its way into a statement. Whatever a text holds, it cannot change what the statement does.
///
/// The stored forms are those of existing saves. Booleans become 'True' and 'False' and enumerations their name,
/// unlike in a whole row (see row_mapper.h). A blank text becomes NULL, and a text that comes enclosed in quotes or
/// backticks loses them; use Exact where neither may happen.
class SqlValue {
public:
    SqlValue() = default;
    SqlValue(std::nullopt_t) {}
    SqlValue(const char* text);
    SqlValue(const std::string& text);
    SqlValue(std::string_view text);
    SqlValue(float number);
    SqlValue(double number);
    template <std::same_as<bool> Bool>
    SqlValue(Bool value) : SqlValue(value ? "True" : "False") {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    SqlValue(Integer number) : SqlValue(Kind::Literal, std::to_string(number)) {}
    template <NamedEnum Enum>
    SqlValue(Enum value) : SqlValue(ToString(value)) {}
    template <class T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue()) {}

    /// A text that is stored character for character.
    static SqlValue Exact(std::string_view text);
    /// "(1,2,3)", for an IN test. It may be empty, and has no limit on its length.
    template <class Range>
    static SqlValue List(const Range& values) {
        SqlValue list(Kind::Literal, "()");
        for (const auto& value : values) list.AddToList(value);
        return list;
    }

    /// Text and Numeric append the value's literal. Integer and Real append a number, and throw
    /// std::invalid_argument for anything else but NULL. Blob appends a text as it is: raw SQL, never outside input.
    void AppendToQueryBuilder(std::string& builder, TypeAffinity type = TypeAffinity::Text) const;

private:
    enum class Kind { Null, Text, Literal };

    SqlValue(Kind kind, std::string text);
    void AddToList(const SqlValue& value);

    Kind _kind = Kind::Null;
    std::string _text;
};

/// The value's SQL literal.
std::string GetSqlValue(const SqlValue& value);

}  // namespace paxhaven
