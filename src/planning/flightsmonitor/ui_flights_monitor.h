#pragma once

#include "planning/flightsmonitor/flights_monitor_models.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Button;
class FlightsMonitorAdapter;
class FlightsMonitorAirlineFiltersAdapter;
class RedirectionAction;
class Text;

ENUM(FlightsMonitorRedirectionAction, BuilderATC, Planning);

/// The look of one category button.
class UIFlightsMonitorTypeToggle final : public Behaviour {
    REFLECTED(UIFlightsMonitorTypeToggle, Behaviour);

public:
    void SetSelected(bool selected);

private:
    Ref<SceneObject> _selected, _unselected;
};

/// Stands in for the list when there is nothing to show, and says what to do about it. Its callers show and hide it.
class UIFlightsMonitorWarningOverlay final : public Behaviour {
    REFLECTED(UIFlightsMonitorWarningOverlay, Behaviour);

public:
    /// Without a redirection both buttons hide.
    void Init(const LocalizedString& title, const LocalizedString& text,
              std::optional<FlightsMonitorRedirectionAction> redirection = {});

private:
    void OnCreate() override;

    Ref<Text> _title, _text;
    Ref<Button> _redirectionButtonBuilderATC, _redirectionButtonPlanning;
    Ref<RedirectionAction> _redirectionBuilderATC, _redirectionPlanning;
};

/// The commercial flights of one day at the loaded airport, with their times, passengers and services. It needs a
/// control tower; every opening starts on the timeliness columns.
class UIFlightsMonitor final : public UIWindow {
    REFLECTED(UIFlightsMonitor, UIWindow);

public:
    void OnClickToggleTimeliness();
    void OnClickToggleServices();

private:
    void OpenActions() override;
    void CloseActions() override;
    void ShowCategory(FlightsMonitorCategory category);

    Ref<FlightsMonitorAdapter> _flightsAdapter;
    Ref<FlightsMonitorAirlineFiltersAdapter> _airlineFiltersAdapter;
    Ref<UIFlightsMonitorTypeToggle> _toggleTimeliness, _toggleServices;
    Ref<SceneObject> _headerStart, _headerParking, _headerEnd, _headerPaxDebarked, _headerPaxBoarded;
    Ref<SceneObject> _headerServiceFuel, _headerServiceCatering, _headerServiceInspection, _headerServiceLuggage,
        _headerServiceCabinCleaning;
    Ref<UIFlightsMonitorWarningOverlay> _warningOverlay;
};

}  // namespace paxhaven
