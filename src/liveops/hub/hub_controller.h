#pragma once

#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class AirportData;
template <class T>
class SelectedItem;

/// The developers' hub: loads and unloads airports and save files by hand.
class HubController final : public BehaviourSingleton<HubController> {
    REFLECTED(HubController, BehaviourSingleton);

public:
    void Select(const Ref<AirportData>& airport);
    ReadOnlyReactiveProperty<Ref<AirportData>> SelectedAirport() const { return _selectedAirport; }

    /// Plays the selected airport, leaving the one in play first.
    void LoadAirport();
    void UnloadAirport();
    void Close();
    /// Opens the save file, and creates it when there is none. Refused while a save is open.
    void LoadSave();
    void DisconnectSave();
    /// Refused while an airport is in play.
    void DeleteSave();
    /// Deletes the save here and in the cloud, and starts a new game in the initial airport.
    void CreateNewSave();

private:
    void OnStart() override;

    ReactiveProperty<Ref<AirportData>> _selectedAirport;
};

}  // namespace paxhaven
