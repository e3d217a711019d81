#include "progression/pins/pin_flow_activators.h"

#include <gmock/gmock.h>

#include "airport/buildables/services/service_equipment.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "airport/building_test.h"
#include "airport/vehicles/vehicle_interface.h"
#include "engine/assets/assets.h"
#include "simulation/equipment/engine_buildable.h"
#include "simulation/equipment/engine_service_equipment.h"

namespace paxhaven {
namespace {

using testing::ElementsAre;

class PinFlowActivators : public BuildingTest {
protected:
    PinFlowActivators() {
        WriteContent("t/activators.assets.yaml",
                     "TruckToSpare: { type: CateringBuildingTruckUnassignedButOwnedPinFlowActivator }\n"
                     "FuelTruckToSpare: { type: FuelStationTruckUnassignedButOwnedPinFlowActivator }\n");
    }

    static Ref<ServiceEquipment> Kitchen() { return Spawn<ServiceEquipment>("catering_building", {150, -5, 30}); }
    static Ref<IVehicle> CateringTruck() { return Truck(VehicleType::CateringTruck); }
    static Ref<IVehicle> Truck(VehicleType type) { return Find<VehicleDepot>("vehicle_depot")->AddNewTruck(type); }

    /// Whether the flow applies to `uid`, each time that changes from now on.
    Subscription Record(const std::string& uid, const std::string& activator = "TruckToSpare") {
        return Assets::Load<PinFlowActivator>(activator)->BuildEvents().Subscribe(
            [this, uid](bool active, const std::string& id) {
                // A pair that repeats the last one changes nothing for the flow.
                if (id == uid && (_told.empty() || _told.back() != active)) _told.push_back(active);
            });
    }

    std::vector<bool> _told;
};

// A kitchen's earlier state used to stay subscribed: once it had its truck, the next truck bought anywhere reported
// it as waiting for one again.
TEST_F(PinFlowActivators, AKitchenThatHasItsTruckIsNotReportedAgainWhenAnotherTruckComes) {
    const Ref<ServiceEquipment> kitchen = Kitchen();
    const std::string uid = kitchen->Twin().UID();
    const Subscription recording = Record(uid);
    const Ref<IVehicle> spare = CateringTruck();
    spare->SetServiceEquipment(kitchen);
    CateringTruck();
    EXPECT_THAT(_told, ElementsAre(false, true, false));
}

TEST_F(PinFlowActivators, ARemovedKitchenIsReportedDoneAndThenLeftAlone) {
    const Ref<ServiceEquipment> kitchen = Kitchen();
    const std::string uid = kitchen->Twin().UID();
    const Subscription recording = Record(uid);
    CateringTruck();
    ASSERT_TRUE(kitchen->TrySell());
    RunFrames();
    CateringTruck();
    EXPECT_THAT(_told, ElementsAre(false, true, false));
}

// A building lets its truck go before the truck forgets it: the truck was still seen at work then, and the building
// was never reported as waiting for the truck that had just come free.
TEST_F(PinFlowActivators, ABuildingThatLetsItsTruckGoWaitsForThatTruck) {
    const struct {
        const char *activator, *building;
        Vector3 at;
        VehicleType truck;
    } cases[] = {
        {"TruckToSpare", "catering_building", {150, -5, 30}, VehicleType::CateringTruck},
        {"FuelTruckToSpare", "fuel_station", {158, -5, -20}, VehicleType::FuelTruck},
    };
    for (const auto& [activator, id, at, type] : cases) {
        const Ref<ServiceEquipment> building = Spawn<ServiceEquipment>(id, at);
        const std::string uid = building->Twin().UID();
        const Ref<IVehicle> truck = Truck(type);
        truck->SetServiceEquipment(building);
        _told.clear();
        const Subscription recording = Record(uid, activator);
        truck->SetServiceEquipment(nullptr);
        truck->SetServiceEquipment(building);
        EXPECT_THAT(_told, ElementsAre(false, true, false)) << activator;
    }
}

}  // namespace
}  // namespace paxhaven
