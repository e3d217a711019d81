// The content check's rule for the shop events of the remote configuration: each is written as the game's authors
// write it, reads whole, and can run at all. An event whose end is not after its start would never be current, and
// purchases made "during" it would count as any others.

#include "engine/assets/content_check.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/content_folders.h"
#include "engine/io/yaml.h"
#include "services/backend/backend_shop.h"

namespace paxhaven {
namespace {

const ContentRule shopEventsCanRun([] {
    const auto path = ContentFolders::Find("remote/config.yaml");
    if (!path) return;
    const Json root = YamlDocument::Load(*path)->Root();
    const auto events = root.find("shop_events");
    if (events == root.end()) return;
    if (!events->is_array()) return Log::Error("remote/config.yaml: shop_events is not a list");
    for (const Json& entry : *events) {
        try {
            const BackendStoreShopEventConfig event = BackendStoreShopEventConfig::Read(entry);
            if (event.startDate && event.endDate && *event.endDate <= *event.startDate) {
                Log::Error("remote/config.yaml: the shop event " + event.id + " ends before it starts");
            }
        } catch (const std::invalid_argument& fault) {
            Log::Error(std::string("remote/config.yaml: ") + fault.what());
        }
    }
});

}  // namespace
}  // namespace paxhaven
