/*
 * Serves translated texts from one shared table, which State's constructor fills from the CSV
 * files of the content folders. Lookups use the chosen language if the table knows it, and the
 * first enabled one otherwise. SetCurrentLanguage sets the culture before it tells observers, so
 * they already see the new one. Translate goes on to the first enabled language and then to the
 * key itself, while CheckContent reads the files into tables of its own.
 */
#include "engine/locale/translations.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/locale/culture.h"
#include "engine/locale/right_to_left.h"
#include "engine/reactive/subject.h"

namespace paxhaven {
namespace {

namespace fs = std::filesystem;

/// Overlays come last, so that their texts win.
std::vector<fs::path> ContentFiles() {
    std::vector<fs::path> files;
    for (const fs::path& folder : ContentFolders::All()) {
        std::set<fs::path> sorted;
        // With an error code, a folder that cannot be opened gives an empty range instead of an
        // exception.
        std::error_code missing;
        for (const fs::path& file : fs::directory_iterator(folder / "locale", missing)) {
            if (file.extension() == ".csv") sorted.insert(file);
        }
        // Inserting at the front turns the order of the folders round: the files of the first
        // folder end up last and overwrite the others in a merge. The set sorts by path, since a
        // directory is listed in no fixed order.
        files.insert(files.begin(), sorted.begin(), sorted.end());
    }
    return files;
}

struct State {
    State() {
        for (const fs::path& file : ContentFiles()) {
            if (const auto refusal = table.ImportCsv(ReadFile(file), ImportMode::Merge)) {
                Log::Error(fmt::format("{}: {}", file.string(), *refusal));
            }
        }
    }

    TranslationTable table;
    // Kept even when the table does not know the name, so the choice takes effect once an import
    // brings that language.
    std::string chosenLanguage;
    /// By language and key.
    std::set<std::pair<std::string, std::string>> reportedMissing;
};

Static<State> state;
Static<Subject<>> changed;

/// Null when there is none, as with the next two.
const Language* FirstEnabledLanguage() {
    // The pointer found here leads into the table's vector, so it must not be kept across an
    // import.
    const std::vector<Language>& languages = state->table.Languages();
    const auto found = std::ranges::find_if(languages, &Language::enabled);
    return found == languages.end() ? nullptr : &*found;
}

const Language* ChosenLanguage() {
    return state->table.FindLanguage(state->chosenLanguage);
}

const Language* LanguageInUse() {
    const Language* chosen = ChosenLanguage();
    return chosen ? chosen : FirstEnabledLanguage();
}

std::optional<std::string> FindIn(const Language* language, std::string_view key) {
    const std::string_view text = language ? state->table.Find(key, language->name) : "";
    if (text.empty()) return {};
    return Culture::Get(language->code).IsRightToLeft() ? FixRightToLeft(text) : std::string(text);
}

void ApplyChosenCulture() {
    const Language* language = ChosenLanguage();
    if (!language) return;
    const Culture& spoken = Culture::Get(language->code);
    // If the device speaks the same language, its own culture is used rather than the one found by
    // code alone. A language without a code gets the device's culture too.
    const bool deviceFits = language->code.empty() || spoken.LanguageCode() == Culture::Device().LanguageCode();
    Culture::SetCurrent(deviceFits ? Culture::Device() : spoken);
}

}  // namespace

const TranslationTable& Translations::Table() {
    return state->table;
}

std::optional<std::string> Translations::ImportCsv(std::string_view csv, ImportMode mode, char separator) {
    std::optional<std::string> refusal = state->table.ImportCsv(csv, mode, separator);
    // The import may have brought in the chosen language, whose culture could not be applied
    // before. Observers are not told here.
    ApplyChosenCulture();
    return refusal;
}

std::vector<Language> Translations::EnabledLanguages() {
    std::vector<Language> languages = state->table.Languages();
    std::erase_if(languages, std::not_fn(&Language::enabled));
    return languages;
}

std::vector<Language> Translations::CompleteLanguages() {
    std::vector<Language> languages = EnabledLanguages();
    if (languages.empty()) return languages;
    const TranslationTable& table = state->table;
    const std::string& fallback = languages.front().name;
    std::vector<std::string> keys = table.Keys();
    // Only keys with a text in the first enabled language count, so that language is itself
    // complete and stays in front. Another language drops out as soon as one of these keys has no
    // text in it.
    std::erase_if(keys, [&](const std::string& key) { return table.Find(key, fallback).empty(); });
    std::erase_if(languages, [&](const Language& language) {
        return std::ranges::any_of(keys,
                                   [&](const std::string& key) { return table.Find(key, language.name).empty(); });
    });
    return languages;
}

std::string Translations::DefaultLanguage() {
    const Language* language = FirstEnabledLanguage();
    return language ? language->name : "";
}

std::string Translations::CurrentLanguage() {
    const Language* language = LanguageInUse();
    return language ? language->name : "";
}

std::string Translations::CurrentLanguageCode() {
    const Language* language = LanguageInUse();
    return language ? language->code : "";
}

bool Translations::IsRightToLeft() {
    return Culture::Get(CurrentLanguageCode()).IsRightToLeft();
}

void Translations::SetCurrentLanguage(std::string_view name) {
    const Language* before = LanguageInUse();
    state->chosenLanguage = name;
    ApplyChosenCulture();
    // Compares the language in use, not the name. An unknown name that falls back to the same
    // language, or the same name in other case, tells observers nothing.
    if (LanguageInUse() != before) Refresh();
}

Observable<Unit> Translations::Changed() {
    return *changed;
}

void Translations::Refresh() {
    changed->Trigger();
}

std::optional<std::string> Translations::Find(std::string_view key) {
    return FindIn(LanguageInUse(), key);
}

std::string Translations::Translate(std::string_view key) {
    if (std::optional<std::string> text = Find(key)) return std::move(*text);
    // The set remembers each pair of language and key, so a text that is asked for again and again
    // is logged once per language.
    const bool isNews = state->reportedMissing.emplace(CurrentLanguage(), key).second;
    if (isNews) Log::Warning(fmt::format("Couldnt find translation for key : {}", key));
    const Language* fallback = FirstEnabledLanguage();
    if (!fallback) return {};
    // A key without a text in either language is returned as it is, so the gap shows on screen.
    std::string text = FindIn(fallback, key).value_or(std::string(key));
    if (isNews)
        Log::Warning(fmt::format("Look in default language. New translation : {}, in :{}", text, fallback->name));
    return text;
}

std::vector<std::string> Translations::CheckContent() {
    std::vector<std::string> problems;
    std::map<std::pair<std::string, std::string>, fs::path> firstFileOfText;
    for (const fs::path& file : ContentFiles()) {
        // Each file gets a fresh table, since a shared one would merge equal texts and hide the
        // repeats. A refused file leaves its table empty and adds no texts below.
        TranslationTable table;
        if (const auto refusal = table.ImportCsv(ReadFile(file), ImportMode::Merge)) {
            problems.push_back(fmt::format("{}: {}", file.string(), *refusal));
        }
        for (const std::string& key : table.Keys()) {
            for (const Language& language : table.Languages()) {
                if (table.Find(key, language.name).empty()) continue;
                // try_emplace keeps the first file, so if three files hold the same text, the
                // second and the third are both reported against the first. A text that an overlay
                // replaces is reported as well.
                const auto [first, isNew] = firstFileOfText.try_emplace({key, language.name}, file);
                if (isNew) continue;
                problems.push_back(fmt::format("{}: \"{}\" is also in {}", file.string(), key, first->second.string()));
            }
        }
    }
    return problems;
}

}  // namespace paxhaven
