// The planning's fill and clear tools of the developer's switch, and the fill's device-local choices.

#include "planning/timeline/auto_fill_planning.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/locale/parse.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "foundation/events/messenger_events.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/models/contract_state.h"
#include "progression/licences/licence_screen_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/simulation_engine.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(AutoFillPlanningButton);
REFLECT(ClearPlanningButton);
REFLECT(AutoFillSettings, _offsetInputField, _incrementInputField, _ignoreCharterToggle, _smartToggle,
        _fillRampWithLowerHaul, METHOD(OnClose));
REFLECT(OpenAutoFillSettingsButton, _screen, _parent);

// The choices.

namespace {

// Stores a choice as the mere presence of its key. The getters ask HasKey, so the 1 has no meaning
// of its own, and false has to delete the key rather than store 0.
void SetPresence(std::string_view key, bool present) {
    if (present) {
        Preferences::SetInt(key, 1);
    } else {
        Preferences::DeleteKey(key);
    }
}

}  // namespace

int AutoFillPlanningPlayerPref::GetAutoFillOffsetInMinutes() {
    return Preferences::GetInt(AutoFillOffsetName, DefaultOffsetInMinutes);
}

void AutoFillPlanningPlayerPref::SetAutoFillOffsetInMinutes(int minutes) {
    Preferences::SetInt(AutoFillOffsetName, minutes);
}

int AutoFillPlanningPlayerPref::GetAutoFillIncrementInMinutes() {
    return Preferences::GetInt(AutoFillIncrementName, DefaultIncrementInMinutes);
}

void AutoFillPlanningPlayerPref::SetAutoFillIncrementInMinutes(int minutes) {
    Preferences::SetInt(AutoFillIncrementName, minutes);
}

// Turned round: the key stands for using charters, so a device without a stored choice ignores
// them. The setter negates in the same way, and the two must change together.
bool AutoFillPlanningPlayerPref::GetIgnoreCharter() {
    return !Preferences::HasKey(UseCharterFlightName);
}

void AutoFillPlanningPlayerPref::SetIgnoreCharter(bool ignore) {
    SetPresence(UseCharterFlightName, !ignore);
}

bool AutoFillPlanningPlayerPref::GetIncrementModuloMinSize() {
    return Preferences::HasKey(IncrementModuloMinSizeName);
}

void AutoFillPlanningPlayerPref::SetIncrementModuloMinSize(bool on) {
    SetPresence(IncrementModuloMinSizeName, on);
}

bool AutoFillPlanningPlayerPref::GetFillRampWithLowerHaul() {
    return Preferences::HasKey(FillRampWithLowerHaulName);
}

void AutoFillPlanningPlayerPref::SetFillRampWithLowerHaul(bool on) {
    SetPresence(FillRampWithLowerHaulName, on);
}

// Time.

std::vector<std::pair<DateTime, DateTime>> GapsBetweenFlights(const std::vector<FlightModel>& flights, DateTime from,
                                                              DateTime to) {
    // Expects flights in order of landing. From 08:00 to 24:00 with flights on the ramp at
    // 10:00-12:00 and 15:00-17:00, the gaps are 08:00-10:00, 12:00-15:00 and 17:00-24:00.
    if (flights.empty()) return {{from, to}};
    std::vector<std::pair<DateTime, DateTime>> gaps;
    // A flight that is already on the ramp at the start leaves no gap ahead of it.
    if (flights.front().LandingTime > from) gaps.emplace_back(from, flights.front().LandingTime);
    // A take-off later than the end makes the last gap run backwards. That is harmless to the
    // fill, whose loop does not start when the time is past the limit.
    for (std::size_t i = 0; i < flights.size(); ++i)
        gaps.emplace_back(flights[i].TakeOffTime, i + 1 < flights.size() ? flights[i + 1].LandingTime : to);
    return gaps;
}

// Rounds down to the start of the current day part and adds one part. If a part lasted six hours,
// 14:30 would give 18:00, and 19:00 would give the next midnight. The result lies after the given
// time, also when that is exactly a part's start, which keeps the fill's loop moving.
DateTime NextDayPartStart(DateTime time) {
    const int hour = time.Hour();
    const int parts = AutoFillPlanningButton::SlotTimeDuration;
    return time.Date().AddHours(parts * (hour / parts) + parts);
}

