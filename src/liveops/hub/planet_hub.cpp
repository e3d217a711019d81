/*
 * Runs the globe on which the player picks an airport and from which they travel to it. A single
 * shared selection ties the parts together: the scene's start and the clicks on pins write it,
 * while the pins' highlight and the camera subscribe to it and react. Pins are made from a list of
 * airport models, and each has to be given its airport before it is activated, because its
 * components read that airport once they are enabled. Leaving is one journey that covers the
 * screen, unloads the hub and then loads an airport, or returns to the one still loaded.
 */
#include "liveops/hub/planet_hub.h"

#include "app/config/airlines/flight_destination.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/game_master.h"
#include "app/startup/scene_transition.h"
#include "app/startup/scene_utils.h"
#include "engine/animation/transform_tweens.h"
#include "engine/art/model_view.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "foundation/helpers/input/inputs.h"
#include "liveops/hub/globe/planet_geometry.h"
#include "liveops/hub/globe/planet_view.h"
#include "liveops/hub/hub_airport_model.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

REFLECT(SelectedAirport);
REFLECT(PlanetHubConfig, _airportPinZoomFOV, _airportPinZoomCameraLocalPosition, _airportPinZoomLatitudeShift,
        _airportPinZoomLongitudeShift, _airportPinDeselectionTapMaxDuration);
REFLECT(PlanetHubSceneController, _selectedAirport, _selectedAirline, _selectCurrentAirportOnEnter,
        _airportSelectionAnimationDelay);
REFLECT(AirportPin, OPTIONAL(_airport));
REFLECT(AirportPinsSetter, _config, _pinTemplate);
REFLECT(AirportPinClickDetector, _planetHubConfig, _camera, _airportPinLayerMask, _selectedAirport);
// The pin may be left unset, since OnEnable then takes the one on its own object.
REFLECT(AirportPinSelection, _selectedAirport, OPTIONAL(_pin));
REFLECT(PlanetHubCameraController, _planetHubConfig, _planetControllerConfig, _selectedAirport, _rotation, _zoom,
        _shift, OPTIONAL(_idle));
REFLECT(PlanetHubUIController, _homepageScreenElement);
REFLECT(AirportPinEventFeedback, _feedback);
REFLECT(AirportPinHere, _marker);
REFLECT(AnimateOnAirportPinSelectedStateChanged, _selection);
REFLECT(HubAirportRewardManager);

namespace {

// Without a transition it answers at once instead of staying silent, so that what waits on it,
// such as the way out of the hub, still runs.
Observable<Unit> PlayTransition(float start, float end) {
    const Ref<SceneTransition> transition = SceneTransition::Instance();
    return transition ? transition->Play(start, end) : Observable<Unit>::Return();
}

Static<ReactiveProperty<Ref<AirportData>>> rewardModel;

}  // namespace

// The scene.

void PlanetHubSceneController::OnStart() {
    // Read once, here, so SetSelectCurrentAirportOnEnter has an effect only before the scene
    // starts.
    if (!_selectCurrentAirportOnEnter) return;
    // An airport that the player chose in the meantime, by its pin or its card, stays chosen.
    Timer(TimeSpan::FromSeconds(_airportSelectionAnimationDelay))
        .Subscribe([this] {
            if (!_selectedAirport->Value()) _selectedAirport->SetSelection(Airport::Current());
        })
        .AddToOnDisable(this);
}

void PlanetHubSceneController::OnDisable() {
    _selectedAirport->ClearSelection();
    _selectedAirline->ClearSelection();
}

void PlanetHubSceneController::SetSelectedAirline(const Ref<Airline>& airline) {
    _selectedAirline->SetSelection(airline);
}

void PlanetHubSceneController::NavigateToLastAirport() {
    NavigateTo(GameMaster::Instance()->GetLastPlayedAirport()->DatabaseId());
}

// An unknown id is turned down before the flag is touched, so a later call with a valid one still
// goes through. The flag is not lowered again once a journey has begun.
void PlanetHubSceneController::NavigateTo(int databaseId) {
    const Ref<AirportData> target = GameData::GetAirport(databaseId);
    // A second press while the screen is being covered would start a second journey.
    if (!target || std::exchange(_leaving, true)) return;
    const Ref<GameMaster> master = GameMaster::Instance();
    SceneTransition::SetHeading("Loading/Step/LoadingAirport");
    // Lowered before anything waits on it: readiness left over from the airport played before
    // would otherwise answer for this journey and lift the curtain too early.
    GameInitializationStatus::GameReady().SetValue(false);
    GameInitializationStatus::ObserveGameReady()
        .Subscribe([] { static_cast<void>(PlayTransition(SceneTransition::kCovered, 1)); })
        .AddTo(master.Get());
    // Holds the master and the target by value and not the hub, since its steps go on after the
    // hub has been unloaded.
    const auto leave = [master, target] {
        // Read once the screen is covered. With A loaded and A chosen, only the hub is unloaded;
        // with A loaded and B chosen, the hub goes, then A, then B is loaded; with none loaded,
        // the hub goes and B is loaded.
        const Ref<AirportData> loaded = Airport::Loaded();
        if (loaded == target) {
            // Nothing is loaded then, so nothing else would say that the airport is ready again and lift the curtain.
            return master->UnloadPlanetHub([target] {
                VelkorSceneUtils::SetActiveScene(target->SceneName());
                GameInitializationStatus::GameReady().SetValue(true);
            });
        }
        // Another airport still in play is left first, so that only one is ever loaded.
        const Action load = [master, target] { master->LoadAirport(target); };
        master->UnloadPlanetHub([master, loaded, load] { loaded ? master->UnloadAirport(load, false) : load(); });
    };
    // The game master outlives this scene, which the way out unloads.
    PlayTransition(0, SceneTransition::kCovered).Subscribe(leave).AddTo(master.Get());
}

