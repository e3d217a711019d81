// The player's preferences.json, as a damaged disk or a hand may leave it.

#include "engine/io/preferences.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "fuzz.h"

using namespace paxhaven;

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path folder = fuzz::EmptyFolder("preferences");
    WriteFileAtomically(folder / "preferences.json", fuzz::Bytes(data, size));
    fuzz::ExpectClearError([&] {
        const DataFolder open(folder);
        // A key of each kind that the game keeps, read as the game reads it, then one written and the file saved.
        std::ignore = Preferences::GetInt("first_session");
        std::ignore = Preferences::GetFloat("Music");
        std::ignore = Preferences::GetString("ShopItemsToGrant", "[]");
        std::ignore = Preferences::HasKey("adrefresh_time_skiptime");
        Preferences::SetInt("first_session", 0);
        Preferences::Save();
        Preferences::Unload();
        if (Preferences::GetInt("first_session", 1) != 0) {
            std::fputs("a preference written to the file did not come back\n", stderr);
            std::abort();
        }
        Preferences::Unload();
    });
    return 0;
}
