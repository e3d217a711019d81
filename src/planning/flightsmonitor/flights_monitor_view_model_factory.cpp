/*
 * Turns flight models and list sections into the view models that the monitor draws.
 * GetFlightViewModel builds a row: the category picks the cell functions, these go through
 * TimeCell, PaxCell or ServiceCell, and a late or incomplete value gets the warning colour and
 * mostly a tooltip too. A row is a snapshot of its model, so a change shows only when the row is
 * made again. The state kept here is the sprite table, which Init has to fill before icons are
 * asked for. The details tooltip carries the actions that leave the monitor for the aircraft, the
 * track record or the planning.
 */
#include "planning/flightsmonitor/flights_monitor_view_model_factory.h"

#include <fmt/format.h>

#include "airlines/flights/flight.h"
#include "airlines/liveries/livery.h"
#include "airport/aircraft/aircraft.h"
#include "airport/builder/buildable_placer.h"
#include "airport/camera/scene_object_focuser.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/airline.h"
#include "app/content/service_manager.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "foundation/helpers/time/timestamps.h"
#include "planning/flightsmonitor/flights_monitor_adapter.h"
#include "planning/screen/ui_planning.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "ui/framework/navigation/tooltips/tooltip_manager.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven::FlightsMonitorFlightViewModelFactory {

