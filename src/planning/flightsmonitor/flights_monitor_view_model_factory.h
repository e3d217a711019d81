#pragma once

#include <array>

#include "engine/assets/assets.h"
#include "planning/flightsmonitor/flights_monitor_view_models.h"

namespace paxhaven {

class Sprite;

/// Turns the monitor's flight models into the rows, cells and tooltips that it shows. Its sprites are loaded once,
/// on first use, and shared by every row.
namespace FlightsMonitorFlightViewModelFactory {

inline constexpr Color ColorNeutral{1, 1, 1, 1};
inline constexpr Color ColorGood{0.235F, 1, 0.176F, 1};
inline constexpr Color ColorWarning{1, 0.658F, 0, 1};
inline constexpr Color ColorBad{1, 0, 0, 1};

/// In the order success, warning, arrival, parking, departure, passengers deboarding, passengers boarding, luggage,
/// inspection, fuel, catering, cabin cleaning.
using SpriteReferences = std::array<AssetReference<Sprite>, 12>;
void Init(const SpriteReferences& sprites);

Ref<Sprite> ContractStateSuccess();
Ref<Sprite> ContractStateWarning();
Ref<Sprite> IconArrival();
Ref<Sprite> IconParking();
Ref<Sprite> IconDeparture();
Ref<Sprite> IconPaxDeboarding();
Ref<Sprite> IconPaxBoarding();
Ref<Sprite> IconLuggageService();
Ref<Sprite> IconInspectionService();
Ref<Sprite> IconFuelService();
Ref<Sprite> IconCateringService();
Ref<Sprite> IconCabinCleaningService();

Ptr<FlightsMonitorFlightViewModel> GetFlightViewModel(const FlightsMonitorFlightModel& model,
                                                      FlightsMonitorCategory category);
/// `toggle` is what the separator's button does.
Ptr<FlightsMonitorSeparatorViewModel> GetSeparatorViewModel(const FlightsMonitorSeparatorModel& section, int amount,
                                                            Action toggle);

// The cells.
Ptr<FlightInformationStateViewModel> CreatesStartDateStateViewModel(const FlightsMonitorFlightModel& model);
Ptr<FlightInformationStateViewModel> CreatesParkingDateStateViewModel(const FlightsMonitorFlightModel& model);
Ptr<FlightInformationStateViewModel> CreatesEndDateStateViewModel(const FlightsMonitorFlightModel& model);
Ptr<FlightInformationStateViewModel> CreatesPaxDeboardedStateViewModel(const FlightsMonitorFlightModel& model);
Ptr<FlightInformationStateViewModel> CreatesPaxBoardedStateViewModel(const FlightsMonitorFlightModel& model);
Ptr<FlightInformationStateViewModel> CreatesFuelServiceStateViewModel(const FlightsMonitorFlightModel& model);
Ptr<FlightInformationStateViewModel> CreatesCateringServiceStateViewModel(const FlightsMonitorFlightModel& model);
Ptr<FlightInformationStateViewModel> CreatesInspectionServiceStateViewModel(const FlightsMonitorFlightModel& model);
Ptr<FlightInformationStateViewModel> CreatesLuggageServiceStateViewModel(const FlightsMonitorFlightModel& model);
Ptr<FlightInformationStateViewModel> CreatesCabinCleaningServiceStateViewModel(const FlightsMonitorFlightModel& model);

/// Late: the real time is known and at least a minute after the planned one.
bool TimelinessHasIssue(std::int64_t planned, std::optional<std::int64_t> real);
Color GetTimelinessColor(std::int64_t planned, std::optional<std::int64_t> real);
/// "HH:mm" of the UTC clock.
std::string TimestampToTime(std::int64_t seconds);
/// A service that the contract does not ask for shows a dash sprite, one whose aircraft is not here yet "---".
std::string GetServiceText(AircraftStatus state, std::optional<float> percentage);
/// Both log a status that a scored flight cannot have, and show it as very poor.
std::string GetFlightCompletionText(FlightCompletionStatus status);
Color GetFlightCompletionColor(FlightCompletionStatus status);

Ptr<FlightsMonitorFlightDetailsViewModel> GetFlightDetailTooltipViewModel(const FlightsMonitorFlightModel& model);
/// Leaves the monitor for the home view and selects the flight's aircraft, if it is in the scene.
void GoToFlight(const FlightsMonitorFlightModel& model);
/// These two close the tooltip first, and open over the monitor.
void OpenTrackRecordScreen();
void OpenPlanningScreen();

}  // namespace FlightsMonitorFlightViewModelFactory

}  // namespace paxhaven
