#pragma once

#include "engine/assets/asset.h"
#include "engine/physics/physics.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/reactive/variables/selected_item.h"

namespace paxhaven {

class Airline;
class AirportData;
class Camera;
class HubAirportModel;
class ModelView;
class PlanetCameraRotation;
class PlanetCameraShift;
class PlanetCameraZoom;
class PlanetConfig;
class PlanetControllerConfig;
class PlanetIdleSetter;
class ScreenElement;

/// The airport that the hub shows: its pin is raised, the globe faces it and its card is unfolded. Empty for none.
class SelectedAirport final : public SelectedItem<Ref<AirportData>> {
    REFLECTED(SelectedAirport, SelectedItem);
};

/// The airline by which the hub filters its airports. Empty for all.
using SelectedAirline = SelectedItem<Ref<Airline>>;

class PlanetHubConfig final : public Asset {
    REFLECTED(PlanetHubConfig, Asset);

public:
    float AirportPinZoomFOV() const { return _airportPinZoomFOV; }
    Vector3 AirportPinZoomCameraLocalPosition() const { return _airportPinZoomCameraLocalPosition; }
    float AirportPinZoomLatitudeShift() const { return _airportPinZoomLatitudeShift; }
    float AirportPinZoomLongitudeShift() const { return _airportPinZoomLongitudeShift; }
    /// The longest press on the bare globe that still clears the selection.
    float AirportPinDeselectionTapMaxDuration() const { return _airportPinDeselectionTapMaxDuration; }

private:
    float _airportPinZoomFOV = 8;
    Vector3 _airportPinZoomCameraLocalPosition{0, 0, -113};
    float _airportPinZoomLatitudeShift = 0, _airportPinZoomLongitudeShift = 0;
    float _airportPinDeselectionTapMaxDuration = 0.2F;
};

/// The hub's scene: entering it turns the globe to the airport just left; leaving it loads an airport.
class PlanetHubSceneController final : public BehaviourSingleton<PlanetHubSceneController> {
    REFLECTED(PlanetHubSceneController, BehaviourSingleton);

public:
    /// Covers the screen, leaves the hub and plays that airport; the screen is uncovered once it is ready. Once a
    /// journey has begun, the hub goes nowhere else.
    void NavigateTo(int databaseId);
    void NavigateToLastAirport();
    void SetSelectCurrentAirportOnEnter(bool select) { _selectCurrentAirportOnEnter = select; }
    void SetSelectedAirline(const Ref<Airline>& airline);

private:
    void OnStart() override;
    void OnDisable() override;

    Ref<SelectedAirport> _selectedAirport;
    Ref<SelectedAirline> _selectedAirline;
    bool _selectCurrentAirportOnEnter = true;
    float _airportSelectionAnimationDelay = 1;
    bool _leaving = false;
};

/// One airport's pin on the globe.
class AirportPin final : public Behaviour {
    REFLECTED(AirportPin, Behaviour);

public:
    void Initialize(const Ref<AirportData>& airport) { _airport = airport; }
    const Ref<AirportData>& Airport() const { return _airport; }
    const ReactiveProperty<bool>& Selected() const { return _selected; }
    void SetSelected(bool selected) { _selected.SetValue(selected); }
    double Latitude() const;
    double Longitude() const;

private:
    Ref<AirportData> _airport;
    ReactiveProperty<bool> _selected;
};

/// Plants a pin for each airport that the list shows, standing on the globe at the airport's place.
class AirportPinsSetter final : public Behaviour {
    REFLECTED(AirportPinsSetter, Behaviour);

public:
    void SetAirportModels(const std::vector<Ptr<HubAirportModel>>& models);
    void ClearPins();
    void InstantiatePins(const std::vector<Ptr<HubAirportModel>>& models);
    const std::vector<Ref<AirportPin>>& Pins() const { return _pins; }

private:
    Ref<PlanetConfig> _config;
    Ref<AirportPin> _pinTemplate;
    std::vector<Ref<AirportPin>> _pins;
};

/// What a ray through the globe's scene touches first.
struct AirportsPinsUtility {
    /// The T on the nearest object hit on those layers, or on one of its parents; none when that object has none.
    template <class T>
    static Ref<T> Find(const Ray& ray, LayerMask layers, float maxDistance) {
        const auto hit = Physics::Raycast(ray, maxDistance, layers);
        return hit ? hit->GetSceneObject().GetComponentInParent<T>() : Ref<T>();
    }
};

/// A press on a pin selects its airport; a quick tap on the bare globe clears the selection.
class AirportPinClickDetector final : public Behaviour {
    REFLECTED(AirportPinClickDetector, Behaviour);

public:
    static constexpr float RaycastDistance = 2000;

private:
    void Update() override;