namespace {

constexpr std::int64_t kSecondsInAMinute = 60;

// The values index both arrays of Sprites, so their order has to match the references handed to
// Init. A new role also needs a larger array there: the last one, kCabinCleaning, is 11 and fills
// the twelfth place.
enum SpriteRole {
    kSuccess,
    kWarning,
    kArrival,
    kParking,
    kDeparture,
    kPaxDeboarding,
    kPaxBoarding,
    kLuggage,
    kInspection,
    kFuel,
    kCatering,
    kCabinCleaning,
};

struct Sprites {
    SpriteReferences references;
    std::array<Ref<Sprite>, 12> loaded;
};

Static<Sprites> sprites;

/// A failed load is tried again at the next request.
Ref<Sprite> SpriteOf(SpriteRole role) {
    // A reference into the table, so that the sprite loaded below is kept for the next call.
    Ref<Sprite>& loaded = sprites->loaded[role];
    // A role whose reference is not set gives an empty sprite, and no load is tried.
    if (!loaded && sprites->references[role].IsSet()) loaded = SpriteLoader::LoadFromSheet(sprites->references[role]);
    return loaded;
}

std::string Localized(const char* key) {
    return LocalizedString::FromKey(key).ToString();
}

// The colour is fixed because these lines are made only for cells that have an issue.
Ptr<FlightsMonitorFlightIssueSubViewModel> SubLine(std::string text) {
    auto line = Make<FlightsMonitorFlightIssueSubViewModel>();
    line->TextContent = std::move(text);
    line->TextColor = ColorWarning;
    return line;
}

// Builds the tooltip of a cell with an issue. The texts are localized here, once, so a change of
// language reaches them only when the cell is made again. FlightsMonitorIssueSubContentApplier
// lays the lines out one to a row.
Ptr<FlightsMonitorFlightIssueViewModel> Issue(const char* titleKey, const char* descriptionKey, Ref<Sprite> icon,
                                              std::vector<Ptr<FlightsMonitorFlightIssueSubViewModel>> lines) {
    auto issue = Make<FlightsMonitorFlightIssueViewModel>();
    issue->Title = Localized(titleKey);
    issue->TextContent = Localized(descriptionKey);
    issue->Sprite = std::move(icon);
    issue->SubContent = Make<const std::vector<Ptr<FlightsMonitorFlightIssueSubViewModel>>>(std::move(lines));
    return issue;
}

Ptr<FlightInformationStateViewModel> Cell(std::string text, bool hasIssue, Ptr<TooltipViewModel> tooltip = {}) {
    auto cell = Make<FlightInformationStateViewModel>();
    cell->TextContent = std::move(text);
    cell->HasWarning = hasIssue;
    // The colour follows from the flag, so that the two can't disagree.
    cell->TextColor = hasIssue ? ColorWarning : ColorNeutral;
    cell->Tooltip = std::move(tooltip);
    return cell;
}

// Holds the role and not the sprite, so that SpriteOf is asked for it only when TimeCell finds an
// issue.
struct TimelinessKeys {
    const char* title;
    const char* description;
    SpriteRole sprite;
};

/// Hours and minutes that go on past a day: a flight a day and an hour late reads "25:00", not "01:00".
std::string DelayToText(std::int64_t seconds) {
    constexpr std::int64_t kSecondsInAnHour = 60 * kSecondsInAMinute;
    // Seconds left over are cut off: 5430 is 1 hour, 30 minutes and 30 seconds, and reads "01:30".
    // TimeCell calls this only for late flights, so the value is not negative.
    return fmt::format("{:02}:{:02}", seconds / kSecondsInAnHour, seconds % kSecondsInAnHour / kSecondsInAMinute);
}

/// A time, and below it the delay when the flight is late.
Ptr<FlightInformationStateViewModel> TimeCell(std::int64_t shown, std::int64_t delay, bool hasIssue,
                                              const TimelinessKeys& keys) {
    // The delay is not read on this path, so callers may pass a negative one for an event that
    // came early.
    if (!hasIssue) return Cell(TimestampToTime(shown), false);
    const std::string time = TimestampToTime(shown), late = DelayToText(delay);
    // A landing planned for 10:00 that came at 10:25 reads "10:25" with "+00:25" in small type
    // below; the tooltip has the lines "10:25" and "+ 00:25".
    return Cell(fmt::format("{}\n<size=25>+{}", time, late), true,
                Issue(keys.title, keys.description, SpriteOf(keys.sprite), {SubLine(time), SubLine("+ " + late)}));
}

Ref<CommercialAircraftTypeInfo> TypeOf(const FlightsMonitorFlightModel& model) {
    // Without an aircraft model the type is empty, and callers have to check it before they ask
    // for durations.
    return model.AircraftModel ? model.AircraftModel->GetAircraftType() : Ref<CommercialAircraftTypeInfo>();
}

Ptr<FlightInformationStateViewModel> PaxCell(int count, const FlightsMonitorFlightModel& model, bool withTooltip) {
    const std::string text = fmt::format("{}/{}", count, model.PaxTotal);
    // A low count is normal while the aircraft is here, so it becomes an issue only after the
    // flight has gone: "150/180" is neutral during boarding and a warning afterwards. A flight
    // with no passengers, "0/0", has no issue.
    const bool hasIssue = model.InAirportState == AircraftStatus::Gone && count < model.PaxTotal;
    // A caller that wants no tooltip still gets the warning colour.
    if (!hasIssue || !withTooltip) return Cell(text, hasIssue);
    return Cell(text, true,
                Issue("Menus/FlightsMonitor/Tooltips/PaxBoarded/Title",
                      "Menus/FlightsMonitor/Tooltips/PaxBoarded/Description", SpriteOf(kPaxBoarding), {SubLine(text)}));
}

struct ServiceKeys {
    const char* title;
    const char* description;
    SpriteRole sprite;
};

Ptr<FlightInformationStateViewModel> ServiceCell(const FlightsMonitorFlightModel& model,
                                                 std::optional<float> percentage, const ServiceKeys& keys) {
    const std::string text = GetServiceText(model.InAirportState, percentage);
    // An empty share means that the service was not asked for and can't fall short. A share of 0.8
    // reads "80%" in the neutral colour until the aircraft has gone, and then turns into a
    // warning.
    const bool hasIssue = percentage && model.InAirportState == AircraftStatus::Gone && *percentage < 1;
    if (!hasIssue) return Cell(text, false);
    return Cell(text, true, Issue(keys.title, keys.description, SpriteOf(keys.sprite), {SubLine(text)}));
}

std::string StateText(AircraftStatus state) {
    return AircraftStatusExtensions::StatusToStringForFlightMonitor(state);
}

}  // namespace

void Init(const SpriteReferences& references) {
    sprites->references = references;
    // Drops the sprites loaded from earlier references; otherwise SpriteOf would go on returning
    // them.
    sprites->loaded = {};
}

