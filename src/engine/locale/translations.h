#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/translation_table.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

/// The game's texts and its current language. The table starts as every locale/*.csv file of the content folders.
/// Main thread only.
class Translations {
public:
    static const TranslationTable& Table();
    /// See TranslationTable::ImportCsv. Texts already on screen stay until Refresh.
    static std::optional<std::string> ImportCsv(std::string_view csv, ImportMode mode, char separator = ';');

    static std::vector<Language> EnabledLanguages();
    /// The enabled languages that give a text for every key that the default language gives one: those a player may
    /// choose. A language that only a few texts speak would leave the game in the default language.
    static std::vector<Language> CompleteLanguages();
    /// The name of the first enabled language; empty when there is none.
    static std::string DefaultLanguage();
    /// The default language until another is set.
    static std::string CurrentLanguage();
    static std::string CurrentLanguageCode();
    static bool IsRightToLeft();
    /// Also sets the current culture, which keeps the device's region if the device speaks that language.
    /// A language that the table lacks takes effect when an import brings it.
    static void SetCurrentLanguage(std::string_view name);

    /// The text in the current language, ready to be shown; nothing when it is missing or empty.
    static std::optional<std::string> Find(std::string_view key);
    /// Like Find, but warns, once, and falls back to the default language, then to the key itself.
    static std::string Translate(std::string_view key);

    /// Speaks when shown texts should be translated again: at a change of language and at each Refresh.
    static Observable<Unit> Changed();
    static void Refresh();

    /// What is wrong in the content's files, one line each: a refused file, or a key given twice.
    static std::vector<std::string> CheckContent();
};

}  // namespace paxhaven
