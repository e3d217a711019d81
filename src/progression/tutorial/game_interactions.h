#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

/// Something that the player may do, unless a tutorial has switched it off.
class GameInteraction final : public ServerUpdatableConfig {
    REFLECTED(GameInteraction, ServerUpdatableConfig);

public:
    ReactiveProperty<bool> Authorized{true};
};

/// Whoever performs one of these asks here first. Outside an airport everything is allowed.
class GameInteractions final : public BehaviourSingleton<GameInteractions> {
    REFLECTED(GameInteractions, BehaviourSingleton);

public:
    static bool CameraControlAuthorized() { return Allows(&GameInteractions::_cameraControl); }
    static bool EquipmentDeselectionAuthorized() { return Allows(&GameInteractions::_equipmentDeselection); }
    static bool BuildableSelectionAuthorized() { return Allows(&GameInteractions::_buildableSelection); }
    static bool AircraftSelectionAuthorized() { return Allows(&GameInteractions::_aircraftSelection); }
    static bool TruckSelectionAuthorized() { return Allows(&GameInteractions::_truckSelection); }
    static bool PlanningHoldFlightAuthorized() { return Allows(&GameInteractions::_planningHoldFlight); }
    static Observable<bool> ContractSortAuthorizedObservable();

private:
    static bool Allows(Ref<GameInteraction> GameInteractions::* interaction);

    Ref<GameInteraction> _cameraControl, _equipmentDeselection, _buildableSelection, _aircraftSelection,
        _truckSelection, _contractSort, _planningHoldFlight;
};

}  // namespace paxhaven
