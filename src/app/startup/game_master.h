#pragma once

#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "engine/tasks/task.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/core/scene_reference.h"

namespace paxhaven {

class Airline;
class AirportData;
class DatabaseUserSave;
class ScreenStack;

/// Lives in the first scene and outlasts every other: it starts the game, and makes every later change of scene.
class GameMaster final : public BehaviourSingleton<GameMaster> {
    REFLECTED(GameMaster, BehaviourSingleton);

public:
    ReadOnlyReactiveProperty<Ref<AirportData>> LoadedAirport() const;
    ReadOnlyReactiveProperty<bool> PlanetHubLoaded() const { return _planetHubLoaded; }
    /// The airport of a new game. Empty until the content is loaded.
    Ref<AirportData> InitialAirport() const;
    /// The one that the save names, or else the initial airport.
    Ref<AirportData> GetLastPlayedAirport() const;
    /// Also records it in the save as the last one visited.
    void SetLoadedAirport(const Ref<AirportData>& airport);

    /// These two need an open save, and no airport in play.
    void LoadAirport(int databaseId);
    void LoadAirport(const Ref<AirportData>& airport);
    /// Saves first.
    void UnloadAirport(Action onCompleted, bool fadeTransition);
    void Reload() { Reload(InitialAirport()); }
    void Reload(const Ref<AirportData>& airport);
    void LoadLastAirportVisited(bool fadeTransition);

    /// Deletes the save, here and in the cloud, and starts over. Only bought hard currency is kept.
    void ResetSave(const Ref<AirportData>& airport = {});
    void LoadSaveAfterConnected(const Ref<AirportData>& airport = {});
    void LoadSaveAfterImpersonate();

    /// Leaves the airport for the globe, which turns to that airport when `selectCurrentAirport`, and lists only the
    /// airports of `airline` when one is given.
    void NavigateToPlanetHub(bool selectCurrentAirport = false, const Ref<Airline>& airline = {});
    void LoadPlanetHub(bool selectCurrentAirport = false, const Ref<Airline>& airline = {});
    /// Leaves the loading scene up, ready for LoadAirport.
    void UnloadPlanetHub(Action onCompleted);
    /// The developers' hub.
    void LoadHub();
    void UnloadHub();
    void UnloadHangar();

    /// Drops what the managers hold of the airport.
    void DropAll();

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> LoadAll();
    Task<> EnterAirport(Ref<AirportData> airport);
    Task<> LeaveAirport(bool fadeTransition);
    Task<> StartOver(Ref<AirportData> airport);
    Task<> LeavePlanetHub();
    void LoadAirportOnceSaveIsOpen(const Ref<AirportData>& airport);
    void Then(Task<> task, Action next);

    std::string _initialAirportId;
    Ref<ScreenStack> _screenStack;
    bool _useLoadingBuffer = true;
    SceneReference _loadingBuffer;
    bool _unloadAirportOnPlanetHub = true;

    ReactiveProperty<bool> _planetHubLoaded;
    mutable Ref<AirportData> _initialAirport;
    /// The save that the game in play was loaded from.
    Weak<DatabaseUserSave> _saveReadByAnAirport;
};

}  // namespace paxhaven
