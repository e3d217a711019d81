/*
 * Fetches a table of translations, imports it and refreshes the texts in use. A download passes
 * through HasText, then takes the same path as a table that is handed in directly. Failures on the
 * way are logged.
 */
#include "ui/framework/localisation/remote_localization_loader.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/http.h"
#include "engine/locale/translations.h"

namespace paxhaven {

namespace {

constexpr char kCsvSeparator = ';';

bool HasText(const HttpResponse& response) {
    // A failed request is thrown so that it reaches the error handler of the download, while a
    // blank body merely gives no value.
    if (response.Result != WebRequestResult::Success) throw std::runtime_error(response.Error);
    if (!IsBlank(response.Body)) return true;
    Log::Warning("[Localization] Localization file is empty.");
    return false;
}

}  // namespace

Observable<Unit> RemoteLocalizationLoader::DownloadAndApply(const std::string& url, ImportMode mode) {
    return Http::Get(url)
        .Where(&HasText)
        .Do([mode](const HttpResponse& response) { ApplyLocalizationFromCsv(response.Body, mode); })
        .AsUnit()
        .DoOnError([](const Error& error) {
            Log::Error("[Localization] Download or application failed : " + MessageOf(error));
        });
}

void RemoteLocalizationLoader::ApplyLocalizationFromCsv(std::string_view csv, ImportMode mode) {
    if (IsBlank(csv)) return Log::Warning("[Localization] CSV content is empty. Nothing to apply.");
    RunGuarded([&] {
        // An import that is refused returns its reason. The refresh is then skipped and no success
        // is logged.
        if (const auto refusal = Translations::ImportCsv(csv, mode, kCsvSeparator))
            return Log::Error("[Localization] " + *refusal);
        Translations::Refresh();
        Log::Info("[Localization] Localization applied successfully.");
    });
}

}  // namespace paxhaven
