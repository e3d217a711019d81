#include "progression/tutorial/game_interactions.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(GameInteraction);
REFLECT(GameInteractions, _cameraControl, _equipmentDeselection, _buildableSelection, _aircraftSelection,
        _truckSelection, _contractSort, _planningHoldFlight);

bool GameInteractions::Allows(Ref<GameInteraction> GameInteractions::* interaction) {
    return !Instance() || (*Instance().*interaction)->Authorized.Value();
}

Observable<bool> GameInteractions::ContractSortAuthorizedObservable() {
    return Instance() ? Instance()->_contractSort->Authorized.AsObservable() : Observable<bool>::Return(true);
}

}  // namespace paxhaven