// This getter and those below go through SpriteOf, so the first call for a role may load its
// sprite.
Ref<Sprite> ContractStateSuccess() {
    return SpriteOf(kSuccess);
}
Ref<Sprite> ContractStateWarning() {
    return SpriteOf(kWarning);
}
Ref<Sprite> IconArrival() {
    return SpriteOf(kArrival);
}
Ref<Sprite> IconParking() {
    return SpriteOf(kParking);
}
Ref<Sprite> IconDeparture() {
    return SpriteOf(kDeparture);
}
Ref<Sprite> IconPaxDeboarding() {
    return SpriteOf(kPaxDeboarding);
}
Ref<Sprite> IconPaxBoarding() {
    return SpriteOf(kPaxBoarding);
}
Ref<Sprite> IconLuggageService() {
    return SpriteOf(kLuggage);
}
Ref<Sprite> IconInspectionService() {
    return SpriteOf(kInspection);
}
Ref<Sprite> IconFuelService() {
    return SpriteOf(kFuel);
}
Ref<Sprite> IconCateringService() {
    return SpriteOf(kCatering);
}
Ref<Sprite> IconCabinCleaningService() {
    return SpriteOf(kCabinCleaning);
}

Ptr<FlightsMonitorFlightViewModel> GetFlightViewModel(const FlightsMonitorFlightModel& model,
                                                      FlightsMonitorCategory category) {
    std::vector<Ptr<FlightInformationStateViewModel>> cells;
    if (category == FlightsMonitorCategory::Timeliness) {
        // These cells are made for every flight, with planned values where the real ones are not
        // there yet, so a row in this category has five.
        cells = {CreatesStartDateStateViewModel(model), CreatesParkingDateStateViewModel(model),
                 CreatesEndDateStateViewModel(model), CreatesPaxDeboardedStateViewModel(model),
                 CreatesPaxBoardedStateViewModel(model)};
    } else {
        const ServiceManager& services = *ServiceManager::Instance();
        // A service that is not available gets no cell at all, and the later ones move up: with
        // luggage but no inspection, fuel is the second cell and not the third. A service that is
        // available but not in the contract keeps its cell, which GetServiceText marks.
        if (services.IsAvailable(ServiceType::Luggage)) cells.push_back(CreatesLuggageServiceStateViewModel(model));
        if (services.IsAvailable(ServiceType::Inspection))
            cells.push_back(CreatesInspectionServiceStateViewModel(model));
        if (services.IsAvailable(ServiceType::Fuel)) cells.push_back(CreatesFuelServiceStateViewModel(model));
        if (services.IsAvailable(ServiceType::Catering)) cells.push_back(CreatesCateringServiceStateViewModel(model));
        if (services.IsAvailable(ServiceType::CabinCleaning))
            cells.push_back(CreatesCabinCleaningServiceStateViewModel(model));
    }

    auto row = Make<FlightsMonitorFlightViewModel>();
    row->FlightInformationStates = Make<const std::vector<Ptr<FlightInformationStateViewModel>>>(std::move(cells));
    row->Tooltip = GetFlightDetailTooltipViewModel(model);
    row->FlightId = model.FlightId;
    // An airline or livery that is not known leaves its icon empty, and the rest of the row is
    // still filled.
    row->AirlineIcon = model.Airline ? model.Airline->GetLogoSmall() : Ref<Sprite>();
    row->AircraftIcon = model.AircraftLivery ? model.AircraftLivery->Sprite2D() : Ref<Sprite>();
    row->ContractId = model.ContractShortId;
    row->ContractStateColor = ColorNeutral;
    // Both tests are needed: a live flight also carries a completion status, Incomplete, which has
    // no text or colour of its own. A flight that has gone without a status falls to the last
    // branch and shows the text of its state.
    if (model.InAirportState == AircraftStatus::Gone && model.CompletionStatus) {
        const FlightCompletionStatus status = *model.CompletionStatus;
        row->ContractStateIcon =
            status == FlightCompletionStatus::Perfect ? ContractStateSuccess() : ContractStateWarning();
        row->ContractStateIconVisible = true;
        row->ContractStateText = GetFlightCompletionText(status);
        row->ContractStateColor = GetFlightCompletionColor(status);
    } else if (model.InAirportState == AircraftStatus::None) {
        // No aircraft exists yet, so there is no state to name. The service cells show the same
        // dashes for such a flight.
        row->ContractStateText = "---";
    } else {
        row->ContractStateText = StateText(model.InAirportState);
    }
    // Two digits at least: ramp 7 reads "A07" and ramp 120 reads "A120". A ramp that was not found
    // has the number 0 and reads "A00".
    row->RampIndexText = fmt::format("A{:02}", model.RampID);
    return row;
}

