#pragma once

#include "simulation/aircraft/aircraft_popup_status.h"
#include "ui/shell/ui_screen.h"

namespace paxhaven {

class Aircraft;
class AircraftPopupTimerStyle;
class Button;
class CommercialEngineAircraft;
class FlightDestination;
class HeaderButton;
class IEngineAircraft;
class Image;
class RectTransform;
class Service;
class Text;
class UIButtonSelector;

/// One step of a turnaround, which it reads from the aircraft in every frame.
class AircraftPopupTimer final : public Behaviour {
    REFLECTED(AircraftPopupTimer, Behaviour);

public:
    void Init(const Ref<AircraftPopupTimerStyle>& style, double max, const Ptr<IEngineAircraft>& aircraft);
    /// The bar of a step whose status is in the neutral white, or a colour too near it to tell, is orange; any other
    /// status gives the bar its own colour.
    static Color FillColourFor(Color status);
    /// How much of its bar is filled. A step with nothing to count, as the bags of a flight that carries none, shows
    /// an empty bar rather than a quotient of nothing.
    static float FillAmountFor(double progress, double max);

private:
    void Update() override;
    std::string GetStatus(const AircraftPopupStatus& status) const;

    Ref<Text> _title, _statusText;
    Ref<Image> _icon, _fillImage;
    Ref<AircraftPopupTimerStyle> _style;
    double _max = 1;
    Weak<IEngineAircraft> _aircraft;
};

class AircraftDestinationView final : public Component {
    REFLECTED(AircraftDestinationView, Component);

public:
    void SetDestination(const std::string& prefix, const FlightDestination& destination);
};

/// Follows one aircraft's visit, and closes when the aircraft has gone.
class AircraftPopup final : public UIPopup {
    REFLECTED(AircraftPopup, UIPopup);

public:
    void SetContent(const Ref<Aircraft>& aircraft);

private:
    void OnStart() override;
    void OpenActions() override;
    void CloseActions() override;
    void ShowTab(std::size_t index);
    void RefreshStatus(const IEngineAircraft& aircraft);
    void GenerateTimers(const Ptr<CommercialEngineAircraft>& airliner);
    void InstantiateTimer(AircraftPopupTimerStyleType type, double max, const Ptr<IEngineAircraft>& aircraft);

    Ref<Text> _contractId, _aircraftName, _aircraftStatus, _arrivalTime, _departureTime;
    Ref<Image> _aircraftImage, _airlineImage;
    Ref<AircraftDestinationView> _from, _to;
    Ref<SceneObject> _timersLayoutGroup;
    Ref<AircraftPopupTimer> _timerTemplate;
    std::vector<Ref<AircraftPopupTimerStyle>> _timerStyles;
    /// Opens the airliner's contract; a private aircraft has none.
    Ref<Button> _goToContractDetailsButton;
    Ref<UIButtonSelector> buttonStyleSelector;
    std::vector<Ref<HeaderButton>> _headerButtons;
    std::vector<Ref<SceneObject>> popupSubCanvases;
    /// What it covers of the view, which the camera keeps the followed aircraft out of.
    Ref<RectTransform> _frame;
    Ref<Aircraft> _aircraft;
    Subscription _statusChanges, _whileOpen;
};

/// A service that an airline's contracts can ask for.
class ServiceIcon final : public Component {
    REFLECTED(ServiceIcon, Component);

public:
    void Init(const Service& service, bool isActive, bool isNew);
    void SetAlpha(float alpha);
    /// What the label that the mouse brings up over the icon says, where the icon has one.
    void SetHint(const std::string& hint);

private:
    Ref<Image> _serviceIcon, _serviceBackground;
    Ref<SceneObject> _serviceNotification;
    /// The label's text: the icon alone neither names the service nor says why it is faint.
    Ref<Text> _serviceHint;
};

}  // namespace paxhaven
