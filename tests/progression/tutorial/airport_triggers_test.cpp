/*
 * Checks when airport events set off tutorial triggers. The saturation rule and the matching of
 * passenger events are called directly with made-up figures, whereas the buildable and vehicle
 * triggers are subscribed to in a running airport and their signals counted. The last test asks
 * the three desk triggers about a departing and an arriving passenger of one flight. Trigger
 * settings come from the content written by the fixture, so the expected results depend on the
 * figures there.
 */
#include "progression/tutorial/airport_triggers.h"

#include <gmock/gmock.h>

#include "airlines/contracts/contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/building_test.h"
#include "airport/passengers/passenger_generator.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "engine/assets/assets.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"
#include "simulation/passengers/engine_passenger.h"

namespace paxhaven {
namespace {

TEST(AirportTriggers, DesksAreSaturatedOnceAsManyWaitAsTheirRoundedSpeedServes) {
    struct Case {
        float capacity;
        int waiting;
        bool saturated;
    };
    // The speed is rounded first and the number waiting is then compared with it. 2.6 becomes 3,
    // so two waiting are not enough, although cutting off the fraction would have called that
    // saturated. 2.5 becomes 2 and 3.5 becomes 4, which tells rounding to even apart from always
    // rounding a half up or down.
    for (const Case& each : {
             Case{0, 1, true},  // no desk at all: the first passenger saturates them
             Case{2.5f, 1, false},
             Case{2.5f, 2, true},   // a half goes down to the even two
             Case{3.5f, 3, false},  // and up to the even four
             Case{3.5f, 4, true},
             Case{2.6f, 2, false},
         }) {
        SCOPED_TRACE(testing::Message() << each.capacity << " " << each.waiting);
        EXPECT_EQ(EquipmentsSaturatedTrigger::IsSaturated(each.capacity, each.waiting), each.saturated);
    }
}

// The two satisfaction triggers use different operators on purpose for the cases below: 0.5 itself
// fails LowerThan, while 0.3 itself passes LowerOrEqualThan. Changing a figure or an operator here
// changes which cases match.
constexpr char kTriggers[] = R"(
ShopWishFailed: { type: PaxServiceSatisfactionEventServiceTrigger, _serviceConfig: shopping_pax_service, _operator: LowerThan, _satisfaction: 0.5 }
SlowSecurity: { type: PaxSatisfactionEventTrigger, _event: SpeedResult, _operator: LowerOrEqualThan, _satisfaction: 0.3 }
NewCoffeeKiosk: { type: BuildableValidatedTrigger, _buildableViewInfo: coffee_kiosk_view_info }
CateringTruckBought: { type: VehicleBoughtTrigger, _vehicleType: CateringTruck }
CheckInRush: { type: CheckInDesksSaturatedTrigger, _precision: 20 }
SecurityRush: { type: SecurityGatesSaturatedTrigger, _precision: 10 }
PassportRush: { type: PoliceControlsSaturatedTrigger, _precision: 20 }
)";

class AirportTriggersInPlay : public BuildingTest {
protected:
    // Written in the constructor, so the triggers exist before a test body loads one by name.
    AirportTriggersInPlay() { WriteContent("t/airport_triggers.assets.yaml", kTriggers); }

    /// How many times the trigger has signalled, from the moment the funnel listens.
    Subscription Count(std::string_view name, int& signals) {
        // The callback holds a reference to the caller's counter, so the counter must outlive the
        // subscription. The tests declare the counter first, which means it is destroyed last.
        return Assets::Load<FTUETrigger>(std::string(name))->CreateTriggerEvent().Subscribe([&signals] { ++signals; });
    }
};

TEST_F(AirportTriggersInPlay, APassengerEventCountsWhenItsKindServiceAndFigureAllMatch) {
    const auto& wish = *Assets::Load<PaxServiceSatisfactionEventServiceTrigger>("ShopWishFailed");
    const auto& speed = *Assets::Load<PaxSatisfactionEventTrigger>("SlowSecurity");
    const Ref<PaxServiceConfig> shopping = Assets::Load<PaxServiceConfig>("shopping_pax_service");
    const Ref<PaxServiceConfig> food = Assets::Load<PaxServiceConfig>("food_pax_service");
    struct Case {
        PAXSatisfactionEvent event;
        bool wish, speed;
    };
    // The first case satisfies the wish trigger, and the next four each change one thing: the
    // value, the service, the kind of event, or the service being absent. A failed roll of 0.2 is
    // also under the speed trigger's 0.3, yet never matches it, because the kind differs. The
    // speed trigger names no service, so a null one does not stop it.
    for (const Case& each : {
             Case{{SatisfactionEvent::RollFailed, 0.2f, shopping}, true, false},
             Case{{SatisfactionEvent::RollFailed, 0.5f, shopping}, false, false},  // not below the figure
             Case{{SatisfactionEvent::RollFailed, 0.2f, food}, false, false},
             Case{{SatisfactionEvent::RollSatisfied, 0.2f, shopping}, false, false},
             Case{{SatisfactionEvent::RollFailed, 0.2f, nullptr}, false, false},  // not about a service
             Case{{SatisfactionEvent::SpeedResult, 0.3f, nullptr}, false, true},
             Case{{SatisfactionEvent::SpeedResult, 0.31f, nullptr}, false, false},
         }) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(each.event.Event) << " " << each.event.Value);
        EXPECT_EQ(wish.Matches(each.event), each.wish);
        EXPECT_EQ(speed.Matches(each.event), each.speed);
    }
}

