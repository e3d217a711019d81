#pragma once

#include "engine/core/ptr.h"
#include "ui/worlditems/elements/floating_element.h"

namespace paxhaven {

class Image;
class Passenger;
class PooledPinModel;
class Text;
class Vehicle;
struct PassengerThoughtViewInfo;

class PassengerElement : public FloatingElement {
    REFLECTED(PassengerElement, FloatingElement);

public:
    void Initialize() override { _associatedPassenger = nullptr; }
    void SetContent(const Ref<Passenger>& passenger) { _associatedPassenger = passenger; }
    const Ref<Passenger>& AssociatedPassenger() const { return _associatedPassenger; }

protected:
    std::optional<Vector3> GetTargetWorldPosition() const final;

    Ref<Passenger> _associatedPassenger;
};

/// What a passenger is after, and how it went. It ends when the player looks outside.
class UIElementPaxThought final : public PassengerElement {
    REFLECTED(UIElementPaxThought, PassengerElement);

public:
    void SetContent(const Ref<Passenger>& passenger, const PassengerThoughtViewInfo& info);
    /// Where a tap reaches its button on the screen, in pixels; empty while it is not drawn.
    std::optional<Rect> TappableOnScreen() const;

private:
    bool GivesWay() const override { return true; }
    bool RefreshContent() override;
    void OnButtonClicked();

    Ref<Image> _actionIcon, _stateIcon;
};

/// Over a passenger who has a reward to give for an ad.
class UIElementAdAvailable final : public PassengerElement {
    REFLECTED(UIElementAdAvailable, PassengerElement);

    bool RefreshContent() override;
    /// Its passenger gives its bigger reward for an ad.
    void OnButtonClicked();

    Ref<SceneObject> _bubble;
};

/// The level and the load of a vehicle that was just tapped.
class UIElementVehicleBubbleInfo final : public FloatingElement {
    REFLECTED(UIElementVehicleBubbleInfo, FloatingElement);

public:
    static constexpr float InnerDisplayTimer = 3;

    void Initialize() override { _associatedVehicle = nullptr; }
    void SetContent(const Ref<Vehicle>& truck);

private:
    std::optional<Vector3> GetTargetWorldPosition() const override;
    bool RefreshContent() override;

    Ref<Image> _gaugeFill;
    Ref<Text> truckLevelInfo, truckLoadInfo;
    Ref<Vehicle> _associatedVehicle;
    float _currentTimer = 0;
    /// The frame of the last fill, which does not count towards its time.
    std::int64_t _filledFrame = -1;
};

/// A pin of the player's guidance over a building; the views of the pin read its model from the holder beside it.
class UIElementPooledPin final : public FloatingElement {
    REFLECTED(UIElementPooledPin, FloatingElement);

public:
    void Initialize() override;
    void SetContent(const Ptr<PooledPinModel>& model, bool isExterior);

private:
    std::optional<Vector3> GetTargetWorldPosition() const override;
    /// Its button, deep inside the fold that it flies out of; nothing while it is folded away.
    std::optional<Rect> DrawnOnScreen() const override;
    Vector2 BounceReach() const override;

    Ptr<PooledPinModel> _model;
    Subscription _viewDisposable;
};

}  // namespace paxhaven
