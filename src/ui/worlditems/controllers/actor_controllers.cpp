#include "ui/worlditems/controllers/actor_controllers.h"

#include <ranges>

#include "airport/aircraft/aircraft.h"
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
    if (dynamic_cast<const CommercialEngineAircraft*>(&aircraft) && !_items.contains(&aircraft))
        Toggle<UITooltipAircraft>(&aircraft, true);
}

void UIWorldItemGeneralAviationTapToLeaveController::OnStart() {
    LightSimulation::SimulationIsRunning().Skip(1).WhereTrue().Subscribe([this] { Clear(); }).AddTo(this);
}

void UIWorldItemGeneralAviationTapToLeaveController::GeneralAviationTapToLeave(
    const Ref<GeneralAviationAircraft>& aircraft, bool enable) {
    if (enable) Toggle<UIElementGeneralAviationTapToLeave>(aircraft, true);
}

void UIWorldItemGeneralAviationTapToLeaveController::Clear() {
    RemoveAll();
    UIWorldItemManager::Instance()->Pooler().GetPool(_identifier).Clear();
}

void UIWorldItemPaxThoughtController::ShowThought(const PassengerThoughtViewInfo& info) {
    Toggle<UIElementPaxThought>(info.Passenger, static_cast<bool>(info.IconAction), info);
}

void UIWorldItemPaxThoughtController::HideThought(const Ref<Passenger>& passenger) {
    const Ref<UIElementPaxThought> bubble = Find<UIElementPaxThought>(passenger);
    if (!bubble || !EventSystem::IsPressed(bubble->GetSceneObject())) {
        const Ptr<EnginePassenger> twin = passenger ? passenger->GetEngineObject() : nullptr;
        if (const std::optional<Rect> drawn = bubble ? bubble->TappableOnScreen() : std::nullopt; drawn && twin)
            _ended.push_back({passenger, twin->UniqueId, *drawn, Time::RealtimeSinceStartup()});
        return Remove(passenger);
    }
    _items.erase(passenger);
    bubble->SetVisible(false);
    _pressedAtTheirEnd.push_back(bubble);
}

std::vector<FloatingElement*> UIWorldItemPaxThoughtController::Bubbles() const {
    return ElementsOf<FloatingElement>();
}

void UIWorldItemPaxThoughtController::KeepBubblesApart() const {
    FloatingElement::KeepApart(Bubbles(), UIWorldItemMicroInformationBuilderController::Ways());
}

Ref<Passenger> UIWorldItemPaxThoughtController::PassengerOfThoughtEndedAt(Vector2 point) const {
    const double now = Time::RealtimeSinceStartup();
    for (const EndedThought& thought : std::views::reverse(_ended)) {
        if (now - thought.Realtime > FocusableSceneObject::PictureLagSeconds || !thought.Drawn.Contains(point))
            continue;
        const Ptr<EnginePassenger> twin = thought.Passenger ? thought.Passenger->GetEngineObject() : nullptr;
        if (!twin || twin->UniqueId != thought.PassengerId || !thought.Passenger->GetSceneObject().ActiveInHierarchy())
            continue;
        return thought.Passenger;
    }
    return nullptr;
}

void UIWorldItemPaxThoughtController::LateUpdate() {
    const double now = Time::RealtimeSinceStartup();
    std::erase_if(_ended, [now](const EndedThought& thought) {
        return now - thought.Realtime > FocusableSceneObject::PictureLagSeconds;
    });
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
    std::ranges::stable_sort(bubbles, std::ranges::greater{},
                             [](const SceneObject* bubble) { return bubble->GetTransform().Position().y; });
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
    const auto shown = Find<UIElementPooledPin>(model.get());
    (shown ? shown : Take<UIElementPooledPin>(model.get()))->SetContent(model, isExterior);
}

std::vector<FloatingElement*> UIWorldItemPinController::Bubbles() const {
    return ElementsOf<FloatingElement>();
}

}  // namespace paxhaven
