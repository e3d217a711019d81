// A translation spreadsheet, such as the one the remote configuration's localisation address names.

#include "engine/locale/translation_table.h"
#include "fuzz.h"

using namespace paxhaven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TranslationTable table;
    const std::string_view csv = fuzz::Bytes(data, size);
    if (table.ImportCsv("Key;English [en]\nBase/Ok;OK\n", ImportMode::Replace)) std::abort();
    const std::optional<std::string> refusal = table.ImportCsv(csv, ImportMode::Merge);
    if (refusal && refusal->empty()) std::abort();
    // A refused file changes nothing.
    if (refusal && (table.Languages().size() != 1 || table.Find("Base/Ok", "English") != "OK")) std::abort();
    for (const std::string& key : table.Keys()) {
        for (const Language& language : table.Languages()) std::ignore = table.Find(key, language.name);
    }
    return 0;
}
