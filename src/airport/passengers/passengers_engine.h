#pragma once

#include <vector>

#include "engine/reactive/reactive_collection.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Passenger;

/// Keeps the passengers' views in step with the simulation's list, and steps them. In a crowd they take turns.
class PassengersEngine final : public BehaviourSingleton<PassengersEngine> {
    REFLECTED(PassengersEngine, BehaviourSingleton);

public:
    static constexpr int MaxPassengersToProcessPerFrame = 150;

    /// One whose twin has left the simulation stays until the end of that frame, and its view one frame more.
    const ReactiveCollection<Ref<Passenger>>& Passengers() const { return _passengers; }
    void Add(const Ref<Passenger>& passenger) { _passengers.Add(passenger); }

private:
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;
    void OnGameSpeedChanged(int speed);

    ReactiveCollection<Ref<Passenger>> _passengers;
    /// Off the list, back to the pool in the next frame.
    std::vector<Ref<Passenger>> _leaving;
    int _currentIndex = 0;
    bool _someoneLeft = false;
};

}  // namespace paxhaven
