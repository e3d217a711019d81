#pragma once

#include <optional>
#include "engine/animation/animation_curve.h"

#include "engine/assets/asset.h"
#include "engine/physics/physics.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/variables/reactive_event.h"
#include "liveops/hub/globe/geo_coordinate.h"

namespace paxhaven {

class Material;
class Texture;

class Camera;
class PlanetClickRaycaster;

ENUM(AnimationMode, Speed = 0, Time = 10);

class PlanetConfig final : public Asset {
    REFLECTED(PlanetConfig, Asset);

public:
    float MeshRadius() const { return _meshRadius; }
    float EarthDiameter() const { return _earthDiameter; }
    /// The field of view at which the view spans one diameter of the Earth.
    float ReferenceFOV() const { return _referenceFOV; }

private:
    float _meshRadius = 20.2F;
    float _earthDiameter = 12742;
    float _referenceFOV = 20.27F;
};

/// How the globe answers the player and how it turns and zooms by itself. Angles in degrees, times in seconds.
class PlanetControllerConfig final : public Asset {
    REFLECTED(PlanetControllerConfig, Asset);

public:
    ReactiveProperty<bool>& PlayerRotationEnabled() { return _playerRotationEnabled; }
    ReactiveProperty<bool>& PlayerZoomEnabled() { return _playerZoomEnabled; }
    float RotationSpeed() const { return _rotationSpeed; }
    AnimationMode RotationMode() const { return _rotationMode; }
    float AutoRotationTime() const { return _autoRotationTime; }
    float AutoRotationSpeed() const { return _autoRotationSpeed; }
    const AnimationCurve& AutoRotationSpeedCurve() const { return _autoRotationSpeedCurve; }
    float RotationYDamping() const { return _rotationYDamping; }
    float RotationXStabilisationFactor() const { return _rotationXStabilisationFactor; }
    AnimationMode ZoomMode() const { return _zoomMode; }
    float ZoomSpeed() const { return _zoomSpeed; }
    float AutoZoomSpeed() const { return _autoZoomSpeed; }
    float AutoZoomTime() const { return _autoZoomTime; }
    const AnimationCurve& AutoZoomSpeedCurve() const { return _autoZoomSpeedCurve; }
    float DefaultZoom() const { return _defaultZoom; }
    float MinZoom() const { return _minZoom; }
    float MaxZoom() const { return _maxZoom; }
    float MinPlayerZoom() const { return _minPlayerZoom; }
    float MaxPlayerZoom() const { return _maxPlayerZoom; }
    float AutoCameraShiftSpeed() const { return _autoCameraShiftSpeed; }
    const AnimationCurve& AutoCameraShiftSpeedCurve() const { return _autoCameraShiftSpeedCurve; }
    float MinYAngle() const { return _minYAngle; }
    float MaxYAngle() const { return _maxYAngle; }

    /// Throws std::out_of_range for a mode that is neither Speed nor Time.
    static float Duration(AnimationMode mode, float distance, float speed, float time);

private:
    ReactiveProperty<bool> _playerRotationEnabled{true}, _playerZoomEnabled{true};
    float _rotationSpeed = 0.01F;
    AnimationMode _rotationMode = AnimationMode::Time;
    float _autoRotationTime = 1, _autoRotationSpeed = 90;
    AnimationCurve _autoRotationSpeedCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _rotationYDamping = 2, _rotationXStabilisationFactor = 0.5F;
    AnimationMode _zoomMode = AnimationMode::Time;
    float _zoomSpeed = 0.02F, _autoZoomSpeed = 20, _autoZoomTime = 1;
    AnimationCurve _autoZoomSpeedCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _defaultZoom = 20.27F, _minZoom = 2, _maxZoom = 40, _minPlayerZoom = 8, _maxPlayerZoom = 30;
    float _autoCameraShiftSpeed = 40;
    AnimationCurve _autoCameraShiftSpeedCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _minYAngle = -70, _maxYAngle = 70;
};

class PlanetIdleConfig final : public Asset {
    REFLECTED(PlanetIdleConfig, Asset);

public:
    float IdleAfterDelay() const { return _idleAfterDelay; }
    float IdleYSpeed() const { return _idleYSpeed; }
    float IdleXSpeedToCenterMultiplier() const { return _idleXSpeedToCenterMultiplier; }

private:
    float _idleAfterDelay = 8, _idleYSpeed = 10, _idleXSpeedToCenterMultiplier = 0.2F;
};

/// Turns touches, the mouse and the wheel into the globe's gestures: a slide, a pinch and a tap.
class InputsProcessor final : public Behaviour {
    REFLECTED(InputsProcessor, Behaviour);

public:
    static constexpr float TimeTap = 0.2F;

