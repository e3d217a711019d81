/*
 * Chooses, stores and applies the language of the game, and merges downloaded translations into
 * the built-in ones. The choice is kept in the preferences by name; the device is asked when
 * nothing is stored or when forced, first by language name, then by culture code, with English as
 * the last resort. A change by the player is applied, stored and then announced.
 * LocalizationLoader works apart from this: one method fetches the text, the other imports it and
 * refreshes the translations.
 */
#include "app/content/language_methods.h"

#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/locale/culture.h"
#include "engine/locale/translations.h"
#include "engine/reactive/subject.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "foundation/logging/logs.h"
#include "services/analytics/events/screen_events.h"
#include "services/analytics/velkor_analytics.h"

namespace paxhaven {

namespace {

Static<Subject<std::string>> languageChanged;

// The caller picks the field to search by, name or code, but the result is the name in both cases.
// The comparison is exact, including case.
std::optional<std::string> FindEnabledLanguage(std::string Language::* field, std::string_view value) {
    for (const Language& language : Translations::EnabledLanguages()) {
        if (language.*field == value) return language.name;
    }
    return std::nullopt;
}

void Store(const std::string& language, LanguageOrigin origin) {
    // Read before the write below, since the event needs the old value and is skipped when nothing
    // changed.
    const std::string previous = Preferences::GetString(LanguageMethods::LanguagePlayerPref);
    Preferences::SetString(LanguageMethods::LanguagePlayerPref, language);
    if (language != previous) VelkorAnalytics::LogEvent(LanguageChangedEvent(previous, origin));
}

}  // namespace

REFLECT(LocalizationHelper);
REFLECT(TextTokenLocalizer, _localizationKey, _token, _tokenKey);

void LanguageMethods::SetDefaultLanguage(bool force) {
    if (ShouldSetLanguage(force)) {
        std::optional<std::string> language = FindEnabledLanguage(&Language::name, GetDeviceLocale());
        if (!language) language = TryGetLanguageFromDeviceCode();
        Store(language.value_or(English), LanguageOrigin::System);
    }
    // Read back from the preferences, so that a stored choice and a fresh one end the same way.
    // Listeners of OnLanguageChangedSubject are not told.
    Translations::SetCurrentLanguage(Preferences::GetString(LanguagePlayerPref));
}

// Once stored, a language stays even if the device's changes.
bool LanguageMethods::ShouldSetLanguage(bool force) {
    return force || !Preferences::HasKey(LanguagePlayerPref);
}

void LanguageMethods::ChangeLanguage(const std::string& language) {
    Translations::SetCurrentLanguage(language);
    Store(language, LanguageOrigin::Settings);
    // Announced last, so that listeners find the new language applied and stored.
    languageChanged->OnNext(Translations::CurrentLanguageCode());
}

// A late subscriber does not get the current language, just the next change.
Observable<std::string> LanguageMethods::OnLanguageChangedSubject() {
    return *languageChanged;
}

// Arabic is the one language treated as right-to-left; another would have to be added here.
bool LanguageMethods::IsRtlLanguage() {
    return Translations::CurrentLanguage() == Arabic;
}

std::string LanguageMethods::GetDeviceLocale() {
    return Culture::Device().EnglishLanguageName();
}

std::optional<std::string> LanguageMethods::TryGetLanguageFromDeviceCode() {
    const std::optional<std::string> code = TryGetSupportedLanguageCodeFromDeviceCode();
    // The exact search works because the code comes from the list itself, in the list's own
    // spelling.
    if (auto language = code ? FindEnabledLanguage(&Language::code, *code) : std::nullopt) return language;
    Logs::Localization.Error().Write("Found a culture code, but no language matches it: {}", code.value_or(""));
    return std::nullopt;
}

// The first match in list order wins, by full name or by language alone. On a "pt-BR" device, "pt"
// is taken if it stands before "pt-BR".
std::optional<std::string> LanguageMethods::TryGetSupportedLanguageCodeFromDeviceCode() {
    const Culture& device = Culture::Device();
    if (device.Name().empty()) return std::nullopt;
    for (const Language& language : Translations::EnabledLanguages()) {
        const std::string code = NormalizeLanguageCode(language.code);
        // Reported and passed over, so that one bad entry does not stop the search.
        if (code.empty()) {
            Logs::Localization.Error().Write("Empty language code found");
        } else if (code == NormalizeLanguageCode(device.Name()) || code == device.LanguageCode()) {
            return language.code;
        }
    }
    return std::nullopt;
}

std::string LanguageMethods::NormalizeLanguageCode(std::string_view code) {
    return Culture::Invariant().ToLower(ReplaceAll(code, "_", "-"));
}

Observable<std::string> LocalizationLoader::DownloadLocalizationCsvObservable(const std::string& url) {
    return Http::Get(url).SelectMany([](const HttpResponse& response) {
        // Thrown inside SelectMany, this reaches the subscriber as the stream's error.
        if (response.Result != WebRequestResult::Success) throw std::runtime_error(response.Error);
        if (!response.Body.empty()) return Observable<std::string>::Return(response.Body);
        Logs::Localization.Warning().Write("Localization file is empty.");
        return Observable<std::string>::Empty();
    });
}

void LocalizationLoader::ApplyLocalizationFromCsv(const std::string& csv) {
    if (csv.empty()) return Logs::Localization.Warning().Write("CSV content is empty. Nothing to apply.");
    // The import returns a text when it fails. That is logged, not thrown, and the refresh is
    // skipped.
    if (const auto failure = Translations::ImportCsv(csv, ImportMode::Merge, CsvSeparator)) {
        return Logs::Localization.Exception(std::make_exception_ptr(std::runtime_error(*failure))).Write();
    }
    Translations::Refresh();
}

// Done once, at the start; a later change of language does not redo it. The sentence "Fly to {X}"
// with the token "{X}" translated as "Paris" becomes "Fly to Paris".
void TextTokenLocalizer::OnStart() {
    GetComponent<Text>()->SetText(
        ReplaceAll(Translations::Translate(_localizationKey), _token, Translations::Translate(_tokenKey)));
}

}  // namespace paxhaven
