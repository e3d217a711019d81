/*
 * Puts bubbles, labels and pins over aircraft, passengers, vehicles and pins, one element for each
 * key in a controller's _items. Most methods just show or take down an element; the work lies in
 * the passengers' thoughts. There LateUpdate records at each frame where every thought is drawn,
 * and HideThought does so once more as one ends, so that PassengerOfThoughtDrawnAt can match a tap
 * to what the player saw a moment ago. All times are real seconds since startup, so that they can
 * be compared.
 */
#include "ui/worlditems/controllers/actor_controllers.h"

#include <algorithm>
#include <ranges>

#include "airport/aircraft/aircraft.h"
#include "airport/builder/buildable_placer.h"
#include "airport/camera/scene_object_focuser.h"
#include "airport/passengers/passenger.h"
#include "airport/vehicles/vehicle.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/events/event_system.h"
#include "progression/pins/pin_model.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/light_simulation.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/passenger_thought_scheduler.h"
#include "ui/worlditems/controllers/buildable_controllers.h"
#include "ui/worlditems/elements/actor_bubbles.h"
#include "ui/worlditems/elements/aircraft_elements.h"
#include "ui/worlditems/pools/ui_world_item_pooler.h"
#include "ui/worlditems/ui_element_displayer.h"

namespace paxhaven {

REFLECT(UIWorldItemAircraftDelayController, _identifier);
REFLECT(UIWorldItemAircraftTooltipController, _identifier);
REFLECT(UIWorldItemGeneralAviationTapToLeaveController, _identifier);
REFLECT(UIWorldItemPaxThoughtController, _identifier);
REFLECT(UIWorldItemAdAvailableController, _identifier);
REFLECT(UIWorldItemVehicleInfoController, _identifier);
REFLECT(UIWorldItemPinController, _identifier);

void UIWorldItemAircraftDelayController::UpdateAircraftDelayElement(const IEngineAircraft& aircraft, bool enable) {
    Toggle<UIScreenAircraftDelay>(&aircraft, enable);
}

void UIWorldItemAircraftTooltipController::ShowAircraftTooltip(const IEngineAircraft& aircraft) {
    // A repeated call must not reach Toggle, which would renew the tooltip that is already up.
    if (dynamic_cast<const CommercialEngineAircraft*>(&aircraft) && !_items.contains(&aircraft))
        Toggle<UITooltipAircraft>(&aircraft, true);
}

void UIWorldItemGeneralAviationTapToLeaveController::OnStart() {
    // Skip drops the first value, so a simulation that already runs at the start clears nothing.
    // After that each change to running clears the icons, and a stop does not.
    LightSimulation::SimulationIsRunning().Skip(1).WhereTrue().Subscribe([this] { Clear(); }).AddTo(this);
}

void UIWorldItemGeneralAviationTapToLeaveController::GeneralAviationTapToLeave(
    const Ref<GeneralAviationAircraft>& aircraft, bool enable) {
    if (enable) ToggleOnce<UIElementGeneralAviationTapToLeave>(aircraft, true);
}

// The icons are removed before the pool is cleared, so that none is still held in _items when its
// pool goes.
void UIWorldItemGeneralAviationTapToLeaveController::Clear() {
    RemoveAll();
    UIWorldItemManager::Instance()->Pooler().GetPool(_identifier).Clear();
}

// A thought without an IconAction counts as none and takes down the one on show.
void UIWorldItemPaxThoughtController::ShowThought(const PassengerThoughtViewInfo& info) {
    Toggle<UIElementPaxThought>(info.Passenger, static_cast<bool>(info.IconAction), info);
}

void DrawnTrail::Keep(Rect drawn, double now) {
    // Less than this, in pixels, it stands where it stood: a tap's reach covers the difference.
    constexpr float kLeastShift = 2;
    if (!_places.empty()) {
        Place& last = _places.back();
        // Both corners are compared, so a change of size counts as well as a move. The comparison
        // is with the stored place, which small shifts do not alter: at half a pixel a frame the
        // first three frames renew its time, and the fourth, 2 pixels away, adds a new place.
        if (glm::distance(last.Drawn.Min(), drawn.Min()) < kLeastShift &&
            glm::distance(last.Drawn.Max(), drawn.Max()) < kLeastShift) {
            last.Realtime = now;
            return;
        }
    }
    _places.push_back({drawn, now});
}

std::optional<double> DrawnTrail::LastDrawnOver(Vector2 point, double now) const {
    // Searched from the newest, so the first hit is the latest time. The places must therefore be
    // added in order of time. A place exactly as old as the lag still counts, just as Forget still
    // keeps it.
    for (const Place& place : std::views::reverse(_places))
        if (now - place.Realtime <= FocusableSceneObject::PictureLagSeconds && place.Drawn.Contains(point))
            return place.Realtime;
    return std::nullopt;
}

bool DrawnTrail::Forget(double now) {
    std::erase_if(_places,
                  [now](const Place& place) { return now - place.Realtime > FocusableSceneObject::PictureLagSeconds; });
    return !_places.empty();
}

void UIWorldItemPaxThoughtController::HideThought(const Ref<Passenger>& passenger) {
    const Ref<UIElementPaxThought> bubble = Find<UIElementPaxThought>(passenger);
    if (!bubble || !EventSystem::IsPressed(bubble->GetSceneObject())) {
        // Recorded before the removal, while the bubble still has its place on the screen; a tap
        // made just now may be meant for it.
        if (bubble) KeepDrawn(passenger, *bubble, Time::RealtimeSinceStartup());
        return Remove(passenger);
    }
    // Erased from _items directly and not through Remove, so that the bubble keeps its press and
    // is not lent out again meanwhile. The passenger's key is free at once for a new thought, and
    // LateUpdate gives the hidden bubble back when the press ends.
    _items.erase(passenger);
    bubble->SetVisible(false);
    _pressedAtTheirEnd.push_back(bubble);
}

void UIWorldItemPaxThoughtController::KeepDrawn(const Ref<Passenger>& passenger, const UIElementPaxThought& bubble,
                                                double now) {
    const Ptr<EnginePassenger> twin = passenger ? passenger->GetEngineObject() : nullptr;
    const std::optional<Rect> drawn = bubble.TappableOnScreen();
    // A passenger without an engine object has no number to be known by, and a bubble that cannot
    // be tapped on the screen has no place worth keeping.
    if (!twin || !drawn) return;
    // Matched by object and by number: a passenger object used again under another number gets a
    // new trail, and the old places stay with the old number.
    auto trail = std::ranges::find_if(_trails, [&](const ThoughtTrail& each) {
        return each.Passenger == passenger && each.PassengerId == twin->UniqueId;
    });
    if (trail == _trails.end()) trail = _trails.insert(_trails.end(), {passenger, twin->UniqueId, {}});
    trail->Drawn.Keep(*drawn, now);
}

std::vector<FloatingElement*> UIWorldItemPaxThoughtController::Bubbles() const {
    return ElementsOf<FloatingElement>();
}

void UIWorldItemPaxThoughtController::KeepBubblesApart() const {
    FloatingElement::KeepApart(Bubbles(), UIWorldItemMicroInformationBuilderController::Ways());
}

Ref<Passenger> UIWorldItemPaxThoughtController::PassengerOfThoughtDrawnAt(Vector2 point) const {
    const double now = Time::RealtimeSinceStartup();
    Ref<Passenger> latest;
    double latestTime = 0;
    for (const ThoughtTrail& trail : _trails) {
        const std::optional<double> drawn = trail.Drawn.LastDrawnOver(point, now);
        // Of several trails under the point the one drawn last wins: 12.30 beats 12.25, and at
        // equal times the first found stays. Testing latest as well lets the first hit through
        // whatever its time.
        if (!drawn || (latest && *drawn <= latestTime)) continue;
        const Ptr<EnginePassenger> twin = trail.Passenger ? trail.Passenger->GetEngineObject() : nullptr;
        // A passenger who has gone, is inactive or has become another is passed over before latest
        // is set, so a thought drawn earlier there can still be found.
        if (!twin || twin->UniqueId != trail.PassengerId || !trail.Passenger->GetSceneObject().ActiveInHierarchy())
            continue;
        latest = trail.Passenger;
        latestTime = *drawn;
    }
    return latest;
}

void UIWorldItemPaxThoughtController::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base call may leave this object no longer alive, and such a one must not put itself
    // forward to the placer.
    if (!IsAlive()) return;
    // Looks the controller up at each call and does not capture this, since the placer may keep
    // the function longer than the controller lives.
    BuildablePlacer::SetThoughtSeenAt([](Vector2 point) -> Ref<Passenger> {
        const auto& thoughts = Instance();
        return thoughts ? thoughts->PassengerOfThoughtDrawnAt(point) : nullptr;
    });
}

