#pragma once

#include <map>

#include "engine/core/subscription.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/subject.h"
#include "planning/autoplanning/auto_planning_result.h"
#include "planning/autoplanning/auto_planning_settings.h"
#include "planning/autoplanning/engine_placer_complete.h"
#include "services/analytics/events/economy_events.h"

namespace paxhaven {

class AutoPlanningRampsChecker;
class IFlightModelHolder;

/// What the player edits before asking for the final preview, and the free slots found in answer. Every edit
/// generates the slots again.
class AutoPlanningPreviewModelHolder {
public:
    /// The airlines of the planning's contracts, all selected.
    explicit AutoPlanningPreviewModelHolder(const std::vector<ContractModel>& planningContracts);
    ~AutoPlanningPreviewModelHolder() { Dispose(); }

    /// The ramps that the checker refuses start selected, to show why; the player adds those to plan on.
    void Initialize(EnginePlacerSimple& generator, std::map<HaulType, TimeSpan> stays,
                    std::function<std::vector<ContractModel>()> availableContracts,
                    const AutoPlanningRampsChecker& checker, const RampModelList& allRamps);
    void ToggleRampSelection(const Ptr<RampModel>& ramp);
    void UpdateAirlineSelected(const Ref<Airline>& airline, bool selected);
    /// The airlines, their selection, the free slots or the selected ramps changed; once at subscription too.
    Observable<Unit> AnyChangeForPreview() const;
    /// After each generation, once the states are in.
    Observable<Unit> RampStatusUpdated() const { return _rampStatusUpdated; }
    void Dispose();

    AutoPlanningSettings Setting = AutoPlanningSettings::Default();
    const ReactiveCollection<Ref<Airline>>& Airlines() const { return _airlines; }
    const ReactiveCollection<Ref<Airline>>& AirlinesSelected() const { return _airlinesSelected; }
    const ReactiveCollection<Ptr<RampModel>>& RampsSelected() const { return _rampsSelected; }
    const std::map<std::string, AutoPlanningRampState>& RampStatus() const { return _rampStatus; }
    const ReactiveCollection<AvailableSlotModel>& AvailableSlots() const { return _availableSlots; }
    const RampSlotsByUid& ResultsFromEnginePlacerSimple() const { return _results; }
    const std::map<ContractType, bool>& SelectedContractType() const { return _selectedContractType; }
    const std::vector<ContractModel>& ContractsFilteredByAirline() const { return _contractsFilteredByAirline; }
    const std::map<HaulType, TimeSpan>& Stays() const { return _stays; }

private:
    void RefreshSlots(RampSlotsByUid result);
    std::vector<ContractModel> FilterContractsFromSelections() const;
    void UpdateTogglesFromSelections(bool forceAlignment);
    void UpdateToggles(bool hasCharter, bool hasRegular, bool updateSelection);

    ReactiveCollection<Ref<Airline>> _airlines, _airlinesSelected;
    ReactiveCollection<Ptr<RampModel>> _rampsSelected;
    std::map<std::string, AutoPlanningRampState> _rampStatus;
    ReactiveCollection<AvailableSlotModel> _availableSlots;
    RampSlotsByUid _results;
    std::map<ContractType, bool> _selectedContractType;
    std::vector<ContractModel> _contractsFilteredByAirline;
    bool _previousHasCharter = false, _previousHasRegular = false;
    EnginePlacerSimple* _generator = nullptr;
    std::map<HaulType, TimeSpan> _stays;
    std::function<std::vector<ContractModel>()> _availableContracts;
    Subject<> _rampStatusUpdated;
    std::vector<Subscription> _subscriptions;
};

using AutoPlanningFinalInfos = AutoPlanningEventFigures;

/// The final preview: the flights that validation will write, the slots left, the contracts placed and the price.
class AutoPlanningFinalModelHolder {
public:
    struct Context {
        const IFlightModelHolder* Flights = nullptr;
        const AutoPlanningConfig* Config = nullptr;
        int TotalRamps = 0, SelectedRamps = 0;
    };

    /// Runs the placement and builds what the final preview shows.
    void CreatesModels(const Ptr<EnginePlacerComplete>& placer, const Context& context);
    void Clear();
    void ConfirmAndApplyAutoPlanningResults() { _applyRequested.Trigger(); }
    /// Notes the tokens left, then tells the listeners.
    void AutoPlanningValidated();

    int Price() const { return _price; }
    const std::optional<AutoPlanningFinalInfos>& FinalInfos() const { return _finalInfos; }
    const FlightsByRampUid& FlightsByRampUIDToBePlaced() const { return _flightsToPlace; }
    const std::vector<AvailableSlotModel>& AvailableSlots() const { return _availableSlots; }
    const ReadOnlyReactiveProperty<bool>& Ready() const { return _ready; }
    Observable<Unit> ApplyRequested() const { return _applyRequested; }
    Observable<Unit> Validated() const { return _validated; }

private:
    void BuildAvailableSlotsRemaining(const RampSlotsByUid& result);
    void BuildFlightModelToBePlaced(const RampSlotsByUid& result, const IFlightModelHolder* flights);
    void SetFinalInfos(const RampSlotsByUid& result, const Context& context);

    int _price = 0;
    std::optional<AutoPlanningFinalInfos> _finalInfos;
    FlightsByRampUid _flightsToPlace;
    std::vector<ContractModel> _contractsPlaced;
    std::vector<AvailableSlotModel> _availableSlots;
    ReactiveProperty<bool> _ready{false};
    Subject<> _applyRequested, _validated;
    Ptr<EnginePlacerComplete> _placer;
};

}  // namespace paxhaven