namespace {

DateTime GameNow() {
    return DateTime::FromUnixSeconds(GameEngine::GetTime());
}

// The stay comes from the aircraft's type. ContractFit and the step to the next free time both use
// it, so the room checked is the room taken.
TimeSpan StayOf(const ContractInfo& contract) {
    return TimeSpan::FromSeconds(contract.GetAircraftModel()->AircraftType()->TotalStayDuration());
}

// The enum's own order ranks the hauls. IsContractAccessible and ContractFit compare haul types
// directly and rely on the same order.
int HaulOrder(HaulType haul) {
    return static_cast<int>(haul);
}

}  // namespace

// The fill.

int AutoFillPlanningButton::SignedCharterContract::FlightLeft() const {
    return Contract->FlightCount() - PlacedFlights;
}

// Without an airport, or without a short-haul type there, _shortHaulConfig stays null, and
// FillPlanning then stops with an error. The holders are kept as plain pointers to the models of
// PlanningBinder, which must outlive their use here.
void AutoFillPlanningButton::OnCreate() {
    const Ref<AirportData> airport = Airport::Current();
    const Ref<CommercialAircraftTypeInfo> shortHaul =
        airport ? airport->GetCommercialAircraftTypeInfo(HaulType::ShortHaul) : Ref<CommercialAircraftTypeInfo>();
    _shortHaulConfig = shortHaul ? shortHaul.Get() : nullptr;
    PlanningModelHolder& models = PlanningBinder::Models();
    _contractModelHolder = &models.Contracts();
    _flightModelHolder = &models.Flights();
    _rampModelHolder = &models.Ramps();
    _flightToRampModelBinder = &PlanningBinder::RampModelBinder();
    BaseButton::OnCreate();
}

// Tells whether the fill may use a contract at all; whether it suits a certain ramp and time is
// left to ContractFit.
bool AutoFillPlanningButton::IsContractAccessible(const ContractInfo& contract) {
    if (!contract.ContractIsRegular() && AutoFillPlanningPlayerPref::GetIgnoreCharter()) return false;
    if (ContractManager::IsHidden(contract)) return false;
    if (!contract.AreServicesAvailable()) return false;
    // Luggage on an aircraft above short haul needs a usable belt loader, so such a contract is
    // left out while there is none.
    if (contract.HasService(ServiceType::Luggage) && contract.GetHaulType() > HaulType::ShortHaul &&
        SimulationEngine::GetAllUsableBeltLoaders().empty())
        return false;
    if (!contract.ArePrerequisitesFilled()) return false;
    if (!LicenseUtils::HasHaulLicence(contract.GetAircraftModel()->AircraftType()->GetHaulType())) return false;
    // A contract that is signed but not yet planned counts as well as an unsigned one; planned,
    // cancelled and completed ones are left out.
    const ContractState state = GetContractState(contract.Id());
    return state == ContractState::Signable || state == ContractState::ReadyToPlan;
}

std::vector<Ptr<ContractInfo>> AutoFillPlanningButton::GetAccessibleContracts() {
    std::vector<Ptr<ContractInfo>> contracts;
    for (const auto& [id, contract] : ContractManager::Instance()->GeneratedContracts)
        if (IsContractAccessible(*contract)) contracts.push_back(contract);
    // The order is a priority, as the search takes the first contract that fits: longer hauls come
    // first, and within a haul charters come before regular contracts. Equal ones keep the order
    // of GeneratedContracts.
    std::ranges::stable_sort(contracts, [](const Ptr<ContractInfo>& a, const Ptr<ContractInfo>& b) {
        if (a->GetHaulType() != b->GetHaulType()) return HaulOrder(a->GetHaulType()) > HaulOrder(b->GetHaulType());
        return !a->ContractIsRegular() && b->ContractIsRegular();
    });
    return contracts;
}

