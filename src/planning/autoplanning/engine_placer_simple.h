#pragma once

#include <functional>
#include <map>

#include "app/config/airlines/contract_type.h"
#include "engine/core/ordered_map.h"
#include "planning/autoplanning/ramp_rules.h"
#include "planning/screen/models/planning_models.h"

namespace paxhaven {

class AutoPlanningConfig;
class CommercialAircraftTypeInfoList;

using RampSlotsByUid = OrderedMap<std::string, AutoPlanningRampSlotsInfos>;

/// A free slot of a named ramp.
struct SlotWithRampUid {
    std::string RampUid;
    DateTime LandingTime;
    bool operator==(const SlotWithRampUid&) const = default;
};

/// The free landing slots of one day on the ramps the player chose, under the spacing between flights on a ramp and
/// the limit of landings and take-offs close together over all ramps.
class EnginePlacerSimple {
public:
    using FlightsSource = std::function<std::vector<FlightModel>()>;

    /// The planned flights are read again at each generation.
    EnginePlacerSimple& Init(DateTime selectedDay, DateTime now, const AutoPlanningConfig& config,
                             FlightsSource allAlreadyPlannedFlights, std::vector<const IRampRule*> rampRules,
                             const CommercialAircraftTypeInfoList* aircraftTypes,
                             std::optional<std::vector<ContractModel>> signedContracts);
    /// As Init, from plain values, where no configuration asset is at hand.
    EnginePlacerSimple& Init(DateTime selectedDay, DateTime now, int safeTimeBufferInMinute, int stepSizeInMinutes,
                             FlightsSource allAlreadyPlannedFlights, std::vector<const IRampRule*> rampRules,
                             std::map<HaulType, TimeSpan> stays, std::vector<ContractModel> signedContracts);
    EnginePlacerSimple& SetParameters(TimeSpan offsetBetweenFlights, TimeSpan offsetBetweenRamps,
                                      int maxAmountOfConcurrentLandingTakeoff);
    EnginePlacerSimple& SetSelectedRamps(RampModelList ramps);
    EnginePlacerSimple& SetSelectedAirlines(const std::vector<Ref<Airline>>& airlines);
    EnginePlacerSimple& SetSelectedContractType(bool placeRegular, bool placeCharter);
    /// Refused ramps first, then those that passed in selection order, each limited by the slots of those before it.
    RampSlotsByUid GenerateSlots();

    DateTime StartPlanningDate() const { return _startPlanningDate; }
    const RampModelList& AvailableRamps() const { return _availableRamps; }
    const std::map<HaulType, TimeSpan>& Stays() const { return _stays; }

protected:
    void SetStartDate(DateTime selectedDay, DateTime now);
    void EvaluateRampStates();
    void RegisterAlreadyPlannedFlight();
    std::vector<DateTime> GetSlotsLandingTimeByRamp(const RampModel& ramp, TimeSpan stay) const;
    void GetAllPossibleFlightsInInterval(DateTime start, DateTime end, TimeSpan stay,
                                         std::vector<DateTime>& slots) const;
    std::optional<DateTime> TryGetValidLandingTimeInInterval(DateTime start, DateTime end, TimeSpan stay) const;
    bool IsLandingAllowed(DateTime landing, DateTime takeOff) const;
    void RegisterDistinctLandingAndTakeOffTimeOfRamp(const std::vector<DateTime>& slots, TimeSpan stay);

private:
    int _safeTimeBufferInMinute = 0, _stepSizeInMinutes = 0;
    FlightsSource _allAlreadyPlannedFlights;
    std::vector<const IRampRule*> _rampRules;
    std::map<HaulType, TimeSpan> _stays;
    std::vector<ContractModel> _signedContracts, _filteredContracts;
    DateTime _startPlanningDate;
    RampModelList _selectedRamps, _availableRamps;
    RampSlotsByUid _invalidRampsSlotsInfos;
    TimeSpan _offsetBetweenFlights, _offsetBetweenRamps;
    int _maxAmountOfConcurrentLandingTakeoff = 1;
    std::map<DateTime, int> _flightLandingTakeoffAmountByDateTime;
};

}  // namespace paxhaven
