#pragma once

#include "engine/reactive/reactive_collection.h"
#include "engine/scene/behaviour.h"
#include "simulation/passengers/simulated_flight.h"

namespace paxhaven {

/// A flight whose departing passengers are coming to the terminal.
struct PaxDensityProgress {
    /// Those who have yet to come.
    paxhaven::PassengerFlow PassengerFlow;
    Ptr<CommercialFlight> Flight;
    /// -1 for none.
    int EventPassengerIndex = -1;
    int PaxAlreadyInTerminal = 0;
};

/// Lets each departing passenger in by a street door when its time has come.
class PaxDensityManager final : public Behaviour {
    REFLECTED(PaxDensityManager, Behaviour);

public:
    const ReactiveCollection<Ptr<PaxDensityProgress>>& PaxDensityProgressList() const { return _progresses; }
    /// It replaces that of a flight with the same id.
    Ptr<PaxDensityProgress> CreatePaxDensityProgress(const Ptr<CommercialFlight>& flight, PassengerFlow flow,
                                                     int eventPassengerIndex);
    void RemovePaxDensity(const CommercialFlight& flight);
    void ResetPaxDensities() { _progresses.Clear(); }

private:
    void Update() override;
    static void SpawnNewPassenger(PaxDensityProgress& progress);

    ReactiveCollection<Ptr<PaxDensityProgress>> _progresses;
};

}  // namespace paxhaven