// Collects the usable contracts once, then lets the open ramps draw from that shared list one
// after another. Returns the number of flights placed; on 0 a popup or the log gives the reason.
int AutoFillPlanningButton::FillPlanning() {
    UIManager& ui = *UIManager::Instance();
    _accessible = GetAccessibleContracts();
    if (_accessible.empty()) {
        ui.OpenGenericFeedbackPopup("Nothing to plan. Refresh your Contract shop");
        return 0;
    }
    if (!_shortHaulConfig) {
        Log::Error("The airport has no short-haul aircraft to measure the planning's gaps with");
        return 0;
    }
    const int increment = AutoFillPlanningPlayerPref::GetAutoFillIncrementInMinutes();
    const bool wrap = AutoFillPlanningPlayerPref::GetIncrementModuloMinSize();
    // Both lists are filled during the run and kept in the button, so what an earlier click left
    // behind has to go first.
    _missingDayParts.clear();
    _signedCharters.clear();

    std::vector<Ptr<RampModel>> ramps;
    for (const Ptr<RampModel>& ramp : _rampModelHolder->RampModels())
        if (!ramp->Closed) ramps.push_back(ramp);
    // Smaller ramps choose first. When lower hauls are allowed on bigger ramps, those would
    // otherwise use up contracts that the smaller ramps could take.
    std::ranges::stable_sort(ramps, {}, [](const Ptr<RampModel>& ramp) { return HaulOrder(ramp->Haul); });

    int placed = 0;
    const TimeSpan shortStay = TimeSpan::FromSeconds(_shortHaulConfig->TotalStayDuration());
    for (std::size_t k = 0; k < ramps.size(); ++k) {
        // Staggers the ramps so that their flights don't all land together: with an increment of
        // 10 minutes the first three ramps start 0, 10 and 20 minutes late.
        TimeSpan shift = TimeSpan::FromMinutes(static_cast<double>(increment) * static_cast<double>(k));
        // Keeps the shift below one short-haul stay. With an increment of 20 minutes and a stay of
        // 45, the fourth ramp's 60 minutes become 15.
        if (wrap && shortStay > TimeSpan()) shift = TimeSpan::FromTicks(shift.Ticks() % shortStay.Ticks());
        placed += FillRamp(*ramps[k], shift);
    }
    if (placed > 0) return placed;
    // No part was noted, so no search for a contract came up empty: the gaps were too short or
    // there were none.
    if (_missingDayParts.empty()) {
        ui.OpenGenericFeedbackPopup("No fitting contract was found. Your planning is full.");
        return 0;
    }
    std::vector<std::string> names;
    // A part's index counted from midnight is used directly as a SlotTime, so the enum has to
    // follow the order of the day.
    for (const int part : _missingDayParts) names.emplace_back(ToString(static_cast<SlotTime>(part)));
    ui.OpenGenericFeedbackPopup(fmt::format("No contract was found for the timeslot: {}.\n Refresh your Contract shop.",
                                            fmt::join(names, ", ")));
    return 0;
}

// Fills the next 24 hours in two windows split at midnight, as ContractFit accepts no stay that
// runs into another day. At 10:00 with a shift of 20 minutes they run from 10:20 to midnight and
// from 00:20 to 10:20.
int AutoFillPlanningButton::FillRamp(const RampModel& ramp, TimeSpan shift) {
    const DateTime now = GameNow();
    const DateTime start = now + shift;
    const DateTime endOfDay = now.AddDays(1).Date();
    const DateTime endOfWindow = now.AddDays(1) + shift;

    std::vector<FlightModel> today, tomorrow;
    // A flight that lands before midnight and leaves after it goes into both lists, so it blocks
    // the ramp in both windows.
    for (const FlightModel& flight : _flightModelHolder->FlightsByRamp(ramp.RampUid)) {
        if (flight.TakeOffTime > start && flight.LandingTime < endOfDay) today.push_back(flight);
        if (flight.TakeOffTime > endOfDay && flight.LandingTime < endOfWindow) tomorrow.push_back(flight);
    }
    const auto byLanding = [](const FlightModel& flight) { return flight.LandingTime; };
    // GapsBetweenFlights relies on this order.
    std::ranges::stable_sort(today, {}, byLanding);
    std::ranges::stable_sort(tomorrow, {}, byLanding);
    Log::Info(fmt::format("nextPlannedFlightsOnRampThisDay {}", today.size()));
    Log::Info(fmt::format("nextPlannedFlightsOnRampNextDay {}", tomorrow.size()));

    const std::string uid = ramp.RampUid;
    return FillRampAvoidingFlights(uid, today, start, endOfDay, shift) +
           FillRampAvoidingFlights(uid, tomorrow, endOfDay + shift, endOfWindow, shift);
}

