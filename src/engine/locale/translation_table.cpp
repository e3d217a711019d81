/*
 * Imports CSV text into a table of texts by key and language. ImportCsv has ReadRows split the
 * whole text and checks the header before it touches the table. AddLanguage turns each language
 * heading into an index, and the texts of a term are stored at those indexes, so the order of
 * _languages must not change while terms exist. Find goes the same way back, from a language's
 * name to its index to the text.
 */
#include "engine/locale/translation_table.h"

#include <unicode/locid.h>

namespace paxhaven {
namespace {

using Row = std::vector<std::string>;

std::string Unquoted(std::string_view cell) {
    // The outer quotes must go before doubled ones are halved: """Hi"" there" in the file becomes
    // "Hi" there.
    if (cell.size() >= 2 && cell.starts_with('"') && cell.ends_with('"')) cell = cell.substr(1, cell.size() - 2);
    return ReplaceAll(cell, "\"\"", "\"");
}

/// Nothing when a quote is left open, which would swallow every row after it.
std::optional<std::vector<Row>> ReadRows(std::string_view csv, char separator) {
    std::vector<Row> rows(1);
    bool quoted = false;
    std::size_t cellStart = 0;
    for (std::size_t at = 0; at <= csv.size(); ++at) {
        // One step past the end acts as a line feed, so the last cell is closed even when the text
        // does not end in one. Each row therefore has at least one cell.
        const char c = at < csv.size() ? csv[at] : '\n';
        // A doubled quote flips the state twice, so it leaves a quoted cell open as it should.
        if (c == '"') quoted = !quoted;
        if (quoted || (c != separator && c != '\n')) continue;
        rows.back().push_back(Unquoted(csv.substr(cellStart, at - cellStart)));
        cellStart = at + 1;
        if (c == '\n') rows.emplace_back();
    }
    if (quoted) return {};
    // Each line feed opens a new row, so the last one opens a row that has no cells.
    rows.pop_back();
    return rows;
}

std::size_t FirstLanguageColumn(const Row& header) {
    // "Key;Type;Desc;English" gives 3 and "Key;English" gives 1. Only the two columns after the
    // key can be notes.
    std::size_t first = 1;
    for (std::size_t column = 1; column <= 2 && column < header.size(); ++column) {
        if (ContainsIgnoreCase(header[column], "Type") || ContainsIgnoreCase(header[column], "Desc"))
            first = column + 1;
    }
    return first;
}

/// Splits "name [suffix]".
std::pair<std::string_view, std::string_view> SplitBracketed(std::string_view text) {
    text = Trim(text);
    // "English [en]" gives "English" and "en". A text that begins with its last "[" has no name
    // before it and stays whole.
    const std::size_t open = text.rfind('[');
    if (!text.ends_with(']') || open == 0 || open == std::string_view::npos) return {text, {}};
    return {Trim(text.substr(0, open)), Trim(text.substr(open + 1, text.size() - open - 2))};
}

/// A variant of a term, "Key[Touch]", is kept beside the term under that spelling.
std::string KeyOf(std::string_view cell) {
    const auto [name, variant] = SplitBracketed(cell);
    const std::string key = ReplaceAll(name, "\\", "/");
    return variant.empty() ? key : fmt::format("{}[{}]", key, variant == "touch" ? "Touch" : variant);
}

/// Asking the culture data for every name would make a file of many languages take minutes, so they are looked up
/// once, by their English names in lower case.
std::string CodeOfLanguage(std::string_view name) {
    static const auto codes = [] {
        std::unordered_map<std::string, std::string> byName;
        for (const char* const* code = icu::Locale::getISOLanguages(); *code; ++code) {
            icu::UnicodeString known;
            std::string bytes;
            icu::Locale(*code).getDisplayLanguage(icu::Locale::getEnglish(), known).toUTF8String(bytes);
            // emplace keeps the first code when two languages share an English name.
            byName.emplace(ToLowerAscii(bytes), *code);
        }
        return byName;
    }();
    const auto found = codes.find(ToLowerAscii(name));
    return found == codes.end() ? std::string() : found->second;
}

}  // namespace

std::optional<std::string> TranslationTable::ImportCsv(std::string_view csv, ImportMode mode, char separator) {
    const std::optional<std::vector<Row>> rows = ReadRows(csv, separator);
    if (!rows) return "a double quote is never closed";
    const Row& header = rows->front();
    if (header.size() < 2 || !ContainsIgnoreCase(header.front(), "Key")) {
        return "the first row must be \"Key\" followed by the languages";
    }
    if (mode == ImportMode::Replace) *this = {};

    std::vector<std::pair<std::size_t, std::size_t>> languageByColumn;
    for (std::size_t column = FirstLanguageColumn(header); column < header.size(); ++column) {
        if (!IsBlank(header[column])) languageByColumn.emplace_back(column, AddLanguage(header[column]));
    }
    for (const Row& row : std::span(*rows).subspan(1)) {
        const std::string key = KeyOf(row.front());
        // Rows of this same import count as well: with AddNewTerms the first of two equal keys
        // wins, while otherwise the later row overwrites wherever its cell is not empty.
        if (key.empty() || (mode == ImportMode::AddNewTerms && Contains(key))) continue;
        std::vector<std::string>& texts = _terms[key];
        // A term from an earlier import may have fewer slots than there are languages now. Without
        // this the writes below could pass the end.
        texts.resize(_languages.size());
        for (const auto& [column, language] : languageByColumn) {
            if (column < row.size() && !row[column].empty()) texts[language] = row[column] == "-" ? "" : row[column];
        }
    }
    return {};
}

std::size_t TranslationTable::AddLanguage(std::string_view heading) {
    const auto [name, code] = SplitBracketed(TrimStart(heading, " $"));
    // A known language keeps its code and its enabled state, whatever the new heading says. The
    // index comes from the position in the vector.
    if (const Language* known = FindLanguage(name)) return known - _languages.data();
    _languages.push_back({.name = std::string(name),
                          .code = code.empty() ? CodeOfLanguage(name) : std::string(code),
                          .enabled = !Trim(heading).starts_with('$')});
    return _languages.size() - 1;
}

const Language* TranslationTable::FindLanguage(std::string_view name) const {
    const auto found = std::ranges::find_if(
        _languages, [&](const Language& language) { return EqualsIgnoreCase(language.name, name); });
    return found == _languages.end() ? nullptr : &*found;
}

std::vector<std::string> TranslationTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_terms.size());
    for (const auto& [key, texts] : _terms) keys.push_back(key);
    return keys;
}

std::string_view TranslationTable::Find(std::string_view key, std::string_view language) const {
    const auto term = _terms.find(key);
    const Language* found = FindLanguage(language);
    if (term == _terms.end() || !found) return {};
    const auto index = static_cast<std::size_t>(found - _languages.data());
    // A term that was last imported before this language was added has no slot for it.
    return index < term->second.size() ? std::string_view(term->second[index]) : std::string_view();
}

}  // namespace paxhaven