Ptr<FlightsMonitorSeparatorViewModel> GetSeparatorViewModel(const FlightsMonitorSeparatorModel& section, int amount,
                                                            Action toggle) {
    using enum FlightsMonitorSeparatorModel::SeparatorType;
    auto separator = Make<FlightsMonitorSeparatorViewModel>();
    // Made from the type alone, so the Id stays the same while the amount and the folding change.
    separator->Id = ToString(section.Type);
    separator->SeparatorText =
        Localized(section.Type == PastFlights      ? "Menus/PopupInfos/Aircraft/Status/Completed"
                  : section.Type == CurrentFlights ? "Menus/PopupInfos/Aircraft/Status/Performing"
                                                   : "Menus/PopupInfos/Aircraft/Status/Pending");
    separator->SeparatorAmountText = fmt::format("({})", amount);
    // A copy of the state at this moment: after the action has folded or unfolded the section, a
    // new view model is needed to show it.
    separator->Folded = section.Folded;
    separator->ButtonAction = std::move(toggle);
    return separator;
}

Ptr<FlightInformationStateViewModel> CreatesStartDateStateViewModel(const FlightsMonitorFlightModel& model) {
    // The time shown is never before the planned one, so the delay is 0 or more. With a plan of
    // 10:00, a landing at 09:50 shows "10:00", and one at 10:05 shows "10:05" with a delay of five
    // minutes.
    const std::int64_t planned = model.StartTimestampPlanned, shown = model.StartTimestampToShow();
    return TimeCell(shown, shown - planned, TimelinessHasIssue(planned, shown),
                    {"Menus/FlightsMonitor/Tooltips/StartDate/Title",
                     "Menus/FlightsMonitor/Tooltips/StartDate/Description", kArrival});
}

Ptr<FlightInformationStateViewModel> CreatesParkingDateStateViewModel(const FlightsMonitorFlightModel& model) {
    const auto type = TypeOf(model);
    // The plan knows only the landing, so the parking time is derived from it: a landing at 10:00
    // with 2 minutes to land and 5 to taxi gives 10:07. Without a type it falls back to the
    // landing time itself.
    const std::int64_t planned =
        model.StartTimestampPlanned + (type ? type->LandingDuration() + type->TaxiwayInDuration() : 0);
    // 0 stands for a flight that has not parked. Taken as a time, it would show as the real one,
    // so the planned time is shown instead, without an issue.
    const bool parked = model.ParkingTimestamp != 0;
    const std::int64_t shown = parked ? model.ParkingTimestamp : planned;
    return TimeCell(shown, shown - planned, parked && TimelinessHasIssue(planned, shown),
                    {"Menus/FlightsMonitor/Tooltips/ParkingDuration/Title",
                     "Menus/FlightsMonitor/Tooltips/ParkingDuration/Description", kParking});
}

Ptr<FlightInformationStateViewModel> CreatesEndDateStateViewModel(const FlightsMonitorFlightModel& model) {
    const auto type = TypeOf(model);
    // The whole stay is counted from the planned landing, so a late landing that is not made up on
    // the ground shows as a late departure too. A landing at 10:00 with a stay of 90 minutes gives
    // 11:30.
    const std::int64_t planned = model.StartTimestampPlanned + (type ? type->TotalStayDuration() : 0);
    const std::int64_t shown = model.EndTimestampReal.value_or(planned);
    // The test gets the optional itself and not the time shown, so a flight without an end time
    // has no issue.
    return TimeCell(shown, shown - planned, TimelinessHasIssue(planned, model.EndTimestampReal),
                    {"Menus/FlightsMonitor/Tooltips/EndDate/Title", "Menus/FlightsMonitor/Tooltips/EndDate/Description",
                     kDeparture});
}

Ptr<FlightInformationStateViewModel> CreatesPaxDeboardedStateViewModel(const FlightsMonitorFlightModel& model) {
    // No tooltip here: the texts and the icon in PaxCell are those of boarding.
    return PaxCell(model.PaxArrivedCount, model, false);
}

Ptr<FlightInformationStateViewModel> CreatesPaxBoardedStateViewModel(const FlightsMonitorFlightModel& model) {
    return PaxCell(model.PaxBoardedCount, model, true);
}

