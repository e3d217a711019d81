// The journal of the store's items taken from the inventory and not yet given, as the preferences keep it. The grant
// reads it, keeps the entries the game could have written, orders them, gives each and strikes it off by comparing
// it with what the journal then holds.

#include "engine/core/json.h"
#include "engine/core/outside_json.h"
#include "fuzz.h"
#include "services/backend/backend_shop.h"

using namespace paxhaven;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ExpectClearError([&] {
        const Json journal = ParseStoredJson(fuzz::Bytes(data, size));
        if (!journal.is_array()) return;
        std::vector<Json> entries(journal.begin(), journal.end());
        Json left = journal;
        for (const Json& entry : entries) {
            if (!BackendShop::IsGivableJournalEntry(entry)) continue;
            std::ignore = entry.value("item", std::string());
            std::ignore = entry.value("amount", 1);
            for (auto each = left.begin(); each != left.end(); ++each) {
                if (*each == entry) {
                    left.erase(each);
                    break;
                }
            }
        }
        std::ignore = left.dump();
    });
    return 0;
}
