#pragma once

#include "engine/core/enum.h"
#include "engine/reactive/observable.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

ENUM(LanguageOrigin, None = 0, System = 10, Settings = 20);

/// The choice of language. A language goes by its English name.
class LanguageMethods {
public:
    static constexpr char LanguagePlayerPref[] = "Language";
    static constexpr char English[] = "English";
    static constexpr char Arabic[] = "Arabic";

    /// Applies the stored language. With none stored, or when forced, the device's is stored first.
    static void SetDefaultLanguage(bool force = false);
    static bool ShouldSetLanguage(bool force);
    static void ChangeLanguage(const std::string& language);
    /// The language's code, after each ChangeLanguage.
    static Observable<std::string> OnLanguageChangedSubject();
    static bool IsRtlLanguage();

    static std::string GetDeviceLocale();
    /// Logs an error when the game does not speak it.
    static std::optional<std::string> TryGetLanguageFromDeviceCode();
    static std::optional<std::string> TryGetSupportedLanguageCodeFromDeviceCode();
    /// "pt_BR" gives "pt-br".
    static std::string NormalizeLanguageCode(std::string_view code);
};

/// Translations that come after the game was released.
struct LocalizationLoader {
    static constexpr char CsvSeparator = ';';

    /// Gives no value for an empty file.
    static Observable<std::string> DownloadLocalizationCsvObservable(const std::string& url);
    static void ApplyLocalizationFromCsv(const std::string& csv);
};

/// Applies the player's language when the game starts.
class LocalizationHelper final : public Component {
    REFLECTED(LocalizationHelper, Component);

    void OnCreate() override { LanguageMethods::SetDefaultLanguage(); }
};

/// Gives the text of its object a sentence in which a token is replaced, both translated.
class TextTokenLocalizer final : public Behaviour {
    REFLECTED(TextTokenLocalizer, Behaviour);

    void OnStart() override;

    std::string _localizationKey, _token, _tokenKey;
};

}  // namespace paxhaven
