/*
 * Renders statements to SQL text and puts literals in place of question marks. A Query copies the
 * text and the Ignore flag when it is constructed, so later changes to the statement do not reach
 * it.
 */
#include "datastores/sql/query.h"

namespace paxhaven::sql {

std::string ToQuery(const IQueryElement& element) {
    constexpr std::size_t kTypicalLength = 256;
    std::string builder;
    builder.reserve(kTypicalLength);
    element.AppendToQueryBuilder(builder);
    return builder;
}

std::string BindValues(std::string_view pattern, std::initializer_list<SqlValue> values) {
    const auto mismatch = [&] {
        return std::invalid_argument(fmt::format("{} values do not fit: {}", values.size(), pattern));
    };
    std::string text;
    const SqlValue* next = values.begin();
    bool inLiteral = false;
    for (const char character : pattern) {
        // A doubled quote flips this twice, so the question mark in 'it''s ?' is still inside the
        // literal and is kept.
        if (character == '\'') inLiteral = !inLiteral;
        if (character != '?' || inLiteral) {
            text += character;
            continue;
        }
        // Too few values fail here, at the first mark left without one; too many fail after the
        // loop.
        if (next == values.end()) throw mismatch();
        // A negative number straight after a minus sign would open a comment.
        if (text.ends_with('-')) text += ' ';
        (next++)->AppendToQueryBuilder(text);
    }
    if (next != values.end()) throw mismatch();
    return text;
}

Query::Query(const IQueryElement& statement) : _text(ToQuery(statement)), _ignore(statement.Ignore()) {}
Query::Query(const char* text) : _text(text) {}
Query::Query(std::string text) : _text(std::move(text)) {}

}  // namespace paxhaven::sql
