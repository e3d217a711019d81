/*
 * Turns the life of a pin into analytics events. It listens to the scheduler's active collection,
 * where an addition is sent as an activation and a removal as a completion, and to the tap events.
 * A pin that only waited never enters that collection, so it is reported neither as activated nor
 * as completed.
 */
#include "progression/pins/pin_tracking.h"

#include "engine/reflect/reflect.h"
#include "progression/pins/pin_model.h"
#include "progression/pins/pin_scheduler.h"
#include "progression/pins/pin_views.h"
#include "services/analytics/analytics_event.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/velkor_analytics.h"

namespace paxhaven {
namespace {

/// "pin_flow_id", "pin_object_id", "airport_id".
class PinEvent : public ListedEvent {
protected:
    // The three events differ only in their names; a parameter added here goes out with each of
    // them.
    PinEvent(std::string name, int pinFlowId, const std::string& pinObjectId)
        : ListedEvent(std::move(name),
                      {{"pin_flow_id", std::to_string(pinFlowId)}, {"pin_object_id", pinObjectId}, AirportId()}) {}
};

struct PinFlowActiveTrackingEvent final : PinEvent {
    PinFlowActiveTrackingEvent(int pinFlowId, const std::string& pinObjectId)
        : PinEvent("pin_flow_activated", pinFlowId, pinObjectId) {}
};

struct PinFlowCompletedTrackingEvent final : PinEvent {
    PinFlowCompletedTrackingEvent(int pinFlowId, const std::string& pinObjectId)
        : PinEvent("pin_flow_completed", pinFlowId, pinObjectId) {}
};

struct ClickedPinTrackingEvent final : PinEvent {
    ClickedPinTrackingEvent(int pinFlowId, const std::string& pinObjectId)
        : PinEvent("pin_clicked", pinFlowId, pinObjectId) {}
};

}  // namespace

REFLECT(PinTracking, events);

void PinTracking::TrackFlowActive(int pinFlowId, const std::string& pinObjectId) {
    VelkorAnalytics::LogEvent(PinFlowActiveTrackingEvent(pinFlowId, pinObjectId), true);
}

void PinTracking::TrackFlowCompleted(int pinFlowId, const std::string& pinObjectId) {
    VelkorAnalytics::LogEvent(PinFlowCompletedTrackingEvent(pinFlowId, pinObjectId), true);
}

// Callers here pass the view's path as pinObjectId, as they do for the other two events.
void PinTracking::TrackClick(int pinFlowId, const std::string& pinObjectId) {
    VelkorAnalytics::LogEvent(ClickedPinTrackingEvent(pinFlowId, pinObjectId), true);
}

void PinTracking::OnGameReady() {
    // The path of the view, not the element: all the pins of one kind of building count together.
    events->ClickedPinObservable()
        .Subscribe([](const PinClick& click) { TrackClick(click.flowId, click.path); })
        .AddTo(&GetSceneObject());
    const Ref<PinScheduler>& scheduler = PinScheduler::Instance();
    // Taps are subscribed before this check, so they are still reported when there is no
    // scheduler.
    if (!scheduler) return;
    scheduler->ActivatedPins()
        .ObserveAdd()
        .Subscribe([](const auto& added) { TrackFlowActive(added.Value->Model->FlowId(), added.Value->Model->Path()); })
        .AddTo(&GetSceneObject());
    scheduler->ActivatedPins()
        .ObserveRemove()
        .Subscribe([](const auto& removed) {
            // A removal counts whatever its cause: an anchor also takes its pin away when it
            // switches to another flow or is destroyed.
            TrackFlowCompleted(removed.Value->Model->FlowId(), removed.Value->Model->Path());
        })
        .AddTo(&GetSceneObject());
}

}  // namespace paxhaven
