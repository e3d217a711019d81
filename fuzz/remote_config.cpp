// The remote configuration, read as the game reads each of its keys.

#include "app/config/settings/planning_settings.h"
#include "app/content/airport_airlines.h"
#include "engine/core/json.h"
#include "engine/io/yaml.h"
#include "engine/reflect/reflect.h"
#include "fuzz.h"
#include "services/remote/remote_config_manager.h"

using namespace paxhaven;

namespace {

struct IdList {
    REFLECTED(IdList) REFLECT_HERE(_items);

    // Optional, so a value without a list stays apart from one whose list is empty.
    std::optional<std::vector<std::string>> _items;
};

// Each call has its own guard, so a key whose text is refused does not keep the next ones from
// being read.
template <class T>
void Read(const RuntimeConfig& config, const std::string& key) {
    fuzz::ExpectClearError([&] { std::ignore = FromJson<T>(config.GetJson(key)); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuntimeConfig config;
    bool parsed = false;
    fuzz::ExpectClearError([&] {
        const auto document = YamlDocument::Parse(fuzz::Bytes(data, size), "config.yaml");
        if (!document->Root().is_object()) return;
        // A string goes in bare, anything else as its JSON text: a list written as [1, 2] is
        // stored as the text [1,2].
        for (const auto& [key, value] : document->Root().items())
            config.Set(key, value.is_string() ? value.get<std::string>() : value.dump());
        // Reached only once every entry is set. A refused document, or a root that is not an
        // object, leaves the flag false and the input ends below.
        parsed = true;
    });
    if (!parsed) return 0;

    fuzz::ExpectClearError([&] {
        using Ids = AirportAirlines::IdsByAirport;
        AirportAirlines airlines;
        // All three maps are read before the update runs, so a refusal of one leaves `airlines` as
        // constructed and skips the lookups too.
        airlines.UpdateAirlinesInfo(FromJson<Ids>(config.GetJson("airport_airlines_playable")),
                                    FromJson<Ids>(config.GetJson("airport_airlines_unlockable")),
                                    FromJson<Ids>(config.GetJson("airport_airlines_highlighted")));
        for (const auto& [airport, ids] : airlines.PlayableAirlineIdsByAirport) {
            for (const std::string& airline : ids) std::ignore = airlines.IsPlayableInAirport(airport, airline);
        }
    });
    for (const char* key : {"available_funnels", "remote_airlines", "remote_airports"}) Read<IdList>(config, key);
    Read<CcdConfig>(config, "CCD_CONFIG_KEY");
    Read<AutoPlanningRemoteData>(config, "auto_planning_config");
    Read<std::map<std::string, int>>(config, "screen_block_by_level");
    Read<int>(config, "minimum_version_recommended");
    // These two stand outside any guard: an exception from either, even one with a clear message,
    // ends the run.
    std::ignore = config.GetInt("minimum_version_forced");
    std::ignore = config.GetBool("minimum_version_forced");
    return 0;
}
