/*
 * Declares the events of the game's bus, each tying a text to the argument types that listeners
 * and broadcasters must share. Messenger uses the text as the key of its table and the template
 * arguments as the signature that it checks at run time. The constants hold no state.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum.h"
#include "foundation/events/messenger.h"

namespace paxhaven {

// Forward declarations are enough because the events carry these types by reference or pointer;
// code that looks inside one needs its definition.
class Buildable;
class BuildableSkin;
class Collider;
class CommercialFlight;
class ContractInfo;
class EnginePassenger;
class EquipmentInfo;
class IAircraftModel;
class IEngineVehicle;
struct PlayerContractRow;
class Ramp;
class UpgradeInfo;

// Tells the stages of PaxChangedStage apart, since they share one event name.
ENUM(PaxStage, Disembarking, PoliceControl, Boarded);

/// What the game says on the bus, mostly to missions and objectives.
struct MessengerEvents {
    using ContractId = std::string;

    // The text identifies an event, not the constant, so texts must stay distinct. Two events with
    // the same text and arguments would reach each other's listeners; with different arguments the
    // bus would throw.
    static constexpr MessengerEvent<std::string, int> AddToContractsToGenerate{"Add to Contracts to Generate"};
    static constexpr MessengerEvent<std::string, int> AddToContractsToGenerateOnAircraftUnlock{
        "Add to Contracts to Generate on Aircraft Unlock"};
    static constexpr MessengerEvent<std::string, int> AddToContractsToGenerateOnAirlineUnlock{
        "Add to Contracts to Generate on Airline Unlock"};
    // ContractId is only an alias, so to the signature check this is the same as an event with a
    // plain std::string.
    static constexpr MessengerEvent<ContractId> ContractBreak{"Contract Break"};
    // For a reference argument listeners get the broadcaster's own object, not a copy or a const
    // view, so a change made by one is seen by the next. The bus does not keep it alive after the
    // broadcast.
    static constexpr MessengerEvent<PlayerContractRow&> ContractCompleted{"Contract Completed"};
    static constexpr MessengerEvent<ContractInfo&> ContractSignedByPlayer{"Contract Signed By Player"};
    /// With the average wear of the contract's scored flights.
    static constexpr MessengerEvent<ContractId, float> ContractWearChanged{"Contract Wear Changed"};

    static constexpr MessengerEvent<Ramp&> BoardingDeskPlacedByPlayer{"Boarding Desk Placed By Player"};
    static constexpr MessengerEvent<Ramp&> BoardingDeskUnlinkedByPlayer{"Boarding Desk Unlinked By Player"};
    static constexpr MessengerEvent<Buildable&> BuildableActivatedByPlayer{"Buildable Activated By Player"};
    static constexpr MessengerEvent<Buildable&> BuildableConstructedByPlayer{"Buildable Constructed By Player"};
    /// With the template to place and its skin, if any.
    static constexpr MessengerEvent<Buildable&, BuildableSkin*> BuildableSelectedToPlaceByPlayer{
        "Buildable Selected To Place By Player"};
    static constexpr MessengerEvent<Collider&> EquipmentDestroyedByTheGame{"Equipment Destroyed By The Game"};
    static constexpr MessengerEvent<EquipmentInfo&> EquipmentRepairedByPlayer{"Equipment Repaired By Player"};
    /// With the new level.
    static constexpr MessengerEvent<UpgradeInfo&, int> EquipmentUpgradedByPlayer{"Equipment Upgraded By Player"};
    // An empty argument list is a signature too: a listener that expects arguments under this name
    // is refused while others listen.
    static constexpr MessengerEvent<> TaxiwayExpandedByPlayer{"Taxiway Expanded By Player"};
    // A method can listen to this and TruckUnassigned alike, but isn't told which one ran it, as
    // only the arguments are delivered.
    static constexpr MessengerEvent<IEngineVehicle&> TruckAssigned{"Truck Assigned"};
    static constexpr MessengerEvent<IEngineVehicle&> TruckUnassigned{"Truck Unassigned"};

    /// These carry the amount, or the airport's new total.
    static constexpr MessengerEvent<int> DutyFreeRentEarned{"Duty Free Rent Earned"};
    static constexpr MessengerEvent<int> FuelCapacityChanged{"Fuel Capacity Changed"};
    static constexpr MessengerEvent<int> GiftsCapacityChanged{"Gifts Capacity Changed"};
    static constexpr MessengerEvent<int> MealsCapacityChanged{"Meals Capacity Changed"};

    static constexpr MessengerEvent<IAircraftModel&> FlightLanded{"Flight Landed"};
    /// Durations and delays are in seconds.
    static constexpr MessengerEvent<CommercialFlight&, float> DisembarkationDurationUpdated{
        "Disembarkation Duration Updated"};
    // Broadcast takes its types from the event alone, so an int delay is widened to 64 bits
    // instead of failing to match.
    static constexpr MessengerEvent<ContractId, std::int64_t> LandingDelayUpdated{"Landing Delay Updated"};
    static constexpr MessengerEvent<ContractId, std::int64_t> TakeOffDelayUpdated{"Take-off Delay Updated"};

    static constexpr MessengerEvent<EnginePassenger&> PaxBoarded{"PAX Boarded"};
    static constexpr MessengerEvent<EnginePassenger&> PaxCheckedIn{"PAX Checked In"};
    /// With the number of passengers.
    static constexpr MessengerEvent<PaxStage, int> PaxChangedStage{"PAX Changed Stage"};

    static constexpr MessengerEvent<bool> LightUpTheAirport{"Light up the Airport"};
    static constexpr MessengerEvent<> SimulationDeviceChangedInEditor{"Simulation device changed in editor"};
    static constexpr MessengerEvent<> ViewChangedByPlayer{"View changed by Player"};
};

}  // namespace paxhaven
