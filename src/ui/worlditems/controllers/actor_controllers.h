#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ptr.h"
#include "ui/worlditems/controllers/ui_world_item_controller.h"

namespace paxhaven {

class FloatingElement;
class GeneralAviationAircraft;
class IEngineAircraft;
class Passenger;
class Vehicle;
struct PassengerThoughtViewInfo;
class UIElementPaxThought;
class PooledPinModel;

class UIWorldItemAircraftDelayController final
    : public UIWorldItemController<UIWorldItemAircraftDelayController, const IEngineAircraft*> {
    REFLECTED(UIWorldItemAircraftDelayController, BehaviourSingleton);

public:
    /// The label reads the delay from the aircraft.
    void UpdateAircraftDelayElement(const IEngineAircraft& aircraft, bool enable);
};

class UIWorldItemAircraftTooltipController final
    : public UIWorldItemController<UIWorldItemAircraftTooltipController, const IEngineAircraft*> {
    REFLECTED(UIWorldItemAircraftTooltipController, BehaviourSingleton);

public:
    /// Does nothing for a light aircraft, or while it shows already.
    void ShowAircraftTooltip(const IEngineAircraft& aircraft);
    void HideAircraftTooltip(const IEngineAircraft& aircraft) { Remove(&aircraft); }
    void HideAll() { RemoveAll(); }
};

class UIWorldItemGeneralAviationTapToLeaveController final
    : public UIWorldItemController<UIWorldItemGeneralAviationTapToLeaveController, Ref<GeneralAviationAircraft>> {
    REFLECTED(UIWorldItemGeneralAviationTapToLeaveController, BehaviourSingleton);

public:
    /// False does nothing: the icon stays until the aircraft backs out.
    void GeneralAviationTapToLeave(const Ref<GeneralAviationAircraft>& aircraft, bool enable);
    void Clear();

private:
    void OnStart() override;
};

/// Where a bubble that moves with its passenger was drawn on the screen within a loaded machine's picture lag, in
/// pixels and real seconds: the player may still see it at any of those places.
class DrawnTrail {
public:
    /// Keeps `drawn` as drawn at `now`; where it stands as it stood last, that place counts as drawn now.
    void Keep(Rect drawn, double now);
    /// When it was last drawn over `point`, within the lag before `now`; none if it was not.
    std::optional<double> LastDrawnOver(Vector2 point, double now) const;
    /// Forgets the places older than the lag before `now`; whether any is left.
    bool Forget(double now);

private:
    struct Place {
        Rect Drawn;
        double Realtime = 0;
    };
    /// Oldest first.
    std::vector<Place> _places;
};

class UIWorldItemPaxThoughtController final
    : public UIWorldItemController<UIWorldItemPaxThoughtController, Ref<Passenger>> {
    REFLECTED(UIWorldItemPaxThoughtController, BehaviourSingleton);

public:
    /// It replaces the passenger's last one.
    void ShowThought(const PassengerThoughtViewInfo& info);
    /// One that a finger or the mouse pressed while it showed goes unseen at once, and stays for that press, which
    /// is still a tap on it, until it is lifted.
    void HideThought(const Ref<Passenger>& passenger);
    /// Those of the passengers, to keep apart from each other and from the buildings' bubbles.
    std::vector<FloatingElement*> Bubbles() const;
    /// The passenger whose thought was drawn at `point` within a loaded machine's picture lag, while it walked on or
    /// as it ended: the player still saw it there, and taps it, not what lies under it. The last drawn there; none
    /// once the passenger has gone.
    Ref<Passenger> PassengerOfThoughtDrawnAt(Vector2 point) const;

private:
    /// Where the thoughts of a passenger were drawn, also after they ended.
    struct ThoughtTrail {
        Ref<Passenger> Passenger;
        /// A pooled passenger may be another by then.
        int PassengerId = 0;
        DrawnTrail Drawn;
    };

    /// Lends the placer's taps what the player saw of the thoughts.
    void OnCreate() override;
    void LateUpdate() override;
    /// Keeps where the passenger's thought is drawn now, if it is.
    void KeepDrawn(const Ref<Passenger>& passenger, const UIElementPaxThought& bubble, double now);
    /// Hidden, and waiting for their press to end.
    std::vector<Ref<UIElement>> _pressedAtTheirEnd;
    /// For as long as a picture may lag.
    std::vector<ThoughtTrail> _trails;
    /// Two passengers side by side, at a desk, would have their bubbles over each other.
    void KeepBubblesApart() const;
};

class UIWorldItemAdAvailableController final
    : public UIWorldItemController<UIWorldItemAdAvailableController, Ref<Passenger>> {
    REFLECTED(UIWorldItemAdAvailableController, BehaviourSingleton);

public:
    void ShowAdAvailable(const Ref<Passenger>& passenger);
    void HideAdAvailable(const Ref<Passenger>& passenger) { Remove(passenger); }
};

class UIWorldItemVehicleInfoController final
    : public UIWorldItemController<UIWorldItemVehicleInfoController, Ref<Vehicle>> {
    REFLECTED(UIWorldItemVehicleInfoController, BehaviourSingleton);

public:
    /// A second call starts its seconds again.
    void ShowVehicleBubbleInfo(const Ref<Vehicle>& truck);
};

class UIWorldItemPinController final : public UIWorldItemController<UIWorldItemPinController, const PooledPinModel*> {
    REFLECTED(UIWorldItemPinController, BehaviourSingleton);

public:
    /// It is seen only from that side of the airport.
    void ShowPin(const Ptr<PooledPinModel>& model, bool isExterior);
    void Release(const Ptr<PooledPinModel>& model) { Remove(model.get()); }
    /// The pins flown out over their buildings, kept apart from those buildings' own labels.
    std::vector<FloatingElement*> Bubbles() const;
};

}  // namespace paxhaven
