#pragma once

#include "progression/objectives/airline_objective_data.h"
#include "save/rows/objective_rows.h"

namespace paxhaven {

/// Tracks one unlock condition of an airline in the current airport. It starts listening by itself once the game state
/// is loaded, and stops when it sees its condition become met.
class AirlineObjective : public Objective<AirlineObjectiveData, AirlineObjectiveRow> {
public:
    explicit AirlineObjective(std::string airlineId) : _airlineId(std::move(airlineId)) {}

    AirlineObjectiveRow Save() const final;
    bool NeedToListen() const final { return !IsCompleted().Value(); }
    void UnregisterListeners() final { _compositeDisposable.Clear(); }
    /// It never listens again.
    void Dispose();

protected:
    void Initialize(const Ref<const ObjectiveData>& data, float progress) override;
    void SaveProgressChange() final;

    /// Takes each value as the progress, or counts each as one, until the listeners are unregistered.
    void Follow(const Observable<float>& values);
    void Count(const Observable<Unit>& events);

    CompositeDisposable _compositeDisposable;
    /// These outlast the completion, and end with the airport.
    CompositeDisposable _whileLoaded;

private:
    void OnGameStateLoaded(bool isLoaded);

    /// The airline that it helps to unlock.
    std::string _airlineId;
    Subscription _loading;
};

}  // namespace paxhaven