    const ReactiveProperty<float>& DeltaPinchMagnitudeProperty() const { return _deltaPinchMagnitude; }
    /// In screen pixels.
    const ReactiveProperty<Vector2>& DeltaSlideProperty() const { return _deltaSlide; }
    const ReactiveProperty<bool>& DragProperty() const { return _drag; }
    const ReactiveProperty<Vector2>& TapActionProperty() const { return _tapAction; }

private:
    void Update() override;
    void OnDisable() override;
    void EndDrag();
    bool IsOverUi() const;

    bool _allowInteractionOverUI = false;
    /// Pixels of pinch that a notch of the wheel stands for.
    float _wheelPinch = 60;
    ReactiveProperty<float> _deltaPinchMagnitude;
    ReactiveProperty<Vector2> _deltaSlide, _tapAction;
    ReactiveProperty<bool> _drag;
    bool _dragStartedOverUi = false;
    Vector2 _lastPosition{};
    float _singleTapTimer = 0;
};

/// On the pivot at the globe's centre; the camera is its child, on its local -z axis.
class PlanetCameraRotation final : public Behaviour {
    REFLECTED(PlanetCameraRotation, Behaviour);

public:
    void GoToRotationWithEarthCoordinates(float latitude, float longitude);
    void SetRotationWithEarthCoordinates(float latitude, float longitude);
    void SetRotation(float x, float y);
    void SetActive(bool active);
    const ReactiveProperty<bool>& IsBeingRotated() const { return _isBeingRotated; }
    bool IsTurning() const { return _turning; }
    static float ConvertLatitude(float latitude) { return latitude; }
    static float ConvertLongitude(float longitude) { return 180 - longitude; }
    Vector2 Angles() const { return {_rotationX, _rotationY}; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Refresh();
    void Reset();
    void OnSlide(Vector2 slide);
    void InertiaStep();
    void TurnStep();

    Ref<PlanetControllerConfig> _controllerConfig;
    Subscription _deltaSlideDisposable, _enabledFlag;
    ReactiveProperty<bool> _isBeingRotated;
    Ref<Camera> _camera;
    Vector3 _defaultRotation{};
    Ref<InputsProcessor> _inputsProcessor;
    bool _isActive = false;
    float _rotationDamping = 0;
    Vector2 _rotationVelocity{};
    float _rotationX = 0, _rotationY = 0;
    float _targetLatitude = 0, _targetLongitude = 0;
    Quaternion _targetRotation{1, 0, 0, 0}, _initialRotation{1, 0, 0, 0};
    /// Apart from the target: a turn may well end at the identity, facing latitude 0, longitude 180.
    bool _turning = false;
    float _remainingRotationDuration = 0, _totalRotationDuration = 0;
};

/// On the camera: the zoom is its field of view.
class PlanetCameraZoom final : public Behaviour {
    REFLECTED(PlanetCameraZoom, Behaviour);

public:
    void SetZoom(float fieldOfView, bool smooth);
    void SetActive(bool active);
    float FOV() const;
    void ApplyZoom(float fieldOfView, bool player);
    void StopSmoothZoom();
    float GetCurrentShownWidthKilometersFunctionOfFOV() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void Refresh();
    void StartSmoothZoom(float target);

    Ref<PlanetConfig> _config;
    Ref<PlanetControllerConfig> _controllerConfig;
    Subscription _deltaPinchMagnitudeDisposable, _enabledFlag;
    Ref<Camera> _camera;
    Ref<InputsProcessor> _inputsProcessor;
    float _initialZoom = 0;
    bool _isActive = false, _isZooming = false;
    float _remainingZoomDuration = 0, _targetZoom = -1, _totalZoomDuration = 0;
};

/// On the camera: slides it along its pivot's axes.
class PlanetCameraShift final : public Behaviour {
    REFLECTED(PlanetCameraShift, Behaviour);

public:
    void SetCameraLocalPosition(Vector3 position, bool smooth);
    Vector3 InitialLocalPosition() const { return _initialLocalPosition; }

private:
    void OnCreate() override;
    void Update() override;