    Ref<PlanetHubConfig> _planetHubConfig;
    Ref<Camera> _camera;
    LayerMask _airportPinLayerMask;
    Ref<SelectedAirport> _selectedAirport;
    float _tapTimer = 0;
};

/// Raises its pin while the pin's airport is the selected one.
class AirportPinSelection final : public Behaviour {
    REFLECTED(AirportPinSelection, Behaviour);

    void OnEnable() override;

    Ref<SelectedAirport> _selectedAirport;
    Ref<AirportPin> _pin;
};

/// Turns and zooms the globe onto the selected airport, and back out when none is selected. It holds the globe there
/// while an airport is selected: its card is being read, and the globe that drifted and spun away on its own after a
/// few seconds of a still pointer took the pins from where the player had seen them, so that a click aimed at one
/// opened another airport or fell on the bare globe and closed the card, and it left the wheel off.
class PlanetHubCameraController final : public Behaviour {
    REFLECTED(PlanetHubCameraController, Behaviour);

public:
    void SetPlanetRotation(float latitude, float longitude);
    void SetPlanetFOVAndCameraPosition(float fieldOfView, bool smoothZoom, Vector3 localPosition, bool smoothShift);
    void SetPlanetFOV(float fieldOfView, bool smooth);
    void SetPlanetCameraPosition(Vector3 localPosition, bool smooth);

private:
    void OnEnable() override;
    void OnSelected(const Ref<AirportData>& airport);

    Ref<PlanetHubConfig> _planetHubConfig;
    Ref<PlanetControllerConfig> _planetControllerConfig;
    Ref<SelectedAirport> _selectedAirport;
    Ref<PlanetCameraRotation> _rotation;
    Ref<PlanetCameraZoom> _zoom;
    Ref<PlanetCameraShift> _shift;
    Ref<PlanetIdleSetter> _idle;
};

/// Keeps the hub's home screen under everything while the hub is up.
class PlanetHubUIController final : public Behaviour {
    REFLECTED(PlanetHubUIController, Behaviour);

    void OnCreate() override;
    void OnStart() override;
    /// Its guard never lets the back key take the screen away, so the hub does so itself when it is unloaded.
    void OnDestroy() override;

    Ref<ScreenElement> _homepageScreenElement;
};

/// Shows that an event runs at the pin's airport.
class AirportPinEventFeedback final : public Behaviour {
    REFLECTED(AirportPinEventFeedback, Behaviour);

public:
    void Initialize(bool eventInProgress);

private:
    void OnCreate() override { _pin = GetComponentInParent<AirportPin>(); }
    void OnStart() override;

    Ref<SceneObject> _feedback;
    Ref<AirportPin> _pin;
};

/// Paints the pin of the airport in play blue, where the others are red: the player sees where they have come from.
class AirportPinHere final : public Behaviour {
    REFLECTED(AirportPinHere, Behaviour);

public:
    static constexpr char HereColor[] = "blue";

private:
    void OnCreate() override { _pin = GetComponent<AirportPin>(); }
    void OnEnable() override;

    Ref<ModelView> _marker;
    Ref<AirportPin> _pin;
};

/// Grows its pin when selected; each enabling plays the pin's growth from half size.
class AnimateOnAirportPinSelectedStateChanged final : public Behaviour {
    REFLECTED(AnimateOnAirportPinSelectedStateChanged, Behaviour);

public:
    void OnSelectedChanged(bool selected);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<SceneObject> _selection;
    Ref<AirportPin> _pin;
    Vector3 _baseScale{1};
};

/// The airport just unlocked, for its reward popup. Empty while the popup is closed.
class HubAirportRewardManager final : public Behaviour {
    REFLECTED(HubAirportRewardManager, Behaviour);

public:
    static ReactiveProperty<Ref<AirportData>>& CurrentModel();
    static void SetModel(const Ref<AirportData>& airport) { CurrentModel().SetValue(airport); }

private:
    void OnDestroy() override { SetModel({}); }
};

}  // namespace paxhaven
