// A content file, as the content folders hold them: a prefab, an asset or a list of assets in YAML.

#include "app/config/settings/planning_settings.h"
#include "engine/assets/content_reader.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/yaml.h"
#include "fuzz.h"

using namespace paxhaven;

namespace {

/// Every value of a live document knows its place, so that a fault in it can be reported there.
void ExpectLocated(const Json& value) {
    if (!YamlDocument::LocationOf(value).starts_with("fuzz.assets.yaml:")) {
        std::fputs("a value without its place\n", stderr);
        std::abort();
    }
    if (value.is_structured()) {
        for (const Json& child : value) ExpectLocated(child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Log::SetConsoleOutput(false);
        return true;
    }();
    std::ignore = quiet;
    fuzz::ExpectClearError([&] {
        const auto document = YamlDocument::Parse(fuzz::Bytes(data, size), "fuzz.assets.yaml");
        ExpectLocated(document->Root());
        if (!document->Root().is_object()) return;
        // Each entry filled as an asset is, field by field; faults are logged with their place.
        for (const auto& [name, description] : document->Root().items()) {
            if (!description.is_object()) continue;
            PlanningSlotsConfig slots;
            ContentReader reader;
            for (const auto& [key, value] : description.items()) reader.TryFill(slots, key, value);
        }
    });
    return 0;
}