    Ref<PlanetControllerConfig> _controllerConfig;
    Vector3 _initialLocalPosition{}, _localPositionBeforeShift{}, _targetLocalPosition{};
    bool _isShifting = false;
    float _remainingShiftDuration = 0, _totalShiftDuration = 0;
};

/// Tells when nobody has touched anything for a while.
class PlanetIdleSetter final : public Behaviour {
    REFLECTED(PlanetIdleSetter, Behaviour);

public:
    const ReactiveProperty<bool>& Inactive() const { return _inactive; }
    /// While held, the globe counts as in use however still the player is, as while a place on it is being read.
    void SetHeld(bool held) { _held = held; }

private:
    void OnCreate() override;
    void Update() override;

    Ref<PlanetIdleConfig> _config;
    ReactiveProperty<bool> _inactive;
    double _lastIdleTime = 0;
    bool _held = false;
};

/// While idle, the globe drifts back to the equator and the default zoom and spins slowly about its axis.
class PlanetIdleManager final : public Behaviour {
    REFLECTED(PlanetIdleManager, Behaviour);

public:
    static constexpr float FullAngle = 360;

private:
    void OnEnable() override;
    void Update() override;

    Ref<PlanetIdleSetter> _planetIdleSetter;
    Ref<PlanetCameraRotation> _planetCameraRotation;
    Ref<PlanetCameraZoom> _planetCameraZoom;
    Ref<PlanetControllerConfig> _controllerConfig;
    Ref<PlanetIdleConfig> _idleConfig;
    float _currentMultiplier = 0;
    bool _idle = false;
};

class PlanetInputEnabler final : public Behaviour {
    REFLECTED(PlanetInputEnabler, Behaviour);

public:
    void Enable(bool enabled);

private:
    Ref<InputsProcessor> _inputsProcessor;
    Ref<PlanetClickRaycaster> _planetClickRaycaster;
};

/// How often the sun's pivot follows the clock.
class SunRefreshRateConfig final : public Asset {
    REFLECTED(SunRefreshRateConfig, Asset);

public:
    float RefreshRateInSeconds() const { return _refreshRateInSeconds; }

private:
    float _refreshRateInSeconds = 5;
};

/// Turns the sun's pivot with the time of day in UTC.
class PlanetSunRotator final : public Behaviour {
    REFLECTED(PlanetSunRotator, Behaviour);

    void OnEnable() override;
    void Refresh();

    Ref<SunRefreshRateConfig> _sunRefreshRate;
};

/// Lays the day's picture of the world's cloud cover round the globe, from the address of the service settings; until
/// it comes, and once this is gone, the clouds material shows its default picture. It is a trial, and says so in the
/// log.
class PlanetDailyCloudsFromURLImageView final : public Behaviour {
    REFLECTED(PlanetDailyCloudsFromURLImageView, Behaviour);

public:
    static constexpr const char* HD = "8192x4096";
    static constexpr const char* MD = "2048x1024";
    static constexpr const char* SD = "1024x512";
    static constexpr const char* DateKey = "#DATE";
    static constexpr const char* SizeKey = "#SIZE";
    static constexpr const char* CloudTexture = "_CloudTex";

    /// The address of that day's picture in the medium size. One that starts with a slash is in the content bucket.
    static std::string ImageUrl(const DateTime& day);

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Texture> _defaultTexture;
    Ref<Material> _cloudsMaterial;
    Ref<Texture> _downloaded;
    Subscription _download;
};

/// Raised with the place of the globe that a tap touched, every value but its latitude and longitude unknown.
using PlanetCoordinateTapReactiveEvent = ReactiveEvent<GeoCoordinate>;

/// Says which place of the globe a tap touched.
class PlanetClickRaycaster final : public Behaviour {
    REFLECTED(PlanetClickRaycaster, Behaviour);

public:
    void PerformRaycast(Vector2 screenPosition);

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<PlanetCoordinateTapReactiveEvent> _coordinateTapReactiveEvent;
    Ref<Camera> _camera;
    float _raycastMaxDistance = 100;
    Ref<InputsProcessor> _inputsProcessor;
    std::optional<RaycastHit> _raycastHit;
};

}  // namespace paxhaven
