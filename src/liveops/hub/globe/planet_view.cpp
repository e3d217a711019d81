/*
 * Lets a player turn, pinch and tap a globe, moves the view on its own for scripted turns, zooms
 * and shifts, and sets sun and clouds from the UTC clock. InputsProcessor turns touches and the
 * wheel into reactive values, which the rotation, the zoom and the raycaster subscribe to.
 * Scripted moves note their start and a remaining duration, then advance in Update along a curve.
 * After a spell without input the idle manager deactivates rotation and zoom and drives the same
 * transform and field of view itself, until input comes back.
 */
#include "liveops/hub/globe/planet_view.h"

#include <cmath>
#include <stdexcept>

#include "datastores/images/image_loader.h"
#include "datastores/images/image_storage.h"
#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/event_system.h"
#include "foundation/logging/logs.h"
#include "liveops/hub/globe/planet_constants.h"
#include "liveops/hub/globe/planet_geometry.h"
#include "platform/remote/content_bucket.h"
#include "platform/service_settings.h"

namespace paxhaven {

REFLECT(PlanetConfig, _meshRadius, _earthDiameter, _referenceFOV);
REFLECT(PlanetControllerConfig, _playerRotationEnabled, _rotationSpeed, _rotationMode, _autoRotationTime,
        _autoRotationSpeed, _autoRotationSpeedCurve, _rotationYDamping, _rotationXStabilisationFactor,
        _playerZoomEnabled, _zoomMode, _zoomSpeed, _autoZoomSpeed, _autoZoomTime, _autoZoomSpeedCurve, _defaultZoom,
        _minZoom, _maxZoom, _minPlayerZoom, _maxPlayerZoom, _autoCameraShiftSpeed, _autoCameraShiftSpeedCurve,
        _minYAngle, _maxYAngle);
REFLECT(PlanetIdleConfig, _idleAfterDelay, _idleYSpeed, _idleXSpeedToCenterMultiplier);
REFLECT(InputsProcessor, _allowInteractionOverUI, _wheelPinch);
REFLECT(PlanetCameraRotation, _controllerConfig);
REFLECT(PlanetCameraZoom, _config, _controllerConfig);
REFLECT(PlanetCameraShift, _controllerConfig);
REFLECT(PlanetIdleSetter, _config);
REFLECT(PlanetIdleManager, _planetIdleSetter, _planetCameraRotation, _planetCameraZoom, _controllerConfig, _idleConfig);
// The raycaster may be left unset, so PlanetInputEnabler::Enable tests it for null; the processor
// is used without a test.
REFLECT(PlanetInputEnabler, _inputsProcessor, OPTIONAL(_planetClickRaycaster));
REFLECT(SunRefreshRateConfig, _refreshRateInSeconds);
REFLECT(PlanetSunRotator, _sunRefreshRate);
REFLECT(PlanetDailyCloudsFromURLImageView, _defaultTexture, _cloudsMaterial);
REGISTER_TYPE("PlanetCoordinateTapReactiveEvent", PlanetCoordinateTapReactiveEvent);
REFLECT(PlanetClickRaycaster, _coordinateTapReactiveEvent, _camera, _raycastMaxDistance);

namespace {

// A dot of 0.999999 means about 0.16 degrees between the rotations, so this test is met before the
// one against AngleEpsilon, 0.1 degrees.
constexpr float kTurnDone = 0.999999F;
const Quaternion kIdentity{1, 0, 0, 0};

/// Degrees between two rotations, and whether they are as good as equal.
std::pair<float, bool> AngleBetween(Quaternion a, Quaternion b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // lift the dot just above 1, where acos would give NaN, hence the min below.
    const float dot = std::abs(glm::dot(a, b));
    const float angle = 2 * std::acos(std::min(dot, 1.0F)) * kRadToDeg;
    return {angle, dot > kTurnDone || angle < PlanetMaths::AngleEpsilon};
}

Vector3 EulerIn360(const Transform& transform) {
    const Vector3 euler = transform.LocalEulerAngles();
    return {Repeat(euler.x, 360), Repeat(euler.y, 360), Repeat(euler.z, 360)};
}

}  // namespace

// Distance and speed share a unit, here degrees of rotation or of field of view: 90 degrees at a
// speed of 30 take 3 seconds. In Time mode the distance does not matter.
float PlanetControllerConfig::Duration(AnimationMode mode, float distance, float speed, float time) {
    switch (mode) {
        case AnimationMode::Speed: return distance / speed;
        case AnimationMode::Time: return time;
    }
    throw std::out_of_range("AnimationMode");
}

// Inputs.

bool InputsProcessor::IsOverUi() const {
    // While a finger is down the test follows that finger's id; the mouse pointer counts only
    // without touches.
    return Input::TouchCount() > 0 ? EventSystem::IsPointerOverUi(Input::GetTouch(0).fingerId)
                                   : EventSystem::IsMouseOverUi();
}

// Handles the tap, then the pinch, then the drag. The returns further down belong to the drag
// alone, so tap and pinch have to come before them.
void InputsProcessor::Update() {
    const int count = Input::TouchCount();
    const Touch* first = count > 0 ? &Input::GetTouch(0) : nullptr;

    // A touch that begins off the UI arms the timer with TimeTap; a lift before it has run down is
    // a tap. A longer press, or one begun over the UI, finds it at 0 and reports nothing.
    _singleTapTimer = std::max(_singleTapTimer - Time::DeltaTime(), 0.0F);
    if (first && first->phase == TouchPhase::Began && (_allowInteractionOverUI || !IsOverUi())) {
        _singleTapTimer = TimeTap;
    } else if (first && first->IsLifted() && _singleTapTimer > 0) {
        _tapAction.SetValue(first->position);
        _singleTapTimer = 0;
    }

    // The wheel pinches: each notch is one step, so it is let go on the next frame.
    const float wheel = Input::Wheel().y;
    if (wheel != 0 && (_allowInteractionOverUI || !EventSystem::IsMouseOverUi())) {
        // The sign is turned round because PlanetCameraZoom adds the pinch to the field of view: a
        // positive wheel narrows it when the speeds are positive.
        _deltaPinchMagnitude.SetValue(-wheel * _wheelPinch);
    } else if (count < 2) {
        // With two fingers down the value is left alone here, as the drag part below sets it from
        // their distance.
        _deltaPinchMagnitude.SetValue(0);
    }

    // Comes before the start of a drag, so that a finger on its way up cannot begin one. Clearing
    // the flag lets the next touch be judged afresh.
    if (first && first->IsLifted()) {
        EndDrag();
        _dragStartedOverUi = false;
        return;
    }
    // A touch that began over the UI stays shut out until it is lifted, even if it slides onto the
    // globe.
    if (!_allowInteractionOverUI && _dragStartedOverUi) return;
    if (first && !_drag.Value()) {
        _dragStartedOverUi = IsOverUi();
        if (_allowInteractionOverUI || !_dragStartedOverUi) {
            _drag.SetValue(true);
            _lastPosition = {};
        }
    }
    if (!_drag.Value()) return;
    if (count == 2) {
        const Touch& a = Input::GetTouch(0);
        const Touch& b = Input::GetTouch(1);
        // Each position less its delta is where the finger was before this move. Fingers that were
        // 120 apart and are now 100 give a pinch of 20, which widens the field of view.
        const float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
        _deltaPinchMagnitude.SetValue(before - glm::length(a.position - b.position));
        // Two fingers slide by the mean of their moves, so fingers moving equally in opposite
        // directions pinch without turning the globe.
        _deltaSlide.SetValue(-(a.deltaPosition + b.deltaPosition) / 2.0F);
    } else {
        _deltaSlide.SetValue(first ? -first->deltaPosition : Vector2());
    }
}

void InputsProcessor::EndDrag() {
    if (!_drag.Value()) return;
    _drag.SetValue(false);
    _lastPosition = {};
    _deltaSlide.SetValue({});
}

void InputsProcessor::OnDisable() {
    // PlanetCameraRotation coasts only while no drag is on, so a drag must not stay open when the
    // processor is switched off in the middle of it.
    EndDrag();
}

// Rotation.

void PlanetCameraRotation::OnCreate() {
    _inputsProcessor = GetComponentInParent<InputsProcessor>();
    _camera = GetComponentInChildren<Camera>();
    const Vector3 euler = EulerIn360(GetTransform());
    SetRotation(euler.x, euler.y);
    // Taken after SetRotation has clamped the pitch, so the way back in Reset aims at a pitch
    // within the limits.
    _defaultRotation = {_rotationX, _rotationY, 0};
}

void PlanetCameraRotation::OnEnable() {
    if (!_isActive) SetActive(true);
    // Switching the player's rotation on or off in the config attaches or drops the slide
    // subscription through Refresh.
    _enabledFlag = _controllerConfig->PlayerRotationEnabled().Subscribe([this](bool) { Refresh(); });
}

void PlanetCameraRotation::OnDisable() {
    _enabledFlag = {};
}

void PlanetCameraRotation::OnDestroy() {
    Reset();
}

void PlanetCameraRotation::SetActive(bool active) {
    _isActive = active;
    // Deactivating does more than cut off the slides: Reset also begins a turn back to the default
    // rotation.
    if (!active) Reset();
    Refresh();
}

void PlanetCameraRotation::Refresh() {
    if (!_isActive || !_controllerConfig->PlayerRotationEnabled().Value() || !_inputsProcessor) {
        _deltaSlideDisposable = {};
        return;
    }
    // Refresh is reached from several places; a second subscription would apply each slide twice.
    if (_deltaSlideDisposable.IsActive()) return;
    _deltaSlideDisposable = _inputsProcessor->DeltaSlideProperty().SkipFirst().Subscribe([this](Vector2 slide) {
        // Slides are ignored during a scripted turn, which sets the whole rotation itself.
        if (!IsTurning()) OnSlide(slide);
    });
}

// Sets up a turn home for TurnStep to carry out: the target, the present rotation as its start,
// and a duration. _isBeingRotated goes to false, unlike in GoToRotationWithEarthCoordinates, which
// raises it.
void PlanetCameraRotation::Reset() {
    _deltaSlideDisposable = {};
    _rotationDamping = 0;
    _targetRotation = FromEuler(_defaultRotation);
    _turning = true;
    _initialRotation = GetTransform().LocalRotation();
    _targetLatitude = _defaultRotation.x;
    _targetLongitude = _defaultRotation.y;
    // With no timed turn before, the way back takes the time of one.
    if (_totalRotationDuration <= 0) {
        _totalRotationDuration = _remainingRotationDuration = _controllerConfig->AutoRotationTime();
    } else {
        _remainingRotationDuration = _totalRotationDuration;
    }
    _isBeingRotated.SetValue(false);
}

void PlanetCameraRotation::SetRotation(float x, float y) {
    // The clamped pitch is stored, so pushing on against a limit piles up no excess and the first
    // slide back moves the globe at once. Yaw has no limit and may run past a full turn.
    _rotationX = SingleExtensions::ClampAngle(x, _controllerConfig->MinYAngle(), _controllerConfig->MaxYAngle());
    _rotationY = y;
    GetTransform().SetLocalEulerAngles({_rotationX, _rotationY, 0});
}

void PlanetCameraRotation::OnSlide(Vector2 slide) {
    _isBeingRotated.SetValue(true);
    _rotationDamping = 0;
    // Scaling by the field of view makes a slide turn the globe less when zoomed in: at 30 degrees
    // it turns half as far as at 60.
    const float k = _controllerConfig->RotationSpeed() * (_camera ? _camera->FieldOfView() : 1);
    // Kept as degrees per slide; InertiaStep goes on from the last value after the finger is
    // lifted.
    _rotationVelocity = {slide.y * k, slide.x * k};
    _rotationX += slide.y * k;
    _rotationY -= slide.x * k;
    SetRotation(_rotationX, _rotationY);
}

void PlanetCameraRotation::Update() {
    const bool dragging = _inputsProcessor && _inputsProcessor->DragProperty().Value();
    // The squared length is compared, so coasting stops once the speed falls to about 0.32.
    if (!dragging && !IsTurning() && glm::dot(_rotationVelocity, _rotationVelocity) > 0.1F) {
        _isBeingRotated.SetValue(true);
        InertiaStep();
    } else if (IsTurning()) {
        TurnStep();
    } else if (Input::TouchCount() == 0) {
        _isBeingRotated.SetValue(false);
    }
}

void PlanetCameraRotation::InertiaStep() {
    // The damping itself grows, so the globe slows ever harder. At a rate of 2 and frames of 0.1 s
    // the yaw factors are 0.8, 0.6 and 0.4, taking a velocity of 10 to 8, 4.8 and 1.92.
    _rotationDamping += Time::DeltaTime() * _controllerConfig->RotationYDamping();
    const float speed = glm::length(_rotationVelocity);
    // The pitch is damped in proportion to the speed as well, read before either component
    // shrinks.
    _rotationVelocity.x *= 1 - Clamp01(_rotationDamping * _controllerConfig->RotationXStabilisationFactor() * speed);
    _rotationVelocity.y *= 1 - Clamp01(_rotationDamping);
    _rotationX += _rotationVelocity.x;
    _rotationY -= _rotationVelocity.y;
    SetRotation(_rotationX, _rotationY);
}

void PlanetCameraRotation::GoToRotationWithEarthCoordinates(float latitude, float longitude) {
    _isBeingRotated.SetValue(true);
    _rotationDamping = 0;
    // Without this, what is left of an earlier slide would carry the globe past the place once the
    // turn is over.
    _rotationVelocity = {};
    _targetLatitude = latitude;
    _targetLongitude = ConvertLongitude(longitude);
    _targetRotation = FromEuler({latitude, _targetLongitude, 0});
    _initialRotation = GetTransform().LocalRotation();
    const auto [angle, done] = AngleBetween(_initialRotation, _targetRotation);
    // Already there within the tolerance, so no turn is started. The longitude goes in
    // unconverted, because the called method converts it itself.
    if (done) return SetRotationWithEarthCoordinates(latitude, longitude);
    _turning = true;
    const float duration =
        PlanetControllerConfig::Duration(_controllerConfig->RotationMode(), angle,
                                         _controllerConfig->AutoRotationSpeed(), _controllerConfig->AutoRotationTime());
    _remainingRotationDuration = _totalRotationDuration = duration;
}

void PlanetCameraRotation::SetRotationWithEarthCoordinates(float latitude, float longitude) {
    // Gives up a turn under way, so that it does not pull the globe off the place set here.
    _targetRotation = kIdentity;
    _turning = false;
    SetRotation(latitude, ConvertLongitude(longitude));
}

void PlanetCameraRotation::TurnStep() {
    _remainingRotationDuration = std::max(_remainingRotationDuration - Time::DeltaTime(), 0.0F);
    // Rises from 0 to 1: with 0.5 s left of 2 it is 0.75. A duration of 0 counts as finished,
    // which avoids dividing by it.
    const float progress = _totalRotationDuration > 0 ? 1 - _remainingRotationDuration / _totalRotationDuration : 1;
    GetTransform().SetLocalRotation(
        Slerp(_initialRotation, _targetRotation, _controllerConfig->AutoRotationSpeedCurve().Evaluate(progress)));
    // The turn ends by nearness to the target, not by the clock, so the speed curve has to reach 1
    // at progress 1.
    if (!AngleBetween(GetTransform().LocalRotation(), _targetRotation).second) return;
    GetTransform().SetLocalRotation(_targetRotation);
    // The turn moved only the transform. Pitch and yaw must catch up, or the next slide would
    // start from where they stood before it.
    _rotationX = _targetLatitude;
    _rotationY = _targetLongitude;
    _targetRotation = kIdentity;
    _turning = false;
}

// Zoom.

void PlanetCameraZoom::OnCreate() {
    _camera = GetComponent<Camera>();
    _inputsProcessor = GetComponentInParent<InputsProcessor>();
    // FOV reads the camera, so _camera has to be set before this.
    _initialZoom = FOV();
}

void PlanetCameraZoom::OnEnable() {
    if (!_isActive) SetActive(true);
}

void PlanetCameraZoom::OnStart() {
    // OnEnable may already have begun easing into the player's range; that is dropped so the
    // default zoom holds. The subscription comes last, so that its Refresh starts from the
    // default.
    StopSmoothZoom();
    ApplyZoom(_controllerConfig->DefaultZoom(), false);
    _enabledFlag = _controllerConfig->PlayerZoomEnabled().Subscribe([this](bool) { Refresh(); });
}

float PlanetCameraZoom::FOV() const {
    return _camera->FieldOfView();
}

void PlanetCameraZoom::SetActive(bool active) {
    _isActive = active;
    Refresh();
}

void PlanetCameraZoom::Refresh() {
    if (!_isActive || !_controllerConfig->PlayerZoomEnabled().Value() || !_inputsProcessor) {
        _deltaPinchMagnitudeDisposable = {};
        return;
    }
    if (!_deltaPinchMagnitudeDisposable.IsActive()) {
        _deltaPinchMagnitudeDisposable =
            _inputsProcessor->DeltaPinchMagnitudeProperty().SkipFirst().Subscribe([this](float pinch) {
                // A zero is only the pinch being let go; acting on it would break off a smooth
                // zoom.
                if (pinch == 0) return;
                StopSmoothZoom();
                ApplyZoom(FOV() + _controllerConfig->ZoomSpeed() * pinch, true);
            });
    }
    // Giving the zoom back eases the view into the player's range.
    if (_targetZoom <= 0) {
        if (FOV() > _controllerConfig->MaxPlayerZoom()) StartSmoothZoom(_controllerConfig->MaxPlayerZoom());
        if (FOV() < _controllerConfig->MinPlayerZoom()) StartSmoothZoom(_controllerConfig->MinPlayerZoom());
    } else if (_targetZoom >= _controllerConfig->MinPlayerZoom() && _targetZoom <= _controllerConfig->MaxPlayerZoom()) {
        // A zoom under way to a target in the player's range starts again from the present field
        // of view with a new duration; one aimed outside the range is left to run.
        StartSmoothZoom(
            std::clamp(_targetZoom, _controllerConfig->MinPlayerZoom(), _controllerConfig->MaxPlayerZoom()));
    }
}

void PlanetCameraZoom::ApplyZoom(float fieldOfView, bool player) {
    // Pinches are held to the player's limits; scripted and idle zooms use the other pair, so they
    // can show what a pinch may not reach.
    const float min = player ? _controllerConfig->MinPlayerZoom() : _controllerConfig->MinZoom();
    const float max = player ? _controllerConfig->MaxPlayerZoom() : _controllerConfig->MaxZoom();
    _camera->SetFieldOfView(std::clamp(fieldOfView, min, max));
}

void PlanetCameraZoom::SetZoom(float fieldOfView, bool smooth) {
    if (smooth) return StartSmoothZoom(fieldOfView);
    // A smooth zoom still running would overwrite this value in the next Update.
    StopSmoothZoom();
    ApplyZoom(fieldOfView, false);
}

void PlanetCameraZoom::StopSmoothZoom() {
    _isZooming = false;
    _remainingZoomDuration = 0;
    _targetZoom = -1;
}

void PlanetCameraZoom::StartSmoothZoom(float target) {
    _initialZoom = FOV();
    _targetZoom = target;
    _remainingZoomDuration = _totalZoomDuration =
        PlanetControllerConfig::Duration(_controllerConfig->ZoomMode(), std::abs(target - FOV()),
                                         _controllerConfig->AutoZoomSpeed(), _controllerConfig->AutoZoomTime());
    _isZooming = true;
}

void PlanetCameraZoom::Update() {
    if (!_isZooming) return;
    // A duration of 0, as in Speed mode when the view is already at the target, is settled here
    // before it can be divided by.
    if (Approximately(FOV(), _targetZoom) || _totalZoomDuration <= 0) {
        if (_totalZoomDuration <= 0) ApplyZoom(_targetZoom, false);
        return StopSmoothZoom();
    }
    _remainingZoomDuration -= Time::DeltaTime();
    const float t =
        Clamp01(_controllerConfig->AutoZoomSpeedCurve().Evaluate(1 - _remainingZoomDuration / _totalZoomDuration));
    // Measured from the start, not from the last frame, so no error adds up: from 60 to 40 at t =
    // 0.25 gives 55.
    ApplyZoom(_initialZoom + (_targetZoom - _initialZoom) * t, false);
}

float PlanetCameraZoom::GetCurrentShownWidthKilometersFunctionOfFOV() const {
    // Taken as linear: at the reference field of view the whole diameter shows, at half of it half
    // the diameter.
    return _config->EarthDiameter() * FOV() / _config->ReferenceFOV();
}

// Shift.

void PlanetCameraShift::OnCreate() {
    _initialLocalPosition = GetTransform().LocalPosition();
}

void PlanetCameraShift::SetCameraLocalPosition(Vector3 position, bool smooth) {
    if (!smooth) {
        // Ends a shift under way, which would otherwise move the camera on from this position.
        _isShifting = false;
        GetTransform().SetLocalPosition(position);
        return;
    }
    _localPositionBeforeShift = GetTransform().LocalPosition();
    _targetLocalPosition = position;
    // The distance sets the time, so 3 units at a speed of 1.5 take 2 seconds; the curve only
    // shapes the pace within it.
    _remainingShiftDuration = _totalShiftDuration =
        glm::length(position - _localPositionBeforeShift) / _controllerConfig->AutoCameraShiftSpeed();
    _isShifting = true;
}

void PlanetCameraShift::Update() {
    if (!_isShifting) return;
    const Vector3 left = _targetLocalPosition - GetTransform().LocalPosition();
    // The squared distance is compared, so the shift is done within 0.00001 units. A shift to the
    // present place has a duration of 0 and ends here, before the division.
    if (glm::dot(left, left) < 1e-10F || _totalShiftDuration <= 0) {
        GetTransform().SetLocalPosition(_targetLocalPosition);
        _isShifting = false;
        _remainingShiftDuration = 0;
        return;
    }
    _remainingShiftDuration -= Time::DeltaTime();
    const float t = Clamp01(
        _controllerConfig->AutoCameraShiftSpeedCurve().Evaluate(1 - _remainingShiftDuration / _totalShiftDuration));
    GetTransform().SetLocalPosition(_localPositionBeforeShift + (_targetLocalPosition - _localPositionBeforeShift) * t);
}

// Idle.

void PlanetIdleSetter::OnCreate() {
    // The delay counts from creation, so the globe does not start out idle.
    _lastIdleTime = Time::Now();
}

void PlanetIdleSetter::Update() {
    // With a mouse, a player who turns the wheel or moves the pointer over the globe or the list of airports is at it
    // as much as one who holds a finger down: the globe does not drift away under a list being read.
    if (_held || Input::AnyHeld() || Input::Wheel().y != 0 || Input::MouseDelta() != Vector2())
        _lastIdleTime = Time::Now();
    const bool inactive = _config->IdleAfterDelay() < Time::Now() - _lastIdleTime;
    // Written only on a change, so that the idle manager reacts to the switch and not on every
    // frame.
    if (inactive != _inactive.Value()) _inactive.SetValue(inactive);
}

void PlanetIdleManager::OnEnable() {
    _planetIdleSetter->Inactive()
        .DelayFrame(0, FramePhase::EndOfFrame)
        .Subscribe([this](bool idle) {
            _idle = idle;
            // Starting from 0 lets the drift build up gently each time the player goes idle.
            _currentMultiplier = 0;
            _planetCameraRotation->SetActive(!idle);
            _planetCameraZoom->SetActive(!idle);
        })
        .AddToOnDisable(this);
}

void PlanetIdleManager::Update() {
    if (!_idle) return;
    const float dt = Time::DeltaTime();
    // Closes part of the gap each frame: towards 2 with frames of 0.1 s it goes 0.2, 0.38, 0.542.
    _currentMultiplier += (_idleConfig->IdleXSpeedToCenterMultiplier() - _currentMultiplier) * Clamp01(dt);
    const Vector3 euler = EulerIn360(_planetCameraRotation->GetTransform());
    // Angles were brought into 0 to 360, so a pitch of -10 reads as 350. With a maximum of 80 it
    // lies above 280 and becomes -10 again, which lets it ease to 0 the short way.
    const float x = euler.x > FullAngle - _controllerConfig->MaxYAngle() ? euler.x - FullAngle : euler.x;
    const float step = Clamp01(dt * _currentMultiplier);
    _planetCameraRotation->SetRotation(x + (0 - x) * step, euler.y + _idleConfig->IdleYSpeed() * step);
    // Idling sets the field of view itself on the next lines, so a smooth zoom must not work
    // against it.
    _planetCameraZoom->StopSmoothZoom();
    const float fov = _planetCameraZoom->FOV();
    _planetCameraZoom->ApplyZoom(fov + (_controllerConfig->DefaultZoom() - fov) * Clamp01(dt), false);
}

void PlanetInputEnabler::Enable(bool enabled) {
    if (_planetClickRaycaster) _planetClickRaycaster->SetEnabled(enabled);
    _inputsProcessor->SetEnabled(enabled);
}

// Sun and taps.

void PlanetSunRotator::OnEnable() {
    // The interval first fires after a full period; until then the sun would stand at its old
    // angle.
    Refresh();
    Interval(TimeSpan::FromSeconds(_sunRefreshRate->RefreshRateInSeconds()))
        .Subscribe([this] { Refresh(); })
        .AddToOnDisable(this);
}

void PlanetSunRotator::Refresh() {
    // Set from the clock and not added up, so a late or missed tick leaves no error: 06:00 UTC is
    // 90 degrees.
    GetTransform().SetLocalEulerAngles({0, PlanetMaths::GetSunAngleInDegreesFromTime(WallClock::UtcNow()), 0});
}

std::string PlanetDailyCloudsFromURLImageView::ImageUrl(const DateTime& day) {
    // Month and day are padded to two digits, so March is 03.
    const std::string date = fmt::format("{:04}-{:02}-{:02}", day.Year(), day.Month(), day.Day());
    const std::string url =
        ReplaceAll(ReplaceAll(ServiceSettings::Get().CloudCoverImageUrl, DateKey, date), SizeKey, MD);
    // A leading slash marks a path within the content bucket; anything else is used as a full
    // address.
    return url.starts_with('/') ? IContentBucket::Instance().UrlOf(url) : url;
}

void PlanetDailyCloudsFromURLImageView::OnStart() {
    Logs::Planet.Warning().Write(
        "Experimental PlanetDailyCloudsFromURLImageView in use. Carefully review this before including it in a build");
    const std::string url = ImageUrl(WallClock::UtcNow());
    _downloaded = Assets::Create<Texture>("DailyClouds");
    _download = ApplyInto(ImageStorage::Instance().LoadImageInfo(url), _downloaded)
                    .Subscribe(
                        [this](bool decoded) {
                            // The material changes only once the picture has decoded, so a failed
                            // download leaves its texture as it was.
                            if (decoded) _cloudsMaterial->Values().SetTexture(CloudTexture, _downloaded);
                        },
                        [url](const Error& error) {
                            Logs::Planet.Error().Write("Clouds image download failed: {}{}", MessageOf(error), url);
                        });
}

void PlanetDailyCloudsFromURLImageView::OnDestroy() {
    // The order matters: the download is stopped so it can no longer fill the texture, then the
    // material lets go of it, and only then is it destroyed.
    _download.Dispose();
    _cloudsMaterial->Values().SetTexture(CloudTexture, _defaultTexture);
    // Each visit of the hub fetches the day's picture anew: the last one must not outlive it.
    if (_downloaded) DestroyImmediate(_downloaded);
}

void PlanetClickRaycaster::OnCreate() {
    _inputsProcessor = GetComponent<InputsProcessor>();
}

void PlanetClickRaycaster::OnEnable() {
    if (!_inputsProcessor) return;
    _inputsProcessor->TapActionProperty()
        .SkipFirst()
        .Subscribe([this](Vector2 at) { PerformRaycast(at); })
        .AddToOnDisable(this);
}

void PlanetClickRaycaster::PerformRaycast(Vector2 screenPosition) {
    _raycastHit = Physics::Raycast(_camera->ScreenPointToRay(screenPosition), _raycastMaxDistance,
                                   LayerMaskConstants::PlanetLayerMask());
    // The nearest hit alone is looked at, so another collider on the planet's layer in front of
    // the receiver swallows the tap.
    if (!_raycastHit || _raycastHit->Tag() != TagsConstants::PlanetRaycasterReceiver) return;
    // The globe's centre is the world's origin, so the point is taken as it is.
    const Vector2 place = PlanetGeometryUtils::CartesianToPolar(_raycastHit->point);
    // Rounding in the float conversion may land a hair past 90 or 180, for which the GeoCoordinate
    // constructor would throw.
    _coordinateTapReactiveEvent->Raise(
        GeoCoordinate(std::clamp(place.x, -90.0F, 90.0F), std::clamp(place.y, -180.0F, 180.0F)));
}

}  // namespace paxhaven