// Subscribing looks at the newest buildable as well as at those to come, so the count right after
// subscribing depends on what was built last.
TEST_F(AirportTriggersInPlay, ANewBuildableOfTheKindSignalsAndOthersDoNot) {
    int signals = 0;
    const Subscription listening = Count("NewCoffeeKiosk", signals);
    EXPECT_EQ(signals, 0) << "a new airport has no coffee kiosk";
    Spawn("coffee_kiosk", {-30, 0, 46});
    EXPECT_EQ(signals, 1);
    Spawn("checkin_desk", {-12, 0, 46});
    EXPECT_EQ(signals, 1);

    // A second counter keeps this subscription's signals apart from those of the first, which is
    // still listening and would also count the next kiosk.
    int later = 0;
    const Subscription again = Count("NewCoffeeKiosk", later);
    EXPECT_EQ(later, 0) << "the kiosk is no longer the newest buildable";
    Spawn("coffee_kiosk", {-40, 0, 46});
    EXPECT_EQ(later, 1);
    // Adds to the same counter as the subscription before it. That one brought it to 1 when the
    // kiosk was built, and this one signals on subscribing because the kiosk is still the newest,
    // which makes 2.
    const Subscription third = Count("NewCoffeeKiosk", later);
    EXPECT_EQ(later, 2) << "the newest one counts at once";
}

TEST_F(AirportTriggersInPlay, OnlyAVehicleOfTheKindBoughtForADepotSignals) {
    int signals = 0;
    const Subscription listening = Count("CateringTruckBought", signals);
    const Ref<VehicleDepot> depot = Find<VehicleDepot>("vehicle_depot");
    ASSERT_TRUE(depot);
    // A truck of another type is bought first, to show that the trigger goes by the type and not
    // by any purchase.
    depot->AddNewTruck(VehicleType::FuelTruck);
    EXPECT_EQ(signals, 0);
    depot->AddNewTruck(VehicleType::CateringTruck);
    EXPECT_EQ(signals, 1);
}

TEST_F(AirportTriggersInPlay, ADeskCountsOnlyThePassengersWhoseWayPassesIt) {
    // All three are loaded through their common base type, so the same call gives each trigger's
    // own answer.
    const auto& checkIn = *Assets::Load<EquipmentsSaturatedTrigger>("CheckInRush");
    const auto& security = *Assets::Load<EquipmentsSaturatedTrigger>("SecurityRush");
    const auto& passport = *Assets::Load<EquipmentsSaturatedTrigger>("PassportRush");
    const auto flight =
        Make<CommercialFlight>(SimulationEngine::Data().EngineRamps[0]->UID(),
                               ContractManager::Instance()->GetAvailableContracts()[0], GameDate::Now() + 4 * 3600);
    // Both passengers belong to the same flight and differ only in OnDeparture, so the direction
    // alone explains the different answers.
    const auto leaving = PassengerGenerator::CreateEnginePassenger({.Flight = flight, .OnDeparture = true});
    const auto landed = PassengerGenerator::CreateEnginePassenger({.Flight = flight, .OnDeparture = false});
    // A departing passenger never meets police control, nor an arriving one a check-in desk or security.
    EXPECT_TRUE(checkIn.IsPassengerNeedingEquipment(*leaving));
    EXPECT_TRUE(security.IsPassengerNeedingEquipment(*leaving));
    EXPECT_FALSE(passport.IsPassengerNeedingEquipment(*leaving));
    EXPECT_FALSE(checkIn.IsPassengerNeedingEquipment(*landed));
    EXPECT_FALSE(security.IsPassengerNeedingEquipment(*landed));
    EXPECT_TRUE(passport.IsPassengerNeedingEquipment(*landed));
    // Both passengers were created with this flight, so it is cleared only after the last question
    // about them.
    flight->ClearValues();
}

}  // namespace
}  // namespace paxhaven