// Pins.

double AirportPin::Latitude() const {
    return _airport->Location()->Coordinates().Latitude();
}

double AirportPin::Longitude() const {
    return _airport->Location()->Coordinates().Longitude();
}

// Rebuilds the whole set instead of comparing it with the old one, so a pin taken from Pins()
// earlier must not be used after this.
void AirportPinsSetter::SetAirportModels(const std::vector<Ptr<HubAirportModel>>& models) {
    ClearPins();
    InstantiatePins(models);
}

void AirportPinsSetter::ClearPins() {
    for (const Ref<AirportPin>& pin : _pins) {
        // A pin may have been destroyed by other means already. The whole object goes, not just
        // its pin component.
        if (pin) Destroy(&pin->GetSceneObject());
    }
    _pins.clear();
}

// Adds to the pins already there; called twice without ClearPins in between, it plants an
// airport's pin twice.
void AirportPinsSetter::InstantiatePins(const std::vector<Ptr<HubAirportModel>>& models) {
    for (const Ptr<HubAirportModel>& model : models) {
        const Ref<AirportData>& airport = model->Airport();
        const Ref<AirportPin> pin = Instantiate(_pinTemplate, GetSceneObject());
        const WorldCoordinates place = airport->Location()->Coordinates();
        const Vector3 position =
            PlanetGeometryUtils::ToCartesian(place.Latitude(), place.Longitude(), 1, _config->MeshRadius());
        Transform& transform = pin->GetTransform();
        transform.SetPosition(position);
        // The position serves as the up direction too, which relies on the globe's centre being at
        // the origin. Its cross product with the pin's right lies along the ground, so the pin
        // stands upright: at (0, 5, 0) with right (1, 0, 0) it is (0, 0, 5), and the pin looks
        // along z with y as up.
        const Vector3 right = transform.Rotation() * kRight;
        transform.LookAt(position + glm::cross(right, position), position);
        // Comes before the activation: AirportPinHere compares the airport only when it is
        // enabled, so a pin activated without one would miss its colour.
        pin->Initialize(airport);
        pin->GetSceneObject().SetName(airport->Id());
        pin->GetSceneObject().SetActive(true);
        _pins.push_back(pin);
    }
}

void AirportPinClickDetector::Update() {
    if (Inputs::CursorPressed() && !Inputs::IsPointerOverUiElement()) {
        const Ray ray = _camera->ScreenPointToRay(Inputs::CursorPosition());
        if (const Ref<AirportPin> pin =
                AirportsPinsUtility::Find<AirportPin>(ray, _airportPinLayerMask, RaycastDistance)) {
            _selectedAirport->SetSelection(pin->Airport());
        } else {
            // Starts the count that tells a tap from a drag. With the default of 0.2, a release
            // after 0.1 seconds clears the selection, while one after 0.5 seconds keeps it, so the
            // globe can be turned with a card open.
            _tapTimer = _planetHubConfig->AirportPinDeselectionTapMaxDuration();
        }
    }
    // A release over the interface is passed over, so letting go on the card does not close it.
    if (!Inputs::IsPointerOverUiElement() && _selectedAirport->Value() && Inputs::CursorReleased()) {
        if (_tapTimer > 0) {
            _selectedAirport->ClearSelection();
        } else {
            _tapTimer = 0;
        }
    }
    // The last step may end below zero, say 0.01 - 0.016 = -0.006, which counts as run out just as
    // zero does.
    if (_tapTimer > 0) _tapTimer -= Time::DeltaTime();
}

void AirportPinHere::OnEnable() {
    const Ref<AirportData> current = Airport::Current();
    if (_pin && current && _pin->Airport() == current) _marker->SetParameters({{"color", HereColor}});
}

void AirportPinSelection::OnEnable() {
    if (!_pin) _pin = GetComponent<AirportPin>();
    // The check for an empty selection matters: an empty one would equal the airport of a pin that
    // has none yet, and raise it.
    _selectedAirport->GetObservable()
        .Subscribe(
            [this](const Ref<AirportData>& airport) { _pin->SetSelected(airport && airport == _pin->Airport()); })
        .AddToOnDisable(this);
}

