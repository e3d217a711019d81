#pragma once

#include "engine/core/ptr.h"
#include "ui/worlditems/elements/floating_element.h"

namespace paxhaven {

class Button;
class GeneralAviationAircraft;
class IEngineAircraft;
class Image;
class Sprite;
class Text;

class AircraftElement : public FloatingElement {
    REFLECTED(AircraftElement, FloatingElement);

public:
    void Initialize() override { _associatedAircraft = nullptr; }
    void SetContent(const IEngineAircraft* aircraft);

protected:
    std::optional<Vector3> GetTargetWorldPosition() const override;
    /// Lifted clear of the HUD away from its aircraft, it would float as nobody's.
    bool KeepsToItsPoint() const override { return true; }

    Ptr<const IEngineAircraft> _associatedAircraft;
};

class UIScreenAircraftDelay final : public AircraftElement {
    REFLECTED(UIScreenAircraftDelay, AircraftElement);

    bool RefreshContent() override;

    Ref<Text> delayText;
};

/// Tells for a few seconds whose airliner this is, and where it comes from or goes to.
class UITooltipAircraft final : public AircraftElement {
    REFLECTED(UITooltipAircraft, AircraftElement);

public:
    void SetContent(const IEngineAircraft* aircraft);

private:
    std::optional<Vector3> GetTargetWorldPosition() const override;
    bool RefreshContent() override;
    void RefreshDelay(std::int64_t delay, const std::string& contractId);

    float _displayDuration = 3;
    Ref<Image> _airlineLogo, _stateImage;
    Ref<Text> _aircraftModel, _time, _rampName, _delay, _destinationCode, _destinationName;
    Gradient _colorDelay;
    Ref<Sprite> _arrivalIcon, _departureIcon;
    /// The logo leads an arrival, and ends a departure.
    Ref<SceneObject> _logoTile;
    float _shownSeconds = 0;
};

/// Over the stand of a light aircraft whose fee can be collected.
class UIElementGeneralAviationTapToLeave final : public FloatingElement {
    REFLECTED(UIElementGeneralAviationTapToLeave, FloatingElement);

public:
    void Initialize() override { _associatedAircraft = nullptr; }
    void SetContent(const Ref<GeneralAviationAircraft>& aircraft) { _associatedAircraft = aircraft; }

private:
    std::optional<Vector3> GetTargetWorldPosition() const override;
    bool RefreshContent() override;
    void OnTap();

    Ref<Button> imageButton;
    Ref<GeneralAviationAircraft> _associatedAircraft;
};

}  // namespace paxhaven