int AutoFillPlanningButton::FillRampAvoidingFlights(const std::string& rampUid, const std::vector<FlightModel>& flights,
                                                    DateTime from, DateTime to, TimeSpan shift) {
    int placed = 0;
    for (const auto& [gapFrom, gapTo] : GapsBetweenFlights(flights, from, to))
        placed += TryPlanFlightInTimeInterval(rampUid, gapFrom, gapTo, shift);
    return placed;
}

// Walks through one gap and places contracts one behind the other, with the offset before, between
// and after them. In a gap from 08:00 to 12:00 with an offset of 10 minutes and stays of 45,
// flights could land at 08:10, 09:05, 10:00 and 10:55; the next time, 11:50, is the limit and ends
// the loop.
int AutoFillPlanningButton::TryPlanFlightInTimeInterval(const std::string& rampUid, DateTime from, DateTime to,
                                                        TimeSpan shift) {
    const TimeSpan offset = TimeSpan::FromMinutes(AutoFillPlanningPlayerPref::GetAutoFillOffsetInMinutes());
    const TimeSpan shortStay = TimeSpan::FromSeconds(_shortHaulConfig->TotalStayDuration());
    DateTime time = from + offset;
    const DateTime limit = to - offset;
    int placed = 0;
    while (time < limit) {
        // A short-haul stay is the yardstick for a search worth making. With less room left, the
        // part isn't reported as missing, since the lack is one of time and not of contracts.
        if (limit - time >= shortStay) {
            if (const Ptr<ContractInfo> contract = TryToFindFittingContract(time, limit - time, rampUid)) {
                time += StayOf(*contract) + offset;
                ++placed;
                continue;
            }
            // Noted once per part across all ramps, for the popup that FillPlanning shows when
            // nothing was placed.
            const int part = time.Hour() / SlotTimeDuration;
            if (std::ranges::find(_missingDayParts, part) == _missingDayParts.end()) _missingDayParts.push_back(part);
        }
        // Contracts are bound to a slot time, so the next try is made in the next day part. The
        // shift is added again, or the ramps would fall back into step there.
        time = NextDayPartStart(time) + shift;
    }
    return placed;
}

Ptr<ContractInfo> AutoFillPlanningButton::TryToFindFittingContract(DateTime time, TimeSpan timeLeft,
                                                                   const std::string& rampUid) {
    // Charters signed in this run come first, so that their remaining flights are used up before
    // another contract is signed.
    for (auto charter = _signedCharters.begin(); charter != _signedCharters.end(); ++charter) {
        if (!ContractFit(*charter->Contract, time, timeLeft, rampUid)) continue;
        Log::Info("Place Already Signed Charter Contract");
        // Keeps the contract alive for the return, since the erase below destroys the entry that
        // holds it. Erasing inside the loop is fine because the method returns right after.
        const Ptr<ContractInfo> contract = charter->Contract;
        AttachContractToRamp(rampUid, *contract, time);
        charter->IncrementPlacedFlight();
        if (charter->FlightLeft() <= 0) _signedCharters.erase(charter);
        return contract;
    }
    for (auto candidate = _accessible.begin(); candidate != _accessible.end(); ++candidate) {
        if (!ContractFit(**candidate, time, timeLeft, rampUid)) continue;
        const Ptr<ContractInfo> contract = *candidate;
        Log::Info("Place Contract");
        const Ptr<PlayerContractRow> row = SignContract(*contract);
        AttachContractToRamp(rampUid, *contract, time);
        if (!contract->ContractIsRegular() && row) {
            // Completed and cancelled flights count as placed. For a charter of 10 flights with 3
            // completed and 1 cancelled, the count starts at 4, becomes 5 with the flight just
            // attached, and leaves 5 for later gaps.
            SignedCharterContract signedCharter{
                .Row = row,
                .Contract = contract,
                .PlacedFlights = row->CompletedFlightsCount + row->CancelledFlightsCount};
            signedCharter.IncrementPlacedFlight();
            if (signedCharter.FlightLeft() > 0) _signedCharters.push_back(std::move(signedCharter));
        }
        // A contract is drawn from this list once. Further flights of a charter come from
        // _signedCharters, while a regular contract is done with.
        _accessible.erase(candidate);
        return contract;
    }
    return nullptr;
}

