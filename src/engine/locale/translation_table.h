#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/strings.h"

namespace paxhaven {

struct Language {
    /// "English".
    std::string name;
    /// "en"; empty when neither the file nor the system knows one.
    std::string code;
    bool enabled = true;
};

/// What an import does to the terms that the table has already. None acts like Merge.
enum class ImportMode { None, Replace, Merge, AddNewTerms };

/// Texts by key and language.
class TranslationTable {
public:
    /// Imports a spreadsheet and returns nothing, or returns why it is refused and changes nothing.
    ///
    ///     Key;Type;Desc;English [en];$French
    ///     BaseTranslation/Cancel;Text;;Cancel;Annuler
    ///
    /// Type and Desc are optional and not kept. "$" disables a language. An empty cell changes nothing and "-" is an
    /// empty text. A cell in double quotes may hold separators, line feeds and doubled quotes.
    [[nodiscard]] std::optional<std::string> ImportCsv(std::string_view csv, ImportMode mode, char separator = ';');

    /// In the order in which they were first met.
    const std::vector<Language>& Languages() const { return _languages; }
    /// By its name, in any case.
    const Language* FindLanguage(std::string_view name) const;

    bool Contains(std::string_view key) const { return _terms.contains(key); }
    /// In no particular order.
    std::vector<std::string> Keys() const;
    /// Empty when there is no such text. Valid until the next import.
    std::string_view Find(std::string_view key, std::string_view language) const;

private:
    /// Gives the index of the column's language.
    std::size_t AddLanguage(std::string_view heading);

    std::vector<Language> _languages;
    /// One text for each language, by its index; the last ones may be missing.
    std::unordered_map<std::string, std::vector<std::string>, StringHash, std::equal_to<>> _terms;
};

}  // namespace paxhaven
