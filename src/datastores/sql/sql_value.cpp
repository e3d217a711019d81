/*
 * Turns C++ values into SQL literals. Constructors render numbers at once but keep a text as it
 * came, because its form depends on the affinity that AppendToQueryBuilder is given. There
 * AppendTextLiteral chooses between NULL, a bare number and a quoted literal. AppendQuoted does
 * the quoting, for Exact as well.
 */
#include "datastores/sql/sql_value.h"

#include "datastores/sql/formatting.h"
#include "engine/core/strings.h"

namespace paxhaven {

using namespace sql;

namespace {

// The text it's becomes 'it''s', and an a and b around a zero byte become ('a'||char(0)||'b'). The
// brackets keep the concatenation one operand, and a DEFAULT clause takes an expression only
// within them.
void AppendQuoted(std::string& builder, std::string_view text) {
    // SQLite stops reading a statement at a zero byte, so one has to be spelt out.
    const bool hasZeroByte = text.find('\0') != std::string_view::npos;
    builder += hasZeroByte ? "('" : "'";
    for (const char character : text) {
        if (character == '\0') {
            builder += "'||char(0)||'";
            continue;
        }
        if (character == '\'') builder += '\'';
        builder += character;
    }
    builder += hasZeroByte ? "')" : "'";
}

/// What lies between the quotes of a well-formed literal, undoubled. Nothing when it holds a lone quote.
std::optional<std::string> Undoubled(std::string_view inner) {
    std::string text;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // A quote counts only as the first of two: it''s gives it's, while it's gives nothing. The
        // end is tested before the next character is read.
        if (inner[i] == '\'' && (++i == inner.size() || inner[i] != '\'')) return std::nullopt;
        text += inner[i];
    }
    return text;
}

/// Whether a text column gives these very characters back when they are written as a bare number.
bool IsCanonicalNumber(std::string_view text) {
    if (text.find_first_not_of("-.0123456789") != std::string_view::npos) return false;
    // A number never prints as 007, so that text is quoted and keeps its zeros.
    if (const auto integer = ParseInteger(text)) return std::to_string(*integer) == text;
    const auto real = ParseReal(text);
    return real && FormatReal(*real) == text;
}

void AppendTextLiteral(std::string& builder, std::string_view text) {
    // This test comes first, so quotes around nothing but spaces also give NULL. A blank between
    // backticks gets past it and is stored.
    if (Trim(text, " \"'").empty()) {
        builder += "NULL";
    } else if (IsEnclosedIn(text, '`')) {
        AppendQuoted(builder, Unenclosed(text));
    } else if (IsEnclosedIn(text, '\'')) {
        const auto undoubled = Undoubled(Unenclosed(text));
        // With a lone quote inside, the text was no SQL literal, so its inside is taken as it
        // stands and quoted anew.
        AppendQuoted(builder, undoubled ? *undoubled : Unenclosed(text));
    } else if (IsEnclosedIn(text, '"')) {
        AppendQuoted(builder, Trim(text, "\""));
    } else if (IsCanonicalNumber(text)) {
        builder += text;
    } else {
        AppendQuoted(builder, text);
    }
}

template <class Number>
Number Required(std::optional<Number> number, std::string_view text, std::string_view kind) {
    if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not {}.", text, kind));
    return *number;
}

}  // namespace

SqlValue::SqlValue(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}
SqlValue::SqlValue(const char* text) : _kind(text ? Kind::Text : Kind::Null), _text(text ? text : "") {}
SqlValue::SqlValue(const std::string& text) : _kind(Kind::Text), _text(text) {}
SqlValue::SqlValue(std::string_view text) : _kind(Kind::Text), _text(text) {}
SqlValue::SqlValue(double number) : _kind(Kind::Literal), _text(FormatReal(number)) {}
// By way of its shortest text, so that 0.1f is stored as 0.1.
SqlValue::SqlValue(float number) : SqlValue(ParseReal(fmt::to_string(number)).value_or(number)) {}

// A Literal bypasses AppendTextLiteral, so blanks and outer quotes stay and digits are not written
// bare.
SqlValue SqlValue::Exact(std::string_view text) {
    SqlValue value(Kind::Literal, {});
    AppendQuoted(value._text, text);
    return value;
}

// The text must end in a bracket, which is moved behind the new value. "()" shrinks to one
// character, so 1 gets no comma and gives "(1)"; then "(1" has two, and 2 gives "(1,2)".
void SqlValue::AddToList(const SqlValue& value) {
    _text.pop_back();
    if (_text.size() > 1) _text += ',';
    value.AppendToQueryBuilder(_text);
    _text += ')';
}

// Integer and Real parse the text whatever its kind, so a number held as a Literal is checked too.
void SqlValue::AppendToQueryBuilder(std::string& builder, TypeAffinity type) const {
    if (_kind == Kind::Null) {
        builder += "NULL";
    } else if (type == TypeAffinity::Integer) {
        builder += std::to_string(Required(ParseInteger(_text), _text, "an integer"));
    } else if (type == TypeAffinity::Real) {
        builder += FormatReal(Required(ParseReal(_text), _text, "a number"));
    } else if (type == TypeAffinity::Blob || _kind == Kind::Literal) {
        builder += _text;
    } else {
        AppendTextLiteral(builder, _text);
    }
}

std::string GetSqlValue(const SqlValue& value) {
    std::string literal;
    value.AppendToQueryBuilder(literal);
    return literal;
}

}  // namespace paxhaven
