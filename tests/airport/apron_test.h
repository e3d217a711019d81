/*
 * Gives the apron tests a fixture that finds routes in the apron's graph and drives an agent along
 * them. ExpectAllServed goes through the ramps and picks the hauls to try at a runway level,
 * ExpectServed finds the arrival and the departure of one haul at one ramp, and Drive follows each
 * path metre by metre. The routes come from the graph as it is at the time of the call, so pieces
 * and ramps have to be in place before.
 */
#pragma once

#include "airport/apron/apron_expansion.h"
#include "airport/apron/expansion_preview.h"
#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/airside/pavements.h"
#include "airport/building_test.h"
#include "app/config/airport_data.h"
#include "app/config/settings/progression_settings.h"
#include "app/startup/airport.h"
#include "foundation/helpers/geometry/bezier_curve.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/apron/circulation.h"
#include "simulation/apron/runway_connectors.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/navigation/apron_navigation_agent.h"

namespace paxhaven {

/// Drives aircraft over the airport's apron as the game would.
class ApronTest : public BuildingTest {
protected:
    static const ApronConfig& Config() { return *Airport::Current()->GetApronConfig(); }
    static const EquipmentExpansionInfo& Expansion(const std::string& id) {
        return *Assets::Load<EquipmentExpansionInfo>(id);
    }
    static TaxiwayExpansionPreview& Preview() { return *TaxiwayExpansionPreview::Instance(); }

    static void Offer(const std::string& id) {
        Preview().ShowExpansionPreview(Config(), Expansion(id));
        // Gives the preview 30 frames to settle before the test confirms it or reads its
        // obstacles.
        RunFrames(30, 0.1);
    }

    /// Drives it a metre at a time, and expects no jump and no sharp turn.
    static void Drive(const NavigationPath& path, const Ptr<ApronConnector>& end) {
        ApronNavigationAgent agent;
        agent.Init(1, 0.1F, path.front()->ConnectorsIn().front()->Position(), "test");
        agent.SetOnGraph(path.front(), path.front()->ConnectorsIn().front());
        ASSERT_TRUE(agent.SetPath(path, end));
        Vector3 last = agent.Position(), heading{0};
        // Actualize runs before the body, so the step on which it reports the end is not measured:
        // it may be shorter than a metre. The limit of 2000 stops an agent that never arrives.
        for (int metres = 0; metres < 2000 && !agent.Actualize(1); ++metres) {
            // exchange returns the old position and stores the new one, so last is already the new
            // position in the failure messages.
            const Vector3 step = agent.Position() - std::exchange(last, agent.Position());
            ASSERT_NEAR(glm::length(step), 1, 0.1) << last.x << " " << last.z;
            ASSERT_LT(Angle(std::exchange(heading, step), step), 10) << last.x << " " << last.z;
        }
        // Also catches a drive that used up its 2000 steps somewhere else.
        EXPECT_LT(glm::distance(agent.Position(), end->Position()), 0.2F);
    }

    static void ExpectServed(GenericRamp& ramp, HaulType haul, int runwayLevel) {
        const Vector3 place = ramp.GetTransform().Position();
        SCOPED_TRACE(fmt::format("{} at {} {}", ToString(haul), place.x, place.z));
        const EngineRunwayConnectors& runway = *FindObjectOfType<EngineRunwayConnectors>();
        const auto find = [&](const auto& from, const auto& to, TaxiwayLinkType link) {
            return ApronNavigation::Instance().FindPath(*from, *to, NavigationTags::GetNavigationTags(haul, link));
        };
        const auto isHold = [](const auto& chunk) {
            return ApronChunkCirculation::SelectOverrideType(*chunk) ==
                   ApronChunkCirculationOverride::HoldingPositionForRunway;
        };

        NavigationPath arrival =
            find(runway.GetClosestExit(place, haul, runwayLevel), ramp.GetApronChunk(), TaxiwayLinkType::In);
        ASSERT_GE(arrival.size(), 5U);
        // Drops the ramp's own chunk: the graph is driven only as far as the turn-off, where the
        // ramp's own curve has to take over within 0.1.
        arrival.pop_back();
        const Ptr<ApronConnector> turnOff = arrival.back()->GetEdges(*ramp.GetApronChunk()).at(0).FromConnector;
        Drive(arrival, turnOff);
        EXPECT_LT(glm::distance(turnOff->Position(), ramp.Twin().AircraftPathCurve()->GetPoint(0)), 0.1F);

        NavigationPath departure =
            find(ramp.GetApronChunk(), runway.GetClosestEnter(haul, place, runwayLevel), TaxiwayLinkType::Out);
        ASSERT_GE(departure.size(), 3U);
        // A departure has to pass exactly one holding position for the runway, neither none nor
        // two.
        EXPECT_EQ(std::ranges::count_if(departure, isHold), 1);
        Drive(departure, departure.back()->ConnectorsOut().front());
    }

    static void ExpectAllServed(int runwayLevel) {
        // Short haul is tried at every ramp, and the larger hauls only when both the runway's
        // level and the ramp allow them. At level 2, a ramp that can hold medium haul is driven
        // for short and medium haul, but not yet for long haul.
        for (const Ref<Ramp>& ramp : Manager().All<Ramp>()) {
            ExpectServed(*ramp, HaulType::ShortHaul, runwayLevel);
            if (runwayLevel > 1 && ramp->CanHoldFlight(HaulType::MediumHaul))
                ExpectServed(*ramp, HaulType::MediumHaul, runwayLevel);
            if (runwayLevel > 2 && ramp->CanHoldFlight(HaulType::LongHaul))
                ExpectServed(*ramp, HaulType::LongHaul, runwayLevel);
        }
        for (const auto& ramp : Manager().All<GeneralAviationRamp>())
            ExpectServed(*ramp, HaulType::GeneralAviation, runwayLevel);
    }
};

}  // namespace paxhaven
