/*
 * Holds what sets the player's stocks apart: the extra fields of a new item, the activation of
 * blueprints and the search by airline. Adding an unknown id goes through GetOrCreate, which calls
 * Prepare before it inserts, so observers of additions see the airport, airline or model already
 * filled in.
 */
#include "economy/inventory/player_inventory.h"

#include "airlines/liveries/livery.h"
#include "app/config/airlines/airline.h"
#include "economy/inventory/blueprint.h"
#include "save/gateway/database_utils.h"

namespace paxhaven {

REFLECT(BuildableInventory, _clearEmptyStacks);
REFLECT(VehicleInventory, _clearEmptyStacks);
REFLECT(BlueprintInventory);
REFLECT(BuildableSkinInventory);
REFLECT(AircraftInventory);
REFLECT(AircraftLiveryInventory, _clearEmptyStacks);
REFLECT(PlayerInventory, Buildables, Blueprints, BuildableSkins, Aircraft, Vehicles, AircraftLiveries);

void BuildableInventory::Prepare(BuildableItem& item, const IStashable&) const {
    item.AirportId = DatabaseUtils::CurrentAirportId();
}

void VehicleInventory::Prepare(VehicleItem& item, const IStashable&) const {
    item.AirportId = DatabaseUtils::CurrentAirportId();
}

bool BlueprintInventory::IsActivated(const Blueprint& blueprint) const {
    // Contains comes first, since GetItem gives null for a blueprint that the player lacks.
    return Contains(blueprint) && GetItem(blueprint)->Activated;
}

void BlueprintInventory::SetActivated(const Blueprint& blueprint, bool activated) {
    const Ptr<BlueprintItem> item = GetItem(blueprint);
    item->Activated = activated;
    // Goes out on OnUpdate, which the save follows; the activation event comes second, and fires
    // on deactivation too.
    Publish(*item);
    _onBlueprintActivated.OnNext(*item);
}

bool AircraftInventory::Contains(const AircraftModel& model, const Airline& airline) const {
    // Both ids must match on the same item. Items are keyed by livery, so the lookup by id can't
    // answer this.
    return std::ranges::any_of(Items(), [&](const Ptr<AircraftItem>& item) {
        return item->AircraftModelId == model.Id() && item->AirlineId == airline.Id();
    });
}

void AircraftInventory::Prepare(AircraftItem& item, const IStashable& source) const {
    // The source must be a Livery: the cast throws std::bad_cast for anything else, before the
    // item is inserted.
    const auto& livery = dynamic_cast<const Livery&>(source);
    item.AirlineId = livery.AirlineId();
    item.AircraftModelId = livery.GetAircraftModel()->Id();
}

PlayerInventory& PlayerInventory::Get() {
    return *Assets::Load<PlayerInventory>("economy/PlayerInventory");
}

void PlayerInventory::Clear() {
    Buildables->Clear();
    Blueprints->Clear();
    BuildableSkins->Clear();
    Aircraft->Clear();
    AircraftLiveries->Clear();
    Vehicles->Clear();
}

}  // namespace paxhaven
