/*
 * Tests the apron of a running airport from several sides: driving to and from its ramps as pieces
 * are bought, the order of the chunks in its graph, the purchase of an expansion, the choice of a
 * runway exit and the runway's reset. Most tests spawn ramps or buy pieces through the shared
 * fixture and then let ExpectServed or ExpectAllServed drive the routes. The rapid exit test
 * builds a small runway by hand instead, and the last test edits the apron's configuration and
 * layout to see which faults are reported.
 */
#include "airport/apron_test.h"

#include <algorithm>

#include "airport/apron/apron_check.h"
#include "airport/apron/apron_constructor.h"
#include "airport/apron/apron_expansion.h"
#include "airport/apron/expansion_preview.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/building_test.h"
#include "airport/grid/grid.h"
#include "airport/grounds/airport_layout.h"
#include "app/config/settings/progression_settings.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/apron/circulation.h"
#include "simulation/apron/runway_connectors.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/navigation/apron_navigation_agent.h"

namespace paxhaven {
namespace {

using Apron = ApronTest;

TEST_F(Apron, AircraftDriveSmoothlyToAndFromEveryRampAsItGrows) {
    for (const float x : {60.F, -20.F, -60.F, -100.F, -140.F, -180.F, -220.F}) Spawn("ramp_medium_haul", {x, -5, -24});
    for (const float x : {180.F, 140.F}) Spawn("ramp_general_aviation", {x, -5, -108});
    // At level 1 the airliner ramps are driven with short haul only; their medium-haul routes are
    // first driven after the runway's upgrade to level 2.
    ExpectAllServed(1);

    TaxiwayExpansionPurchase::Unlock(Expansion("faro_parallel_taxiway"));
    for (const float x : {60.F, -60.F, -220.F}) Spawn("ramp_general_aviation", {x, -5, -108});
    ExpectAllServed(1);

    Manager().All<Runway>()[0]->Twin().HaulTypeCompatibility()->ForceUpgrade(2);
    TaxiwayExpansionPurchase::Unlock(Expansion("faro_link_taxiway"));
    ExpectAllServed(2);

    // After the restart the pieces, ramps and runway level have to come from the save, so the same
    // routes are driven again.
    Reboot();
    ExpectAllServed(2);
    EXPECT_EQ(ApronConstructor::Instance()->ActiveExpansions().size(), 5U);
    EXPECT_EQ(Taxiway::First()->GetGeneralAviationSnapPoints().size(), 8U);
}

// A piece that the save names and the airport no longer has is left out, and the apron is built with the rest.
TEST_F(Apron, APieceTheSaveNamesAndTheAirportHasNotIsLeftOut) {
    TaxiwayExpansionPurchase::Unlock(Expansion("faro_parallel_taxiway"));
    // Writes the unknown name straight into the taxiway's saved expansions, past any purchase; the
    // refresh then has to build the apron from a list that holds it.
    Taxiway::First()->SaveExpansion("retired_piece", GameEngine::GetTime());
    ApronNavigation::RefreshTaxiway();
    EXPECT_TRUE(ApronConstructor::Instance()->Owns("FaroParallel"));
    EXPECT_TRUE(Taxiway::First()->Twin().ExpansionIsUnlocked("FaroParallel"));
    Spawn("ramp_medium_haul", {60, -5, -24});
    ExpectAllServed(1);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    // Each error has to name the retired piece, so an error about anything else fails the test
    // too.
    for (const std::string& error : errors) EXPECT_NE(error.find("retired_piece"), std::string::npos) << error;
}

// Between two ways of the same length the graph takes the one through the chunk it lists first.
TEST_F(Apron, TheGraphListsThePiecesThenTheRampsThenTheRunway) {
    Spawn("ramp_medium_haul", {60, -5, -24});
    const Ref<GeneralAviationRamp> light = Spawn<GeneralAviationRamp>("ramp_general_aviation", {180, -5, -108});
    // Filled in the order that the graph must have. The comparison at the end is of whole lists,
    // so the right chunks in another order fail.
    std::vector<Ptr<ApronChunkNavigation>> expected;
    for (const Ref<ApronExpansion>& piece : ApronConstructor::Instance()->ActiveExpansions()) {
        for (const auto& holder : piece->ChunkHolders()) expected.push_back(holder->GetApronChunk());
    }
    // Checked before the ramps are added, so that it speaks for the pieces alone.
    ASSERT_FALSE(expected.empty());
    for (const Ref<Ramp>& ramp : Manager().All<Ramp>()) expected.push_back(ramp->GetApronChunk());
    expected.push_back(light->GetApronChunk());
    // Only the connectors that are active with the expansions unlocked now belong to the graph.
    std::ranges::copy(FindObjectOfType<EngineRunwayConnectors>()->GetActiveConnectors(
                          UnlockedExpansionRetriever::GetUnlockedExpansionNames(Config())),
                      std::back_inserter(expected));
    EXPECT_EQ(ApronNavigation::Instance().Chunks(), expected);
}

TEST_F(Apron, TheRunwayTakesNoLongHaulNorAHaulThatItDoesNotKnow) {
    const EngineRunwayConnectors& runway = *FindObjectOfType<EngineRunwayConnectors>();
    // The cast lets a bare number stand in for a haul. Both must end in an exception and not in
    // some default entry.
    for (const int refused : {2, 4}) {
        EXPECT_THROW(runway.GetClosestEnter(static_cast<HaulType>(refused), {}, 2), std::out_of_range) << refused;
    }
}

TEST(NavigationTags, AnArrivalAndADepartureWayTakeBothTagsAndAnUnknownOneNone) {
    EXPECT_EQ(NavigationTags::GetNavigationTags(TaxiwayLinkType::InAndOut),
              (std::vector<std::string>{"Arrival", "Departure"}));
    EXPECT_EQ(NavigationTags::GetNavigationTags(TaxiwayLinkType::Out), std::vector<std::string>{"Departure"});
    EXPECT_EQ(NavigationTags::GetNavigationTags(static_cast<TaxiwayLinkType>(3)), std::vector<std::string>());
}

TEST_F(Apron, ALightAircraftRampSnapsBesideTheTaxiwayAndNothingIsBuiltOnIt) {
    EXPECT_FALSE(Buy("ramp_general_aviation", 20, -108));
    // Bought 4 off on both axes, the ramp has to snap from (176, -112) to (180, -108).
    const Ref<GeneralAviationRamp> ramp = Buy<GeneralAviationRamp>("ramp_general_aviation", 176, -112);
    ASSERT_TRUE(ramp);
    EXPECT_EQ(ramp->GetTransform().Position(), Vector3(180, -5, -108));
    ramp->Activate();
    ExpectServed(*ramp, HaulType::GeneralAviation, 1);
    EXPECT_FALSE(ramp->AssociatedGrid()->BuildableIsPlaceable({100, -5, -108}, false, 4, 4));
}

TEST_F(Apron, AnExpansionIsBoughtOnlyWithTheMoneyAndAClearSite) {
    // One dollar short of the 40,000 that the piece costs, as the sum spent at the end shows.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 39'999);
    Offer("faro_parallel_taxiway");
    Preview().Confirm();
    EXPECT_FALSE(ApronConstructor::Instance()->Owns("FaroParallel"));

    CurrencyManager::SetAmount(CurrencyType::Dollar, kFortune);
    Offer("faro_parallel_taxiway");
    Preview().Confirm();
    EXPECT_TRUE(Taxiway::First()->Twin().ExpansionIsUnlocked("FaroParallel"));
    // Its works take an hour, which is replayed before the player may build again.
    for (int frame = 0; frame < 600 && GameEngine::TimeManager().SkippingTime.Value(); ++frame) RunFrames(1);
    ASSERT_FALSE(GameEngine::TimeManager().SkippingTime.Value());

    const Ref<Buildable> inTheWay = Spawn("ramp_general_aviation", {-100, -5, -108});
    Spawn("ramp_general_aviation", {-60, -5, -108});
    Spawn("ramp_short_haul", {-100, -5, -24});
    Offer("faro_link_taxiway");
    // Three ramps stand near the new piece, but only the one at x = -100, z = -108 is in its way;
    // its neighbour 40 further along and the one at z = -24 are not.
    EXPECT_EQ(Preview().Obstacles(), std::vector{inTheWay});
    Preview().Confirm();
    Preview().Cancel();
    EXPECT_FALSE(ApronConstructor::Instance()->Owns("FaroLink"));
    // Only the one successful purchase is paid for: the attempt without enough money and the
    // blocked one cost nothing.
    EXPECT_EQ(Spent(), 40'000);
}

TEST_F(Apron, LightAircraftTakeTheRapidExitsThatAreBoughtAndNearTheirRamp) {
    const Ref<SceneObject> airport = SceneObject::Create("Runway");
    // Each chunk differs from the others only in its z, so the z of the chosen exit tells which
    // one was taken.
    const auto chunkAt = [&](float z) {
        const Ref<SceneObject> object = SceneObject::Create("Chunk", airport);
        object->GetTransform().SetPosition({0, 0, z});
        return object->AddComponent<ApronChunkNavigationHolder>();
    };
    BeauvaisRunwayConnectors& runway = *airport->AddComponent<BeauvaisRunwayConnectors>();
    runway.RapidExit = "first";
    runway.RapidExit2 = "second";
    runway.EndForRapidExit2 = chunkAt(200);
    runway.EndForRapidExit = chunkAt(400);
    runway.End = chunkAt(600);
    runway.EndWhenLongHaulUnlocked = chunkAt(640);
    const auto exitFor = [&](HaulType haul, float rampZ, int level) {
        return runway.GetClosestExit({0, 0, rampZ}, haul, level)->Position().z;
    };

    // Both rapid exits are set but neither is unlocked yet, so the light aircraft rolls to the
    // normal end at 600.
    EXPECT_EQ(exitFor(HaulType::GeneralAviation, 319, 1), 600);
    for (const char* name : {"first", "second"}) Taxiway::First()->Twin().UnlockedExpansions.Add(name);
    // The ramp lies 119 beyond the exit at 200 and still gets it. At 320 it lies 120 beyond, and
    // the choice moves on to the exit at 400.
    EXPECT_EQ(exitFor(HaulType::GeneralAviation, 319, 1), 200);
    EXPECT_EQ(exitFor(HaulType::GeneralAviation, 320, 1), 400);
    // Short haul is given the first rapid exit even though the second is unlocked as well.
    EXPECT_EQ(exitFor(HaulType::ShortHaul, 0, 1), 400);
    EXPECT_EQ(exitFor(HaulType::MediumHaul, 0, 2), 600);
    // The runway's level decides here: medium haul ends at 600 on level 2 and at 640 on level 3.
    EXPECT_EQ(exitFor(HaulType::MediumHaul, 0, 3), 640);
}

// Faro's runway ends in the same chunk before and after its upgrade: its reset clears that chunk once.
TEST_F(Apron, TheRunwaysResetClearsEachOfItsChunksOnce) {
    std::vector<std::string> cleared;
    // Lets plain messages through to the listener, whose block ends before the filter is set back
    // to errors.
    Log::SetFilter(LogType::Log);
    {
        const LogListener listener([&](const LogEntry& entry) {
            if (entry.message.find("Clear aircraft tracker") != std::string::npos) cleared.push_back(entry.message);
        });
        Manager().All<Runway>()[0]->Twin().Reset();
    }
    Log::SetFilter(LogType::Error);
    ASSERT_EQ(cleared.size(), 4U);
    // adjacent_find sees only equal neighbours, so the messages are sorted first: a, b, a becomes
    // a, a, b and the repeat shows.
    std::ranges::sort(cleared);
    EXPECT_EQ(std::ranges::adjacent_find(cleared), cleared.end());
}

using ApronRule = EngineTest;

TEST_F(ApronRule, FindsAMissingJunctionAMissingHoldAndALoop) {
    const Ref<ApronConfig> config = Assets::Load<ApronConfig>("faro_apron");
    // A reference into the loaded layout. FindApronFaults is handed only the config, so the edits
    // to the pieces have to be made in the layout itself for it to see them.
    std::vector<LayoutTaxiway>& pieces = Assets::Load<AirportLayout>("airport/faro/layout")->taxiways.pieces;
    const auto expectFault = [&](std::string_view text) {
        const std::vector<std::string> faults = FindApronFaults(*config);
        EXPECT_TRUE(std::ranges::any_of(faults, [&](const auto& fault) {
            return fault.find(text) != std::string::npos;
        })) << text;
    };
    // The unedited airport has no faults, so those found below come from the edits. The edits add
    // up, which is why expectFault looks for one matching text among all faults and not for an
    // exact list.
    EXPECT_EQ(FindApronFaults(*config), std::vector<std::string>());

    config->Overrides.clear();
    expectFault("has no departure path");
    pieces.front().holds.clear();
    expectFault("without holding");
    pieces.front().routes.push_back({{-260, -108}, {100, -108}});
    expectFault("is a loop");
}

}  // namespace
}  // namespace paxhaven