void AirportPinEventFeedback::Initialize(bool eventInProgress) {
    _feedback->SetActive(eventInProgress);
}

// Waits for the start rather than the creation, since the pin gets its airport only after it has
// been instantiated. The state is read once and not watched.
void AirportPinEventFeedback::OnStart() {
    if (_pin && _pin->Airport()) Initialize(_pin->Airport()->EventInProgress());
}

void AnimateOnAirportPinSelectedStateChanged::OnCreate() {
    _pin = GetComponentInParent<AirportPin>();
    // Taken before any tween touches it. Both the halving and the tweens multiply this value, so
    // reading it again at each enabling could let the pin's size drift.
    _baseScale = GetTransform().LocalScale();
}

void AnimateOnAirportPinSelectedStateChanged::OnEnable() {
    if (!_pin) return;
    OnSelectedChanged(false);
    GetTransform().SetLocalScale(_baseScale * 0.5F);
    _pin->Selected().SkipFirst().Subscribe([this](bool selected) { OnSelectedChanged(selected); }).AddToOnDisable(this);
}

void AnimateOnAirportPinSelectedStateChanged::OnSelectedChanged(bool selected) {
    _selection->SetActive(selected);
    // From a base scale of 1 a selected pin settles at 1.3. OutBack overshoots before it settles,
    // so the pin is briefly larger than that.
    TweenScale(GetSceneObject(), selected ? _baseScale * 1.3F : _baseScale, 0.4F).SetEase(Ease::OutBack);
}

// The camera.

void PlanetHubCameraController::OnEnable() {
    // The value held on enabling is skipped, as an empty one would count as a deselection and send
    // the camera to its default zoom while the hub opens.
    _selectedAirport->GetObservable()
        .SkipFirst()
        .Subscribe([this](const Ref<AirportData>& airport) { OnSelected(airport); })
        .AddToOnDisable(this);
}

void PlanetHubCameraController::OnSelected(const Ref<AirportData>& airport) {
    if (_idle) _idle->SetHeld(static_cast<bool>(airport));
    if (airport) {
        const WorldCoordinates place = airport->Location()->Coordinates();
        // The shifts are added to the airport's own place: latitude 48 with a shift of -5 turns
        // the globe to 43.
        SetPlanetRotation(static_cast<float>(place.Latitude()) + _planetHubConfig->AirportPinZoomLatitudeShift(),
                          static_cast<float>(place.Longitude()) + _planetHubConfig->AirportPinZoomLongitudeShift());
        // Only the branch without an airport turns the player's zoom on again, so the two have to
        // stay paired.
        _planetControllerConfig->PlayerZoomEnabled().SetValue(false);
        SetPlanetFOVAndCameraPosition(_planetHubConfig->AirportPinZoomFOV(), true,
                                      _planetHubConfig->AirportPinZoomCameraLocalPosition(), true);
        return;
    }
    // Returns to the default zoom, not to the one the player had before selecting.
    SetPlanetFOVAndCameraPosition(_planetControllerConfig->DefaultZoom(), true, _shift->InitialLocalPosition(), true);
    _planetControllerConfig->PlayerZoomEnabled().SetValue(true);
}

void PlanetHubCameraController::SetPlanetRotation(float latitude, float longitude) {
    _rotation->GoToRotationWithEarthCoordinates(latitude, longitude);
}

void PlanetHubCameraController::SetPlanetFOVAndCameraPosition(float fieldOfView, bool smoothZoom, Vector3 localPosition,
                                                              bool smoothShift) {
    SetPlanetFOV(fieldOfView, smoothZoom);
    SetPlanetCameraPosition(localPosition, smoothShift);
}

void PlanetHubCameraController::SetPlanetFOV(float fieldOfView, bool smooth) {
    _zoom->SetZoom(fieldOfView, smooth);
}

void PlanetHubCameraController::SetPlanetCameraPosition(Vector3 localPosition, bool smooth) {
    _shift->SetCameraLocalPosition(localPosition, smooth);
}

void PlanetHubUIController::OnCreate() {
    _homepageScreenElement->Close();
}

void PlanetHubUIController::OnStart() {
    // The back key, once nothing lies over the globe, does what the home's way back does. The screen itself stays,
    // since the journey unloads the hub.
    _homepageScreenElement->Open(ScreenLayer::Background, [] {
        // Looked up at the press rather than captured, since the hub may be gone by then.
        if (const Ref<PlanetHubSceneController> hub = PlanetHubSceneController::Instance())
            hub->NavigateToLastAirport();
        return false;
    });
}

void PlanetHubUIController::OnDestroy() {
    _homepageScreenElement->Close();
}

ReactiveProperty<Ref<AirportData>>& HubAirportRewardManager::CurrentModel() {
    return *rewardModel;
}

}  // namespace paxhaven
