/*
 * Runs the flights monitor window. Opening it checks for a usable control tower, then either
 * starts the flight list and the airline filters or empties both and shows a warning with a button
 * that leads to the remedy. Both paths end on the timeliness category, and the two toggles go
 * through one shared method that keeps the list, the toggles and the column headers in step.
 * Closing stops the refreshing and listening that a successful opening began.
 */
#include "planning/flightsmonitor/ui_flights_monitor.h"

#include "app/config/aircraft/service.h"
#include "app/content/service_manager.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "planning/flightsmonitor/flights_monitor_adapter.h"
#include "planning/flightsmonitor/flights_monitor_airline_filters.h"
#include "ui/feedback/redirections/redirection_action.h"

namespace paxhaven {

REFLECT(UIFlightsMonitorTypeToggle, _selected, _unselected);
REFLECT(UIFlightsMonitorWarningOverlay, _title, _text, _redirectionButtonBuilderATC, _redirectionButtonPlanning,
        _redirectionBuilderATC, _redirectionPlanning);
REFLECT(UIFlightsMonitor, _flightsAdapter, _airlineFiltersAdapter, _toggleTimeliness, _toggleServices, _headerStart,
        _headerParking, _headerEnd, _headerPaxDebarked, _headerPaxBoarded, _headerServiceFuel, _headerServiceCatering,
        _headerServiceInspection, _headerServiceLuggage, _headerServiceCabinCleaning, _warningOverlay,
        METHOD(OnClickToggleTimeliness), METHOD(OnClickToggleServices));

void UIFlightsMonitorTypeToggle::SetSelected(bool selected) {
    _selected->SetActive(selected);
    _unselected->SetActive(!selected);
}

void UIFlightsMonitorWarningOverlay::OnCreate() {
    // Subscribed here and not in Init, which runs again for later warnings: subscribing there
    // would add up, and one click would then run the redirection several times.
    _redirectionButtonBuilderATC->OnClick().Subscribe([this] { _redirectionBuilderATC->Execute(); }).AddTo(this);
    _redirectionButtonPlanning->OnClick().Subscribe([this] { _redirectionPlanning->Execute(); }).AddTo(this);
}

void UIFlightsMonitorWarningOverlay::Init(const LocalizedString& title, const LocalizedString& text,
                                          std::optional<FlightsMonitorRedirectionAction> redirection) {
    _title->SetText(title.ToString());
    _text->SetText(text.ToString());
    // An empty optional compares unequal to every value, so without a redirection both tests are
    // false. With one, a single button shows.
    _redirectionButtonBuilderATC->GetSceneObject().SetActive(redirection ==
                                                             FlightsMonitorRedirectionAction::BuilderATC);
    _redirectionButtonPlanning->GetSceneObject().SetActive(redirection == FlightsMonitorRedirectionAction::Planning);
}

void UIFlightsMonitor::OpenActions() {
    if (HasUsableControlTower()) {
        _warningOverlay->GetSceneObject().SetActive(false);
        _flightsAdapter->ListenToAutoRefresh();
        // The adapter may have no list yet; value_or then gives the filters an empty one to start
        // from.
        _airlineFiltersAdapter->CreateAirlineViewList(
            _flightsAdapter->FlightsViewList().value_or(std::vector<FlightsMonitorFlightModel>()));
        _airlineFiltersAdapter->StartListening();
    } else {
        _warningOverlay->GetSceneObject().SetActive(true);
        _warningOverlay->Init(LocalizedString::FromKey("Menus/FlightsMonitor/WarningOverlay/NoATC/Title"),
                              LocalizedString::FromKey("Menus/FlightsMonitor/WarningOverlay/NoATC/Description"),
                              FlightsMonitorRedirectionAction::BuilderATC);
        // The flights of an earlier opening would take the overlay's place.
        _flightsAdapter->ClearFlights();
        _airlineFiltersAdapter->CreateAirlineViewList({});
        // This branch does not start listening, so the emptied bar is refreshed by hand.
        _airlineFiltersAdapter->Refresh();
    }
    // Runs last in both branches, so the toggles and headers are reset even when the overlay
    // covers the list.
    OnClickToggleTimeliness();
}

void UIFlightsMonitor::CloseActions() {
    // Closing does not look at which branch the opening took, so both calls also run after an
    // opening without a control tower.
    _flightsAdapter->DisableAutorefresh();
    _airlineFiltersAdapter->StopListening();
}

void UIFlightsMonitor::OnClickToggleTimeliness() {
    ShowCategory(FlightsMonitorCategory::Timeliness);
}

void UIFlightsMonitor::OnClickToggleServices() {
    ShowCategory(FlightsMonitorCategory::Services);
}

void UIFlightsMonitor::ShowCategory(FlightsMonitorCategory category) {
    // Whatever is not Timeliness is treated as services below. A third category would need its own
    // toggle and headers here.
    const bool timeliness = category == FlightsMonitorCategory::Timeliness;
    _flightsAdapter->SetCategory(category);
    _toggleTimeliness->SetSelected(timeliness);
    _toggleServices->SetSelected(!timeliness);
    for (const auto& header : {_headerStart, _headerParking, _headerEnd, _headerPaxDebarked, _headerPaxBoarded})
        header->SetActive(timeliness);
    // Dereferenced for both categories, so the service manager has to exist by the time the window
    // opens.
    const ServiceManager& services = *ServiceManager::Instance();
    const std::pair<const Ref<SceneObject>*, ServiceType> serviceHeaders[] = {
        {&_headerServiceFuel, ServiceType::Fuel},
        {&_headerServiceCatering, ServiceType::Catering},
        {&_headerServiceInspection, ServiceType::Inspection},
        {&_headerServiceLuggage, ServiceType::Luggage},
        {&_headerServiceCabinCleaning, ServiceType::CabinCleaning}};
    // A service column needs both conditions. With fuel available and catering not, the services
    // category shows the fuel header and hides the catering one; the timeliness category hides all
    // five.
    for (const auto& [header, service] : serviceHeaders)
        (*header)->SetActive(!timeliness && services.IsAvailable(service));
}

}  // namespace paxhaven
