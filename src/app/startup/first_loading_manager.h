#pragma once

#include "app/startup/loading_step.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "engine/tasks/task.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class AirportData;

/// From 0 to 2: the download of the content fills the first half.
class FirstLoadingProgress {
public:
    void Report(float progress) { _progress.SetValue(progress); }
    ReadOnlyReactiveProperty<float> Progress() const { return _progress; }

private:
    ReactiveProperty<float> _progress;
};

/// Takes the game from the loading scene to a playable airport. Whatever stops it ends up in the Error of
/// GameInitializationStatus. Each load of the loading scene has a new one.
class FirstLoadingManager final : public BehaviourSingleton<FirstLoadingManager> {
    REFLECTED(FirstLoadingManager, BehaviourSingleton);

public:
    /// In seconds.
    static constexpr float LoginTimeout = 10;

    /// Whether the steps of the loading under way are those of the run's start, which the developer's profiler
    /// measures: a later airport's loading takes the same steps again, and the profiler records a name once a run.
    static bool MeasuresStartUp();

    /// The first start. Its chains run side by side, and meet at the start-up flags.
    void StartLoading();
    /// Every later load, with the save open.
    void Load(const Ref<AirportData>& airport);

    /// Ends the login step, whether or not the player is logged in.
    void OnBackendLoginCompleted();
    void RetryBackendLogin();

    void StartLoadingStep(LoadingStep step);
    void EndLoadingStep(LoadingStep step) { _state.Remove(step); }
    /// The steps under way, in the order they began.
    const ReactiveCollection<LoadingStep>& State() const { return _state; }
    FirstLoadingProgress& LoadingProgress() { return _loadingProgress; }
    ReadOnlyReactiveProperty<bool> LoginCompleted() const { return _loginCompleted; }

private:
    void Run(Task<> chain);
    /// Logs in once `start` has ended.
    void LoginToBackend(const Observable<Unit>& start);
    void OnLoginError(const Error& error);
    Task<> InitializeEngineServicesAndRemoteConfig();
    void ApplyRemoteTranslations();
    Task<> LoadSaveFile();
    void OfferLoginRetry();
    Task<> LoadLastAirport();
    Task<> LoadAirport(Ref<AirportData> airport);
    Task<> LoadGameFromSave();
    Task<> FinishLoading();
    void OnGameStateLoaded();
    void RunSimulation();

    FirstLoadingProgress _loadingProgress;
    ReactiveProperty<bool> _loginCompleted;
    /// The backend has had its say on the player's data, or has had the time to.
    ReactiveProperty<bool> _userDataSettled;
    ReactiveCollection<LoadingStep> _state;
};

}  // namespace paxhaven
