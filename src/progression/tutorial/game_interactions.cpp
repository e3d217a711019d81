/*
 * Registers the interaction assets and their holder for reflection, and offers the contract
 * sorting permission as a stream.
 */
#include "progression/tutorial/game_interactions.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(GameInteraction);
REFLECT(CameraControlInteraction);
REFLECT(EquipmentDeselectionInteraction);
REFLECT(BuildableSelectionInteraction);
REFLECT(AircraftSelectionInteraction);
REFLECT(TruckSelectionInteraction);
REFLECT(ContractSortInteraction);
REFLECT(PlanningHoldFlightInteraction);
REFLECT(GameInteractions, _cameraControl, _equipmentDeselection, _buildableSelection, _aircraftSelection,
        _truckSelection, _contractSort, _planningHoldFlight);

Observable<bool> GameInteractions::ContractSortAuthorizedObservable() {
    // The instance is looked up once, at the call: a stream taken without one gives a single true
    // and does not move over to an instance that appears later.
    return Instance() ? Instance()->_contractSort->Authorized.AsObservable() : Observable<bool>::Return(true);
}

}  // namespace paxhaven