// The checks run from the ramp's haul through slot time and length to overlaps, and the first one
// that fails refuses the contract.
bool AutoFillPlanningButton::ContractFit(const ContractInfo& contract, DateTime time, TimeSpan timeLeft,
                                         const std::string& rampUid) {
    const Ptr<RampModel> ramp = _rampModelHolder->FindRamp(rampUid);
    if (!ramp) return false;
    const HaulType haul = contract.GetHaulType();
    const bool haulFits =
        AutoFillPlanningPlayerPref::GetFillRampWithLowerHaul() ? ramp->Haul >= haul : ramp->Haul == haul;
    if (!haulFits) return false;
    if (!TimeSlotUtils::IsSlotTimeMatching(time, contract.GetSlotTime())) return false;
    const TimeSpan stay = StayOf(contract);
    // The stay must be shorter than the time left, not equal to it, and must end on the day it
    // began: landing at 23:30 for 45 minutes ends at 00:15 and is refused, as is a stay that ends
    // exactly at midnight.
    if (timeLeft <= stay || (time + stay).Day() != time.Day()) return false;
    return !ramp->IsRegularFlightOverlapping(time, time + stay, _contractModelHolder->ToContractModel(contract));
}

// Pays the bonus, shows the message and broadcasts the signing just when the manager accepts the
// contract. The lookup at the end runs either way, so a contract signed before the fill yields its
// existing row without a second bonus.
Ptr<PlayerContractRow> AutoFillPlanningButton::SignContract(ContractInfo& contract) {
    PlayerContractManager& contracts = PlayerContractManager::Instance();
    if (contracts.AddSignedContract(contract)) {
        const FinancialOperation bonus(FinancialOperationId::ContractSigningBonus, CurrencyType::Dollar,
                                       contract.PaymentAtContractSigning(), FinancialOperationCategory::Default, false);
        MicroMessageUI::Instance()->DisplayMessage(Translations::Translate("UI/MicroMessage/SignedContract"), bonus,
                                                   "SP_Icon_AirlinesContract", false);
        CurrencyManager::Earn(bonus, CurrencyManager::kNoPack);
        PlayerContractManager::LogNewContract(*contract.GetAirline());
        Messenger::Broadcast(MessengerEvents::ContractSignedByPlayer, contract);
    }
    return contracts.SignedContracts().GetValueOrDefault(contract.Id());
}

// The flight is built from the contract's model and moved to land at the given time before it is
// bound to the ramp. An unknown ramp leaves the planning as it is.
void AutoFillPlanningButton::AttachContractToRamp(const std::string& rampUid, const ContractInfo& contract,
                                                  DateTime time) {
    const Ptr<RampModel> ramp = _rampModelHolder->FindRamp(rampUid);
    if (!ramp) return;
    const ContractModel model = _contractModelHolder->ToContractModel(contract);
    const FlightModel flight = _flightModelHolder->GetFromContract(model).LandingAt(time);
    _flightToRampModelBinder->AddOrUpdateFlightToRamp(flight, *ramp, model, {});
}

// The clear.

void ClearPlanningButton::OnCreate() {
    PlanningModelHolder& models = PlanningBinder::Models();
    _contractModelHolder = &models.Contracts();
    _flightModelHolder = &models.Flights();
    _rampModelHolder = &models.Ramps();
    BaseButton::OnCreate();
}

