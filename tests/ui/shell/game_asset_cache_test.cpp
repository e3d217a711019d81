/*
 * Runs the cache's asynchronous loads against the game's content and checks what they leave
 * behind: the order of the licences in GameData, and the warning logged for an airline that has no
 * buildables. A load returns a task that needs frames to finish, so the tests run two and check
 * that it has completed before relying on its result.
 */
#include "ui/shell/assets/game_asset_cache.h"

#include <gmock/gmock.h>
#include "app/content/game_data.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "progression/licences/licence.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class GameAssetCacheTest : public EngineTest {
protected:
    // Loads the licences and returns their ids in the order GameData holds them. That list
    // outlives the call, so calling this twice shows whether a load replaces the list or adds to
    // it.
    std::vector<std::string> LoadLicences() {
        const Task<> loading = GameAssetCache::LoadLicenceScreenLicences();
        RunFrames(2);
        EXPECT_TRUE(loading.IsCompleted());
        std::vector<std::string> ids;
        for (const auto& licence : GameData::Get().AllLicenceScreenLicences) ids.push_back(licence->Id());
        return ids;
    }
};

TEST_F(GameAssetCacheTest, LicencesComeFromOneCatalogueByTypeThenLevelThenId) {
    const auto ids = LoadLicences();
    // Madeira's licences come first among those of their type, as they ask for lower levels; the gift licences, open
    // from the first level, lead the services.
    EXPECT_EQ(ids,
              (std::vector<std::string>{"beauvais_short_haul",    "faro_short_haul",         "madeira_medium_haul",
                                        "beauvais_medium_haul",   "faro_medium_haul",        "beauvais_long_haul",
                                        "madeira_long_haul",      "beauvais_gifts",          "faro_gifts",
                                        "madeira_fuel",           "beauvais_fuel",           "faro_fuel",
                                        "madeira_luggage",        "beauvais_luggage",        "faro_luggage",
                                        "madeira_catering",       "beauvais_catering",       "faro_catering",
                                        "madeira_inspection",     "beauvais_inspection",     "faro_inspection",
                                        "madeira_cabin_cleaning", "beauvais_cabin_cleaning", "faro_cabin_cleaning"}));
    EXPECT_EQ(LoadLicences(), ids) << "loading again lists each licence once";

    // This asset carries labels that the lookup goes by, so two catalogues now match. Either one
    // may be the one read, so both lists pass, but the two joined would not.
    WriteContent("t.assets.yaml", R"(
Second: { type: LicenceScreenAtlas, labels: [LicenceScreen, Atlas], items: [progression/licences/licences/faro_fuel] })");
    const auto withTwo = LoadLicences();
    EXPECT_EQ(TakeErrors().size(), 1U) << "a second catalogue is an error";
    EXPECT_TRUE(withTwo == ids || withTwo == std::vector<std::string>{"faro_fuel"}) << "only one of them is read";
}

TEST_F(GameAssetCacheTest, AnAirlineWhoseContentHasNoBuildablesIsNamedInTheWarning) {
    std::vector<std::string> warnings;
    // Listening starts before the load, so a warning logged within the call itself is caught too.
    // Other kinds of entry are passed over and can't upset the count of one.
    const LogListener listener([&](const LogEntry& entry) {
        if (entry.type == LogType::Warning) warnings.push_back(entry.message);
    });
    const Task<> loading = GameAssetCache::AddAirlineBuildables({"no_such_airline"});
    RunFrames(2);
    ASSERT_TRUE(loading.IsCompleted());
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_THAT(warnings[0], testing::HasSubstr("Failed to load buildables for airline no_such_airline (Keys: "
                                                "BuildableConfiguration,no_such_airline)"));
}

}  // namespace
}  // namespace paxhaven
