#pragma once

#include <string>

#include "engine/locale/translation_table.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

/// Brings new translations without a new build. Until that succeeds, the present texts stay.
namespace RemoteLocalizationLoader {
/// Each subscription downloads. It gives one value once the file is imported or refused, and none for an empty file.
Observable<Unit> DownloadAndApply(const std::string& url, ImportMode mode);
void ApplyLocalizationFromCsv(std::string_view csv, ImportMode mode);
}  // namespace RemoteLocalizationLoader

}  // namespace paxhaven
