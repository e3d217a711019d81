#pragma once

#include "simulation/aircraft/aircraft_status.h"
#include "ui/framework/navigation/reactive_components.h"

namespace paxhaven {

class Aircraft;
class CommercialFlight;
class IEngineAircraft;

/// Tells over a gate whether its boarding is open. Both signs follow an airliner for as long as its view lasts.
class BoardingGateAircraftObservableReactiveText final : public Text3DDisplayWithReactiveProperty<AircraftStatus> {
    REFLECTED(BoardingGateAircraftObservableReactiveText, ReactiveComponent);

public:
    BoardingGateAircraftObservableReactiveText() { DelaySubscription = true; }
    void Init(const Aircraft& aircraft);

private:
    Observable<AircraftStatus> PropertyToObserve() override;
    void UpdateComponent(const AircraftStatus& status) override;

    Weak<IEngineAircraft> _commercialEngineAircraft;
};

/// The boarding time, and then how many have boarded.
class BoardingGatePaxCountObservableReactiveText final : public Text3DDisplayWithReactiveProperty<int> {
    REFLECTED(BoardingGatePaxCountObservableReactiveText, ReactiveComponent);

public:
    BoardingGatePaxCountObservableReactiveText() { DelaySubscription = true; }
    void Init(const Aircraft& aircraft);
    static std::string Describe(int passengerCount, int capacity, std::int64_t boardingTime);

private:
    Observable<int> PropertyToObserve() override;
    void UpdateComponent(const int& passengerCount) override;

    Weak<CommercialFlight> _flight;
};

}  // namespace paxhaven