// The five service cells share the rules of ServiceCell and differ only in what they pass. The
// share, the two keys and the sprite role have to belong to the same service, and nothing checks
// that they do.
Ptr<FlightInformationStateViewModel> CreatesFuelServiceStateViewModel(const FlightsMonitorFlightModel& model) {
    return ServiceCell(model, model.PercentageFuel,
                       {"Menus/FlightsMonitor/Tooltips/ServiceFuel/Title",
                        "Menus/FlightsMonitor/Tooltips/ServiceFuel/Description", kFuel});
}

Ptr<FlightInformationStateViewModel> CreatesCateringServiceStateViewModel(const FlightsMonitorFlightModel& model) {
    return ServiceCell(model, model.PercentageCatering,
                       {"Menus/FlightsMonitor/Tooltips/ServiceCatering/Title",
                        "Menus/FlightsMonitor/Tooltips/ServiceCatering/Description", kCatering});
}

Ptr<FlightInformationStateViewModel> CreatesInspectionServiceStateViewModel(const FlightsMonitorFlightModel& model) {
    return ServiceCell(model, model.PercentageInspection,
                       {"Menus/FlightsMonitor/Tooltips/ServiceInspection/Title",
                        "Menus/FlightsMonitor/Tooltips/ServiceInspection/Description", kInspection});
}

Ptr<FlightInformationStateViewModel> CreatesLuggageServiceStateViewModel(const FlightsMonitorFlightModel& model) {
    return ServiceCell(model, model.PercentageLuggage,
                       {"Menus/FlightsMonitor/Tooltips/ServiceLuggage/Title",
                        "Menus/FlightsMonitor/Tooltips/ServiceLuggage/Description", kLuggage});
}

Ptr<FlightInformationStateViewModel> CreatesCabinCleaningServiceStateViewModel(const FlightsMonitorFlightModel& model) {
    return ServiceCell(model, model.PercentageCabinCleaning,
                       {"Menus/FlightsMonitor/Tooltips/ServiceCabinCleaning/Title",
                        "Menus/FlightsMonitor/Tooltips/ServiceCabinCleaning/Description", kCabinCleaning});
}

// An empty real time is no issue, and neither is an early one, whose difference is negative. The
// limit is inclusive: 59 seconds late is still on time, 60 is late. TimeCell relies on this, so
// the delay it prints is at least "00:01".
bool TimelinessHasIssue(std::int64_t planned, std::optional<std::int64_t> real) {
    // The cells tell the time to the minute: a delay of a few seconds would read "+00:00" in the late colour on a
    // flight that left on the minute it was planned for.
    return real && *real - planned >= kSecondsInAMinute;
}

// Uses the same limit and the same two colours as the time cells, so that a time coloured by this
// agrees with them.
Color GetTimelinessColor(std::int64_t planned, std::optional<std::int64_t> real) {
    return TimelinessHasIssue(planned, real) ? ColorWarning : ColorNeutral;
}

// Gives the time of day and drops the date, so a departure after midnight reads as a smaller time
// than its landing. A length of time has to go through DelayToText, as it would start again at
// 00:00 here after a day.
std::string TimestampToTime(std::int64_t seconds) {
    const DateTime time = Utils::ToDateTime(seconds);
    return fmt::format("{:02}:{:02}", time.Hour(), time.Minute());
}

std::string GetServiceText(AircraftStatus state, std::optional<float> percentage) {
    // Tested before the state, so a service outside the contract is marked as such even before the
    // aircraft exists.
    if (!percentage) return "<sprite=58>";
    if (state == AircraftStatus::None) return "---";
    // Rounded to a whole percent: a share of 0.756 reads "76%".
    return fmt::format("{}%", RoundToInt(*percentage * 100.0F));
}

