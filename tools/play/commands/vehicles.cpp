// Giving the airport vehicles and supplies, and watching them work.

#include "airport/buildables/services/service_equipment.h"
#include "airport/buildables/services/vehicle_depot.h"
#include "app/config/equipment/vehicle_info.h"
#include "engine/core/time.h"
#include "play/command.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/upgrades/global_upgrade_manager.h"
#include "simulation/utils/vehicle_helpers.h"
#include "simulation/vehicles/engine_vehicle.h"

namespace paxhaven::play {
namespace {

// Reads the next word of the script as a name of that enum, so one helper serves both types and
// statuses. An unknown name throws Failure, and as callers read their names first, a misspelt one
// stops the command before it changes or waits for anything.
template <class Enum>
Enum NextName(Arguments& arguments) {
    const std::string name = arguments.Text();
    const std::optional<Enum> value = ParseEnum<Enum>(name);
    if (!value) throw Failure("there is no " + name);
    return *value;
}

// Takes the first depot below its maximum of slots, and fails only when every depot is at it. The
// vehicle is parked before a building is sought, so it stays in the depot without one when no
// building matches.
void GrantVehicle(Player&, Arguments& arguments) {
    const auto type = NextName<VehicleType>(arguments);
    for (const Ref<VehicleDepot>& depot : GameEngine::BuildableManager().All<VehicleDepot>()) {
        // Measured against the most slots a depot can have, not those open now: with 2 trucks of
        // at most 3 it is still a candidate, with 3 it is passed over.
        if (depot->AllTrucks().Count() >= depot->MaxParkingSlotCount()) continue;
        // Below that maximum, a depot that takes no truck yet gets another slot opened first.
        if (!depot->CanAddNewTruck()) depot->UnlockParkingSlot();
        const Ref<IVehicle> vehicle = depot->AddNewTruck(type);
        for (const Ref<Buildable>& owned : GameEngine::BuildableManager().GetOwnedBuildables()) {
            const Ref<ServiceEquipment> building = owned.As<ServiceEquipment>();
            // The building must use this very type and have fewer vehicles assigned than it may
            // hold; the first such one gets it, and the command ends there.
            if (building && building->GetTrade().Vehicle == type &&
                building->AssignedVehicleCount() < building->MaxTrucks())
                return vehicle->SetServiceEquipment(building);
        }
        // Leaves after one vehicle, or the loop would add another in the next depot.
        return;
    }
    throw Failure("no depot has room");
}

void GrantVehicleLevel(Player&, Arguments& arguments) {
    const auto type = NextName<VehicleType>(arguments);
    // The upgrade is looked up by type, so no single vehicle is chosen.
    GlobalUpgradeManager::FindEngineVehicleUpgrade(type).ForceUpgrade(arguments.Integer());
}

void GrantStock(Player&, Arguments&) {
    const SimulationEngineData& airport = SimulationEngineData::Instance();
    for (const auto& depot : airport.EngineFuelDepots) depot->CurrentFuel().Fill(GameDate::Now());
    for (const auto& kitchen : airport.EngineCateringBuildings) kitchen->CurrentStock().Fill(GameDate::Now());
}

/// Empty when one of the depots' vehicles of that type has that status, else what they are doing.
std::optional<std::string> VehicleMismatch(VehicleType type, VehicleStatus status) {
    std::string found;
    for (const Ref<Vehicle>& vehicle : VehicleHelpers::GetVehicles()) {
        if (vehicle->Info().GetVehicleType() != type) continue;
        // One match is enough, whatever the others of that type do.
        if (vehicle->Twin().Is(status)) return std::nullopt;
        found += " " + ToString(vehicle->Twin().Status().Value());
    }
    // Each status was added with a space before it, so two vehicles in statuses A and B read "it
    // is A B".
    return found.empty() ? "there is none" : "it is" + found;
}

void ExpectVehicle(Player&, Arguments& arguments) {
    const auto type = NextName<VehicleType>(arguments);
    const auto status = NextName<VehicleStatus>(arguments);
    if (const auto mismatch = VehicleMismatch(type, status)) throw Failure(*mismatch);
}

void ExpectVehicleCount(Player&, Arguments& arguments) {
    const auto type = NextName<VehicleType>(arguments);
    const int expected = arguments.Integer();
    const auto count = std::ranges::count_if(VehicleHelpers::GetVehicles(), [&](const Ref<Vehicle>& vehicle) {
        return vehicle->Info().GetVehicleType() == type;
    });
    // The count must be exact, so 0 checks that there is none of that type.
    if (count != expected) throw Failure(fmt::format("there are {}", count));
}

void WaitForVehicle(Player& player, Arguments& arguments) {
    const auto type = NextName<VehicleType>(arguments);
    const auto status = NextName<VehicleStatus>(arguments);
    // The limit is the optional last word, so it is read after both names.
    const TimeSpan limit = arguments.Empty() ? TimeSpan::FromHours(1) : arguments.Duration();
    const auto matches = [&] { return !VehicleMismatch(type, status); };
    // The mismatch is worked out anew once the time is up, so the message tells the statuses at
    // the end of the wait.
    if (!player.RunUntil(matches, limit, Time::kMaximumDeltaTime))
        throw Failure(*VehicleMismatch(type, status) + " after all that time");
}

// The second text of each entry lists the words in the order its function reads them, so the two
// change together.
const Command commands[] = {
    {"grant-vehicle", "TYPE", "Parks a free vehicle in a depot, and gives it to a building that can use it",
     GrantVehicle},
    {"grant-vehicle-level", "TYPE LEVEL", "Upgrades all vehicles of that type, for free", GrantVehicleLevel},
    {"grant-stock", "", "Fills the fuel depots and the kitchens", GrantStock},
    {"expect-vehicle", "TYPE STATUS", "One of the depots' vehicles of that type has that status", ExpectVehicle},
    {"expect-vehicles", "TYPE N", "The airport owns that many vehicles of that type", ExpectVehicleCount},
    {"wait-vehicle", "TYPE STATUS [DURATION]",
     "Game time passes until one of that type has that status, an hour at most", WaitForVehicle},
};

}  // namespace
}  // namespace paxhaven::play
