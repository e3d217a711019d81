#pragma once

#include "engine/core/ptr.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class ClipAnimator;
class CommercialEngineAircraft;
class LineRenderer;
class TruckLineRendererInfo;
enum class VehicleStatus;

/// The hose or the cable between a vehicle and an aircraft. Its pattern runs the way of what flows in it.
class TruckLineRenderer final : public Component {
    REFLECTED(TruckLineRenderer, Component);

public:
    void Show(const CommercialEngineAircraft& aircraft, bool fromAircraft);
    void Hide();

private:
    Ref<TruckLineRendererInfo> _truckLineRendererInfo;
    Ref<LineRenderer> _lineRenderer;
};

/// The bags on one trailer.
class LuggageCartVisual final : public Component {
    REFLECTED(LuggageCartVisual, Component);

public:
    /// From 0 to 1.
    void SetLoad(float fraction) const;
    /// Gives each bag a colour, at random.
    void InitLuggageMaterials() const;

private:
    /// In the order in which they are loaded.
    std::vector<Ref<SceneObject>> _luggageGroups;
    std::vector<Color> _luggageColors;
};

/// Shows a vehicle's status. A vehicle looks the same whenever it is not at work on an aircraft.
class VehicleAnimatorManager : public Component {
    REFLECTED(VehicleAnimatorManager, Component);

public:
    /// The aircraft may be empty.
    void SetVehicleAnimation(VehicleStatus status, const Ptr<CommercialEngineAircraft>& aircraft);

private:
    virtual void SetIdleAnimation() = 0;
    virtual void SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) = 0;
};

class BeltLoaderAnimatorManager final : public VehicleAnimatorManager {
    REFLECTED(BeltLoaderAnimatorManager, VehicleAnimatorManager);

    void SetIdleAnimation() override;
    void SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) override;

    Ref<ClipAnimator> _beltLoaderAnimator;
    /// Its states are Stopped, Up and Down.
    Ref<ClipAnimator> _beltAnimator;
};

/// Raises its box to the door, or runs a line to an aircraft that has no door for it.
class LiftTruckAnimatorManager : public VehicleAnimatorManager {
    REFLECTED(LiftTruckAnimatorManager, VehicleAnimatorManager);

    virtual Vector3 HookPosition(const CommercialEngineAircraft& aircraft) const = 0;
    void SetIdleAnimation() final;
    void SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) final;

    Ref<TruckLineRenderer> _truckLineRenderer;
    Ref<ClipAnimator> _truckAnimator;
    /// The hook position that stands for "no door".
    Vector3 _noDoorPosition{12.2F, 0, 15};
};

class CateringTruckAnimatorManager final : public LiftTruckAnimatorManager {
    REFLECTED(CateringTruckAnimatorManager, LiftTruckAnimatorManager);

    Vector3 HookPosition(const CommercialEngineAircraft& aircraft) const override;
};

class CabinCleaningTruckAnimatorManager final : public LiftTruckAnimatorManager {
    REFLECTED(CabinCleaningTruckAnimatorManager, LiftTruckAnimatorManager);

    Vector3 HookPosition(const CommercialEngineAircraft& aircraft) const override;
};

class FuelTruckAnimatorManager final : public VehicleAnimatorManager {
    REFLECTED(FuelTruckAnimatorManager, VehicleAnimatorManager);

    void SetIdleAnimation() override;
    void SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) override;

    Ref<SceneObject> _actionObject;
    Ref<TruckLineRenderer> _truckLineRenderer;
};

class InspectionCarAnimatorManager final : public VehicleAnimatorManager {
    REFLECTED(InspectionCarAnimatorManager, VehicleAnimatorManager);

    void SetIdleAnimation() override { _truckLineRenderer->Hide(); }
    void SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) override {
        _truckLineRenderer->Show(aircraft, true);
    }

    Ref<TruckLineRenderer> _truckLineRenderer;
};

class LuggageCartAnimatorManager final : public VehicleAnimatorManager {
    REFLECTED(LuggageCartAnimatorManager, VehicleAnimatorManager);

public:
    /// Fills the trailers one after the other. `target` bags fill them all.
    void UpdateLoadVisual(int load, int target) const;
    void InitLuggageMaterials() const;

private:
    void SetIdleAnimation() override;
    void SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) override;

    Ref<ClipAnimator> _luggageCartAnimator;
    std::vector<Ref<LuggageCartVisual>> _luggageCartVisuals;
};

/// The gifts heaped on its trailers, as the luggage cart's bags.
class ChristmasCartAnimatorManager final : public VehicleAnimatorManager {
    REFLECTED(ChristmasCartAnimatorManager, VehicleAnimatorManager);

public:
    /// Fills the trailers one after the other. `target` gifts fill them all.
    void UpdateLoadVisual(int load, int target) const;
    void InitGiftMaterials() const;

private:
    void SetIdleAnimation() override;
    void SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) override;

    Ref<ClipAnimator> _christmasCartAnimator;
    std::vector<Ref<LuggageCartVisual>> _christmasCartVisuals;
};

class PushbackTruckAnimatorManager final : public VehicleAnimatorManager {
    REFLECTED(PushbackTruckAnimatorManager, VehicleAnimatorManager);

    void SetIdleAnimation() override;
    void SetActionAtRampAnimation(const CommercialEngineAircraft& aircraft) override;
};

}  // namespace paxhaven
