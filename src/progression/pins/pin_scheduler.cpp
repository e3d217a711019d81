/*
 * Shares a limited number of places among the pins that anchors ask for. A request is either
 * activated at once, which hands the model to its anchor, or put on a waiting list. Taking away an
 * active pin leads, at the end of the frame, to a refill from that list. The active collection
 * also drives the count on a badge.
 */
#include "progression/pins/pin_scheduler.h"

#include "datastores/badges/notification_badge_element.h"
#include "engine/reflect/reflect.h"
#include "progression/pins/pin_flows.h"
#include "progression/pins/pin_tree.h"

namespace paxhaven {

REFLECT(PinScheduler, library);
REFLECT(PinCountNotificationSetter, pinScheduler, singleElement);

void PinBinding::Bind() const {
    if (Binder) Binder->SetModel(Model);
}

int PinScheduler::Limit() const {
    return library ? library->MaxPinDisplayedCount() : 0;
}

void PinScheduler::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The base call can leave this instance dead, and a dead one must not subscribe.
    if (!IsAlive()) return;
    // A place freed in a frame goes to a waiting pin at the end of that frame.
    activatedPins.ObserveRemove()
        .ThrottleToEndOfFrame()
        .Subscribe([this](const auto&) { AddWaitingPinsIfNecessary(); })
        .AddTo(&GetSceneObject());
}

void PinScheduler::SchedulePin(const Ref<PinFlowConfig>& flow, const Ptr<PinModel>& model,
                               const Ref<PinModelBinder>& binder) {
    const auto binding = Make<PinBinding>(PinBinding{flow, model, binder});
    // Not a less-than: with a limit of 0 every pin waits.
    if (activatedPins.Count() != Limit())
        ActivatePin(binding);
    else
        waitingPins.push_back(binding);
}

void PinScheduler::ActivatePin(const Ptr<PinBinding>& binding) {
    // Does nothing for a pin straight from SchedulePin; it matters for one promoted from the
    // waiting list.
    std::erase(waitingPins, binding);
    activatedPins.Add(binding);
    binding->Bind();
}

bool PinScheduler::RemovePin(const Ref<PinModelBinder>& binder) {
    const auto ofBinder = [&](const Ptr<PinBinding>& binding) { return binding->Binder == binder; };
    if (const auto waiting = std::ranges::find_if(waitingPins, ofBinder); waiting != waitingPins.end()) {
        waitingPins.erase(waiting);
        // A waiting pin was never handed to its anchor, so there is nothing for the anchor to take
        // down.
        return false;
    }
    const auto& active = activatedPins.Items();
    const auto shown = std::ranges::find_if(active, ofBinder);
    if (shown == active.end()) return false;
    activatedPins.RemoveAt(static_cast<int>(shown - active.begin()));
    return true;
}

Ptr<PinBinding> PinScheduler::GetNextWaitingPin() const {
    Ptr<PinBinding> next;
    // The comparison is strict, so equal priorities go by age: of waiting flows 3, 7 and 7, the
    // earlier 7 is next.
    for (const Ptr<PinBinding>& binding : waitingPins)
        if (!next || binding->Model->FlowId() > next->Model->FlowId()) next = binding;
    return next;
}

void PinScheduler::AddWaitingPinsIfNecessary() {
    for (int free = Limit() - activatedPins.Count(); free > 0; --free) {
        const Ptr<PinBinding> next = GetNextWaitingPin();
        if (!next) return;
        ActivatePin(next);
    }
}

void PinCountNotificationSetter::OnGameReady() {
    pinScheduler->ActivatedPins()
        .ObserveCountChanged(true)
        .Subscribe([this](int count) { singleElement->SetCount(count); })
        .AddTo(&GetSceneObject());
}

}  // namespace paxhaven