std::string GetFlightCompletionText(FlightCompletionStatus status) {
    switch (status) {
        case FlightCompletionStatus::Cancelled:
        case FlightCompletionStatus::CancelledAndBreak: return Localized("Menus/FlightsMonitor/State/Cancelled");
        case FlightCompletionStatus::Perfect: return Localized("ContractStatus/Perfect");
        case FlightCompletionStatus::Good: return Localized("ContractStatus/Good");
        case FlightCompletionStatus::Warning: return Localized("ContractStatus/Poor");
        // A flight that broke its contract is an outcome like any other, the worst one.
        case FlightCompletionStatus::Danger:
        case FlightCompletionStatus::Break: return Localized("ContractStatus/VeryPoor");
        // Incomplete would end up here, but GetFlightViewModel asks only for flights that have
        // gone. The error is logged and the worst text returned, so that the row still has
        // something to show. A new status needs a case here and in GetFlightCompletionColor.
        default:
            Log::Error("Unexpected flight completion in FlightsMonitor: " + ToString(status));
            return Localized("ContractStatus/VeryPoor");
    }
}

Color GetFlightCompletionColor(FlightCompletionStatus status) {
    switch (status) {
        case FlightCompletionStatus::Perfect:
        case FlightCompletionStatus::Good: return ColorGood;
        case FlightCompletionStatus::Warning: return ColorWarning;
        // Broken and cancelled flights differ in text but share one colour.
        case FlightCompletionStatus::Danger:
        case FlightCompletionStatus::Break:
        case FlightCompletionStatus::Cancelled:
        case FlightCompletionStatus::CancelledAndBreak: return ColorBad;
        default: Log::Error("Unexpected flight completion in FlightsMonitor: " + ToString(status)); return ColorBad;
    }
}

Ptr<FlightsMonitorFlightDetailsViewModel> GetFlightDetailTooltipViewModel(const FlightsMonitorFlightModel& model) {
    auto details = Make<FlightsMonitorFlightDetailsViewModel>();
    details->AirlineIcon = model.Airline ? model.Airline->GetLogoTransparent() : Ref<Sprite>();
    details->AircraftIcon = model.AircraftLivery ? model.AircraftLivery->Sprite3D() : Ref<Sprite>();
    // Without a model, the name and the haul icon are left as the new view model has them.
    if (model.AircraftModel) {
        details->AircraftModelName = model.AircraftModel->Name();
        details->HaulTypeIcon = HaulTypeExtensions::GetRampIcon(model.AircraftModel->GetHaulType());
    }
    details->ContractId = model.ContractShortId;
    details->Color = model.Airline ? model.Airline->GetColor() : ColorNeutral;
    using enum AircraftStatus;
    // True only in the states between the approach and the departure. Before and after them the
    // aircraft is not at the airport to be looked at.
    details->ShowEyeIcon =
        model.InAirportState != None && model.InAirportState != Approaching && model.InAirportState != Gone;
    // The action takes a copy of the model, because the tooltip outlives the reference passed in.
    // The aircraft is looked up only at the press, so it may have gone by then.
    details->GoFlightAction = [model] { GoToFlight(model); };
    details->GoTrackRecordAction = [] { OpenTrackRecordScreen(); };
    details->GoPlanningAction = [] { OpenPlanningScreen(); };
    return details;
}

void GoToFlight(const FlightsMonitorFlightModel& model) {
    const Ref<Aircraft> aircraft = FindAircraftOfFlight(model.FlightId);
    // Leaves before anything is closed, so after a failed search the player is still in the
    // monitor with the tooltip open.
    if (!aircraft) return Log::Error("Flights Monitor: Flight not found for redirection!");
    TooltipManager::Instance().CloseActive();
    UIManager::Instance()->QuitScreenToHomepage();
    // The old selection has to go before the aircraft is selected; the other way round, this would
    // clear the new one as well.
    BuildablePlacer::Instance()->UnselectAll();
    aircraft->Select();
    // An aircraft without a focusable part is still selected, but it gets no focus and no
    // selection mesh.
    if (const auto focusable = aircraft->GetComponentInChildren<FocusableSceneObject>()) {
        SceneObjectFocuser::SetObjectSelected(focusable);
        focusable->ShowSelectionMesh(true);
    }
}

void OpenTrackRecordScreen() {
    // The press comes from the details tooltip, which is closed before the screen changes under
    // it. OpenPlanningScreen keeps the same order.
    TooltipManager::Instance().CloseActive();
    UIManager::Instance()->OpenTrackRecordScreen(false);
}

void OpenPlanningScreen() {
    TooltipManager::Instance().CloseActive();
    UIManager::Instance()->Get<UIPlanning>()->Display(false);
}

}  // namespace paxhaven::FlightsMonitorFlightViewModelFactory