// Works in two steps: takes the later flights off the ramps while gathering their contracts, then
// cancels each gathered contract once, however many flights it had.
int ClearPlanningButton::ClearPlanning() {
    const DateTime now = GameNow();
    _cancelledContractId.clear();
    // The ramps, and below them each ramp's flights, are copied before the loops, since
    // RemoveFlightsFromRamp changes the holder while they are walked through.
    const std::vector<Ptr<RampModel>> ramps = _rampModelHolder->RampModels();
    for (const Ptr<RampModel>& ramp : ramps) {
        const std::vector<FlightModel> flights = _flightModelHolder->FlightsByRamp(ramp->RampUid);
        for (const FlightModel& flight : flights) {
            // Flights that have landed or will land within two hours stay. At 10:00 a landing at
            // 12:00 is kept and one at 12:01 is removed.
            if (flight.LandingTime - TimeSpan::FromHours(2) <= now) continue;
            // A regular contract leaves the ramp as a whole with its first flight.
            const bool gone = flight.IsRegular() && _cancelledContractId.contains(flight.ContractId);
            // Has to follow the check above: inserted earlier, the id would make a regular
            // contract's first flight look already gone, and it would stay on the ramp.
            _cancelledContractId.insert(flight.ContractId);
            if (!gone) _flightModelHolder->RemoveFlightsFromRamp(flight.Id, flight.ContractId, ramp->RampUid);
        }
    }
    int cancelled = 0;
    for (const std::string& id : _cancelledContractId) {
        const Ptr<ContractInfo> contract = _contractModelHolder->RetrieveContractInfoFromContractModel(id);
        // An id whose contract can't be found is passed over and left out of the number reported.
        if (!contract) continue;
        PlayerContractManager::Instance().AddCancelledContract(*contract);
        ++cancelled;
    }
    UIManager::Instance()->OpenGenericFeedbackPopup(cancelled == 0 ? std::string("No contract to cancelled.")
                                                                   : fmt::format("Cancelled {} contracts.", cancelled));
    return cancelled;
}

// The choices' panel.

void AutoFillSettings::OnCreate() {
    using namespace AutoFillPlanningPlayerPref;
    // The stored choices are put in without notifying, so that filling the panel is not taken for
    // input by the player.
    _offsetInputField->SetTextWithoutNotify(std::to_string(GetAutoFillOffsetInMinutes()));
    _incrementInputField->SetTextWithoutNotify(std::to_string(GetAutoFillIncrementInMinutes()));
    _ignoreCharterToggle->SetIsOnWithoutNotify(GetIgnoreCharter());
    _smartToggle->SetIsOnWithoutNotify(GetIncrementModuloMinSize());
    _fillRampWithLowerHaul->SetIsOnWithoutNotify(GetFillRampWithLowerHaul());

    // Ties a field to one of the setters. Each valid change is stored at once, so the panel needs
    // no button to confirm.
    const auto whenMinutes = [this](const Ref<InputField>& field, void (*store)(int)) {
        field->OnValueChangedAsObservable()
            .Subscribe([store](const std::string& text) {
                // Text that is no number, or a negative one, is ignored and the last valid value
                // stays stored. A negative offset would let the fill reach beyond the ends of a
                // gap; zero is allowed.
                if (const std::optional<int> minutes = ParseInt(text); minutes && *minutes >= 0) store(*minutes);
            })
            .AddTo(this);
    };
    whenMinutes(_offsetInputField, &SetAutoFillOffsetInMinutes);
    whenMinutes(_incrementInputField, &SetAutoFillIncrementInMinutes);
    _ignoreCharterToggle->OnValueChangedAsObservable().Subscribe(&SetIgnoreCharter).AddTo(this);
    _smartToggle->OnValueChangedAsObservable().Subscribe(&SetIncrementModuloMinSize).AddTo(this);
    _fillRampWithLowerHaul->OnValueChangedAsObservable().Subscribe(&SetFillRampWithLowerHaul).AddTo(this);
}

// There is nothing to save here, as the choices were stored when they changed.
void AutoFillSettings::OnClose() {
    Destroy(&GetSceneObject());
}

// Each click makes a new panel, whose OnCreate reads the stored choices afresh. It is set active
// explicitly, so the template itself may be kept inactive.
void OpenAutoFillSettingsButton::OnClick() {
    const Ref<AutoFillSettings> settings = Instantiate(_screen, _parent);
    settings->GetSceneObject().SetActive(true);
}

}  // namespace paxhaven