void UIWorldItemPaxThoughtController::LateUpdate() {
    const double now = Time::RealtimeSinceStartup();
    // Where each shows as this frame is drawn, kept for as long as the player may still see it there.
    for (const auto& [passenger, bubble] : _items)
        if (const Ref<UIElementPaxThought> thought = bubble.As<UIElementPaxThought>())
            KeepDrawn(passenger, *thought, now);
    // Forget drops the outdated places of each trail, and a trail with none left goes too. This
    // comes after the recording above, so thoughts still on show keep theirs.
    std::erase_if(_trails, [now](ThoughtTrail& trail) { return !trail.Drawn.Forget(now); });
    // The test also does the work: a bubble whose press has ended is given back in the same step
    // that drops it from the list, so that happens once for each.
    std::erase_if(_pressedAtTheirEnd, [](const Ref<UIElement>& bubble) {
        if (bubble && EventSystem::IsPressed(bubble->GetSceneObject())) return false;
        WorldItemLoans::GiveBack(bubble);
        return true;
    });
    // Where the buildings' bubbles are kept, these are kept apart with them.
    if (!UIWorldItemConstructionTimerController::Instance()) KeepBubblesApart();
    // The bubble of a nearer passenger, lower on the screen, covers that of one further away.
    std::vector<SceneObject*> bubbles;
    for (const auto& [passenger, bubble] : _items) bubbles.push_back(&bubble->GetSceneObject());
    // Highest first, so the lowest ends up as the last sibling, in front of the others: of bubbles
    // at heights 300 and 120, the one at 120 covers. A stable sort keeps bubbles of equal height
    // in their order.
    std::ranges::stable_sort(bubbles, std::ranges::greater{},
                             [](const SceneObject* bubble) { return bubble->GetTransform().Position().y; });
    // Siblings are moved when their order is wrong and not at every frame. Making each the last in
    // turn then leaves them in the order of the list.
    if (std::ranges::is_sorted(bubbles, {}, &SceneObject::SiblingIndex)) return;
    for (SceneObject* bubble : bubbles) bubble->SetAsLastSibling();
}

void UIWorldItemAdAvailableController::ShowAdAvailable(const Ref<Passenger>& passenger) {
    Toggle<UIElementAdAvailable>(passenger, true);
}

void UIWorldItemVehicleInfoController::ShowVehicleBubbleInfo(const Ref<Vehicle>& truck) {
    Toggle<UIElementVehicleBubbleInfo>(truck, true);
}

void UIWorldItemPinController::ShowPin(const Ptr<PooledPinModel>& model, bool isExterior) {
    // A pin already on show is filled anew and not taken a second time, so repeated calls update
    // its content and side.
    const auto shown = Find<UIElementPooledPin>(model.get());
    (shown ? shown : Take<UIElementPooledPin>(model.get()))->SetContent(model, isExterior);
}

std::vector<FloatingElement*> UIWorldItemPinController::Bubbles() const {
    return ElementsOf<FloatingElement>();
}

}  // namespace paxhaven
