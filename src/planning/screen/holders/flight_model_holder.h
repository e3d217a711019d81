/*
 * Declares the holder through which screens read planned flights by ramp, count them by contract
 * and ask for their removal. Its models are a view of the ramps' plannings: a removal goes to the
 * planning, and the lists change at the rebuild that follows. Observers use the streams to know
 * when to read again and how a requested removal ended.
 */
#pragma once

#include "airlines/flights/flight_completion_status.h"
#include "engine/core/date_time.h"
#include "engine/reactive/observable.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/timeline/timeline_model.h"

namespace paxhaven {

class Ramp;
struct ContractModel;

/// The flights of every ramp, rebuilt when a planning changes. Their state and their lock follow the clock.
class FlightModelHolder final : public Behaviour, public IFlightModelHolder {
    REFLECTED(FlightModelHolder, Behaviour);

public:
    Observable<Unit> FlightCancellationFailed() const override { return _cancellationFailed; }
    Observable<Unit> FlightCancellationSuccess() const override { return _cancellationSuccess; }
    // Fires after a rebuild and also after a clock update, whereas FlightCountUpdated fires after
    // a rebuild only.
    Observable<Unit> FlightUpdated() const override { return _flightUpdated; }
    Observable<Unit> FlightCountUpdated() const override { return _flightCountUpdated; }

    void ForceRefresh() override;
    FlightModel GetFromContract(const ContractModel& contract) const override;
    // The reference is to the live list, so copy it if it must survive a refresh unchanged.
    const std::vector<FlightModel>& FlightsByRamp(const std::string& rampUid) const override;
    bool TryRemoveFlightsFromRamp(const std::string& flightId, const std::string& contractId,
                                  const std::string& rampUid) override;
    void RemoveFlightsFromRamp(const std::string& flightId, const std::string& contractId,
                               const std::string& rampUid) override;
    int GetFlightsInPlanning(const std::string& contractId) const override;
    std::vector<FlightModel> GetAllFlights() const override;

private:
    using Statuses = std::map<std::string, FlightCompletionStatus>;

    void OnEnable() override;
    void Observe();
    void BuildRamp(const Ramp& ramp, const Statuses& statuses);
    void RefreshModels();
    // Unwraps the time without a fallback, so the variable must already hold a value when a
    // refresh runs.
    DateTime Now() const { return _timeModelVariable->Value().value().Value; }

    Ref<TimeModelReactiveVariable> _timeModelVariable;
    Ref<TimelineModelReactiveVariable> _timelineModelVariable;
    // By ramp uid. A ramp gets its entry with its first listed flight and keeps it, emptied,
    // afterwards.
    std::map<std::string, std::vector<FlightModel>> _flightsByRamp;
    std::map<std::string, int> _flightAmountByContract;
    Subject<> _cancellationFailed, _cancellationSuccess, _flightUpdated, _flightCountUpdated;
};

}  // namespace paxhaven
