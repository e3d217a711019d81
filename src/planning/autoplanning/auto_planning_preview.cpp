/*
 * Keeps the state behind the two previews of automatic planning. In the first, an edit to the
 * settings, airlines or ramps reaches the simple placer through a subscription, which generates
 * the slots again and hands them to RefreshSlots. The toggles for charter and regular flights
 * follow the contracts that the selected airlines and ramps allow. The second preview runs the
 * complete placer and derives from its result the flights to write, the slots left, the price and
 * the figures. The first holder borrows its generator, which must live until Dispose.
 */
#include "planning/autoplanning/auto_planning_preview.h"

#include "app/config/aircraft/aircraft_model.h"
#include "economy/wallet/consumable.h"
#include "economy/wallet/consumable_manager.h"
#include "engine/reactive/combine.h"
#include "foundation/diff/replace.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/collection_streams.h"
#include "planning/autoplanning/auto_planning_utils.h"
#include "planning/screen/holders/planning_holders.h"

namespace paxhaven {

namespace {

// A contract without an aircraft model counts as general aviation, so the ramp filter and the stay
// lookup have a haul to work with.
HaulType HaulOf(const ContractModel& contract) {
    return contract.AircraftModel ? contract.AircraftModel->GetHaulType() : HaulType::GeneralAviation;
}

// Read again at each call, so the count after a run can differ from the one taken for the preview.
std::int64_t TokensHeld() {
    return ConsumableManager::GetAmount(ConsumableType::AutoPlanningToken);
}

}  // namespace

// Airlines keep the order in which the contracts first name them, and contracts without an airline
// are passed over. Three contracts of airlines A, A and B give the list A, B. The selection is
// copied from the finished list, so both start equal.
AutoPlanningPreviewModelHolder::AutoPlanningPreviewModelHolder(const std::vector<ContractModel>& planningContracts) {
    for (const ContractModel& contract : planningContracts) {
        if (contract.Airline && !_airlines.Contains(contract.Airline)) _airlines.Add(contract.Airline);
    }
    for (const Ref<Airline>& airline : _airlines) _airlinesSelected.Add(airline);
}

// The stays, generator and contract source are stored before the subscriptions, because the
// handlers below use all three and the collection streams also report once at subscription.
void AutoPlanningPreviewModelHolder::Initialize(EnginePlacerSimple& generator, std::map<HaulType, TimeSpan> stays,
                                                std::function<std::vector<ContractModel>()> availableContracts,
                                                const AutoPlanningRampsChecker& checker,
                                                const RampModelList& allRamps) {
    _stays = std::move(stays);
    _generator = &generator;
    _generator->SetSelectedRamps(_rampsSelected.ToList());
    _availableContracts = std::move(availableContracts);
    for (const Ptr<RampModel>& ramp : checker.GetInvalidRamps(allRamps)) _rampsSelected.Add(ramp);
    // Alignment is forced here because both previous flags start false: with neither kind of
    // contract on offer nothing would seem to have changed, and the default ticks would stay.
    UpdateTogglesFromSelections(true);

    _subscriptions.push_back(Setting.ObserveFlightTypeParameters().Subscribe([this](const auto& kinds) {
        const auto [regular, charter] = kinds;
        _selectedContractType = {{ContractType::Charter, charter}, {ContractType::Regular, regular}};
        RefreshSlots(_generator->SetSelectedContractType(regular, charter).GenerateSlots());
        // Without forcing, the player's own tick survives. What is recomputed here is chiefly
        // which toggle may still be changed.
        UpdateTogglesFromSelections(false);
    }));
    // The first two values are minutes, the third is passed on as a plain number. The toggles need
    // no update, since the contract filter depends on airlines and ramps and not on these values.
    _subscriptions.push_back(Setting.ObserveMinMaxParameters().Subscribe([this](const auto& values) {
        const auto [flights, ramps, concurrent] = values;
        AutoPlanningPlayerPrefUtils::SaveMinMaxParameters(flights, ramps, concurrent);
        RefreshSlots(_generator->SetParameters(TimeSpan::FromMinutes(flights), TimeSpan::FromMinutes(ramps), concurrent)
                         .GenerateSlots());
    }));
    // Dropping the last airline empties the contract filter, which unticks and locks both toggles
    // as well as refreshing the slots.
    _subscriptions.push_back(ObserveCollectionChanges(_airlinesSelected).Subscribe([this](const auto& airlines) {
        RefreshSlots(_generator->SetSelectedAirlines(airlines).GenerateSlots());
        UpdateTogglesFromSelections(false);
    }));
    _subscriptions.push_back(ObserveCollectionChanges(_rampsSelected).Subscribe([this](const RampModelList& ramps) {
        RefreshSlots(_generator->SetSelectedRamps(ramps).GenerateSlots());
        UpdateTogglesFromSelections(false);
    }));
}

// Ramps are matched by uid and not by pointer, so another model object of the same ramp still
// removes it. The ramp must not be null.
void AutoPlanningPreviewModelHolder::ToggleRampSelection(const Ptr<RampModel>& ramp) {
    for (int index = 0; index < _rampsSelected.Count(); ++index) {
        // Leaves at once, because the removal shifts the later indices and the ramp would
        // otherwise be added back below.
        if (_rampsSelected[index]->RampUid == ramp->RampUid) return _rampsSelected.RemoveAt(index);
    }
    _rampsSelected.Add(ramp);
}

// Selecting an airline twice keeps a single entry, so one later deselection is enough to take it
// out.
void AutoPlanningPreviewModelHolder::UpdateAirlineSelected(const Ref<Airline>& airline, bool selected) {
    if (!selected) {
        _airlinesSelected.Remove(airline);
    } else if (!_airlinesSelected.Contains(airline)) {
        _airlinesSelected.Add(airline);
    }
}

// The signal carries no data: listeners read the collections themselves. One ramp edit can signal
// more than once, for the ramps and again for the slots that it regenerates.
Observable<Unit> AutoPlanningPreviewModelHolder::AnyChangeForPreview() const {
    return Merge(ObserveCollectionChanges(_airlines).AsUnit(), ObserveCollectionChanges(_airlinesSelected).AsUnit(),
                 ObserveCollectionChanges(_availableSlots).AsUnit(), ObserveCollectionChanges(_rampsSelected).AsUnit());
}

// The subscriptions go first, as their handlers dereference the generator. The owner may call this
// before the destructor does; the second call finds nothing left to release.
void AutoPlanningPreviewModelHolder::Dispose() {
    _subscriptions.clear();
    _generator = nullptr;
}

// Turns the placer's answer into ramp states and a flat slot list. A ramp of 45 minutes' stay with
// starts at 10:00 and 11:00 gives the slots 10:00 to 10:45 and 11:00 to 11:45.
void AutoPlanningPreviewModelHolder::RefreshSlots(RampSlotsByUid result) {
    _results = std::move(result);
    // Cleared so that a ramp no longer selected leaves no old state behind.
    _rampStatus.clear();
    std::vector<AvailableSlotModel> slots;
    for (const auto& [uid, infos] : _results) {
        // Noted before the skip below, so a ramp that can't be planned still reports its state.
        _rampStatus[uid] = infos.State;
        if (infos.State != AutoPlanningRampState::Available) continue;
        // The result knows ramps by uid alone, while the stay depends on the haul, so the model is
        // looked up in the selection. A uid without a match is logged and yields no slots.
        const auto ramp = std::ranges::find(_rampsSelected, uid, [](const Ptr<RampModel>& r) { return r->RampUid; });
        if (ramp == _rampsSelected.end()) {
            Logs::AutoPlanning.Warning().Write("{} is not a valid selected ramp", uid);
            continue;
        }
        const auto stay = _stays.find((*ramp)->Haul);
        // A haul without a configured stay gets a default TimeSpan instead of dropping the slot.
        const TimeSpan duration = stay == _stays.end() ? TimeSpan() : stay->second;
        for (const DateTime start : *infos.Slots)
            slots.push_back({start, start + duration, duration, TimeSlotUtils::ToSlotTime(start), uid});
    }
    // By difference: a slot that stays is left alone, so the rows redraw only what came or went.
    const auto equal = [](const AvailableSlotModel& a, const AvailableSlotModel& b) { return a == b; };
    ReplaceImmediate(_availableSlots, std::move(slots), true, ItemComparer<AvailableSlotModel>{equal, equal});
    _rampStatusUpdated.Trigger();
}

// A contract passes if its airline is selected and at least one selected ramp has exactly its
// haul. With airline A and one ramp of haul H selected, A's contracts of haul H pass and its
// others don't.
std::vector<ContractModel> AutoPlanningPreviewModelHolder::FilterContractsFromSelections() const {
    std::vector<ContractModel> filtered;
    // Also covers a call before Initialize, when invoking the empty function would throw.
    if (_airlinesSelected.IsEmpty() || _rampsSelected.IsEmpty() || !_availableContracts) return filtered;
    for (const ContractModel& contract : _availableContracts()) {
        const bool airline = _airlinesSelected.Contains(contract.Airline);
        const bool ramp = std::ranges::any_of(
            _rampsSelected, [&](const Ptr<RampModel>& selected) { return selected->Haul == HaulOf(contract); });
        if (airline && ramp) filtered.push_back(contract);
    }
    return filtered;
}

// Ticks are realigned when a kind of contract appears or vanishes, not at each edit. If the last
// charter contract drops out, charter is unticked; if a further airline brings kinds already
// present, the player's ticks stay.
void AutoPlanningPreviewModelHolder::UpdateTogglesFromSelections(bool forceAlignment) {
    // Stored as well as examined: the final preview places contracts from this list.
    _contractsFilteredByAirline = FilterContractsFromSelections();
    const bool hasCharter = std::ranges::any_of(_contractsFilteredByAirline, [](const ContractModel& contract) {
        return contract.ContractType == ContractType::Charter;
    });
    const bool hasRegular = std::ranges::any_of(_contractsFilteredByAirline, &ContractModel::IsRegular);
    UpdateToggles(hasCharter, hasRegular,
                  forceAlignment || hasCharter != _previousHasCharter || hasRegular != _previousHasRegular);
    _previousHasCharter = hasCharter;
    _previousHasRegular = hasRegular;
}

void AutoPlanningPreviewModelHolder::UpdateToggles(bool hasCharter, bool hasRegular, bool updateSelection) {
    FlightTypeModel& charter = *Setting.PlanCharter;
    FlightTypeModel& regular = *Setting.PlanRegular;
    if (updateSelection) {
        charter.SetSelected(hasCharter);
        regular.SetSelected(hasRegular);
    }
    // With one kind or none on offer there is no choice to make, so both toggles are locked.
    if (!hasCharter || !hasRegular) {
        charter.SetSelectable(false);
        regular.SetSelectable(false);
        return;
    }
    const bool charterOn = charter.Selected().Value(), regularOn = regular.Selected().Value();
    // With both unticked the rule below would lock both and leave no way back, so the flags stay
    // as they were.
    if (!charterOn && !regularOn) return;
    // The player may untick one kind, never both.
    charter.SetSelectable(regularOn);
    // With regular ticked and charter not, charter can be changed and regular is locked, being the
    // last one ticked.
    regular.SetSelectable(charterOn);
}

// The order counts: both builders read ramps and stays from the stored placer, and the figures
// count what the builders produced.
void AutoPlanningFinalModelHolder::CreatesModels(const Ptr<EnginePlacerComplete>& placer, const Context& context) {
    _placer = placer;
    const RampSlotsByUid& result = _placer->PlaceContracts();
    BuildAvailableSlotsRemaining(result);
    BuildFlightModelToBePlaced(result, context.Flights);
    SetFinalInfos(result, context);
    // Comes last, because listeners read the figures as soon as this turns true.
    _ready.SetValue(true);
}

// Turning ready back to false lets the next run signal again. The price and the figures keep their
// last values until then.
void AutoPlanningFinalModelHolder::Clear() {
    _placer = nullptr;
    _ready.SetValue(false);
    _flightsToPlace = {};
    _availableSlots.clear();
    _contractsPlaced.clear();
}

// The count is refreshed before the listeners run: with 3 tokens at the preview and one spent on
// the run, they read 2.
void AutoPlanningFinalModelHolder::AutoPlanningValidated() {
    if (_finalInfos) _finalInfos->FreeTokenAmount = TokensHeld();
    _validated.Trigger();
}

void AutoPlanningFinalModelHolder::BuildAvailableSlotsRemaining(const RampSlotsByUid& result) {
    _availableSlots.clear();
    for (const auto& [uid, infos] : result) {
        const auto ramp = _placer->RampsById().find(uid);
        if (ramp == _placer->RampsById().end()) {
            Logs::AutoPlanning.Warning().Write("{} is not a valid selected ramp", uid);
            continue;
        }
        const auto stay = _placer->Stays().find(ramp->second->Haul);
        const TimeSpan duration = stay == _placer->Stays().end() ? TimeSpan() : stay->second;
        for (const DateTime start : *infos.Slots)
            _availableSlots.push_back({start, start + duration, duration, TimeSlotUtils::ToSlotTime(start), uid});
    }
}

// Each placed contract gives one template flight, which is copied for its landings and then given
// its own times, ramp and id.
void AutoPlanningFinalModelHolder::BuildFlightModelToBePlaced(const RampSlotsByUid& result,
                                                              const IFlightModelHolder* flights) {
    _flightsToPlace = {};
    _contractsPlaced.clear();
    for (const auto& [uid, infos] : result) {
        // Skipped before the map is indexed, since indexing would create an empty entry for the
        // ramp.
        if (!infos.ContractsPlaced || infos.ContractsPlaced->empty()) continue;
        std::vector<FlightModel>& list = _flightsToPlace[uid];
        for (const AutoPlanningContractPlacedModel& placed : *infos.ContractsPlaced) {
            const ContractModel& contract = placed.AssociatedContract;
            // A contract may be placed on several ramps, yet it counts once in the figures.
            if (std::ranges::count(_contractsPlaced, contract.Id, &ContractModel::Id) == 0)
                _contractsPlaced.push_back(contract);
            const FlightModel model = flights ? flights->GetFromContract(contract) : FlightModel{};
            const auto stay = _placer->Stays().find(HaulOf(contract));
            // Falls back to the template's own stay, unlike the free slots, which fall back to a
            // default TimeSpan.
            const TimeSpan duration = stay == _placer->Stays().end() ? model.StayDuration : stay->second;
            // Shared by the copies below as their first landing. The placed contract must have at
            // least one landing time.
            const DateTime first = placed.LandingTimes.front();
            for (const DateTime landing : placed.FlightLandingTimes()) {
                FlightModel flight = model;
                flight.LandingTime = landing;
                flight.LandingTimeFirstFlight = first;
                flight.TakeOffTime = landing + duration;
                flight.RampUid = uid;
                // Ramp R1, game id 42 and Unix second 1700000000 give R1_42_1700000000, so
                // landings at different seconds get different ids.
                flight.Id = fmt::format("{}_{}_{}", uid, contract.GameId, landing.ToUnixSeconds());
                list.push_back(std::move(flight));
            }
        }
    }
}

// Needs the flights, contracts and slots to be built already, as it counts them.
void AutoPlanningFinalModelHolder::SetFinalInfos(const RampSlotsByUid& result, const Context& context) {
    std::vector<ContractModel> distinct;
    for (const auto& [uid, infos] : result) {
        if (!infos.ContractsPlaced) continue;
        for (const AutoPlanningContractPlacedModel& placed : *infos.ContractsPlaced) {
            // A contract spread over two ramps is priced once.
            if (std::ranges::count(distinct, placed.AssociatedContract.Id, &ContractModel::Id) == 0)
                distinct.push_back(placed.AssociatedContract);
        }
    }
    // Without a configuration the price is 1, the same floor that the calculator applies.
    _price = context.Config ? AutoPlanningPricingCalculator::GetPrice(distinct, *context.Config) : 1;
    const std::int64_t tokens = TokensHeld();
    int flights = 0;
    for (const auto& [uid, list] : _flightsToPlace) flights += static_cast<int>(list.size());
    const auto count = [&](ContractType type) {
        return static_cast<int>(std::ranges::count(_contractsPlaced, type, &ContractModel::ContractType));
    };
    // The values follow the field order of the figures. The first is the price shown: a price of
    // 12 shows as 0 when a token is held, while Price() still returns 12.
    _finalInfos = AutoPlanningFinalInfos{tokens < 1 ? _price : 0,
                                         tokens,
                                         context.TotalRamps,
                                         context.SelectedRamps,
                                         flights,
                                         count(ContractType::Regular),
                                         count(ContractType::Charter),
                                         static_cast<int>(_availableSlots.size())};
}

}  // namespace paxhaven
