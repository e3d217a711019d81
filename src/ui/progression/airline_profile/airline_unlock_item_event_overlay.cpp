/*
 * Shows a countdown over an airline card while a live event offers that airline at the current
 * airport. Binding an airline searches the live events and keeps the first match; a one-second
 * timer, alive while the component is enabled, then redraws from that kept event. Text and
 * visibility are worked out in the same refresh, so the overlay goes away at the next tick after
 * the event ends or the airline is unlocked.
 */
#include "ui/progression/airline_profile/airline_unlock_item_event_overlay.h"

#include "airlines/partnerships/player_airline.h"
#include "engine/core/scheduler.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/time/times.h"
#include "liveops/events/live_event.h"
#include "liveops/events/live_event_manager.h"
#include "ui/widgets/reactive_view_holders.h"

namespace paxhaven {

REFLECT(UIAirlineUnlockItemEventOverlay, _remainingTime);

std::string UIAirlineUnlockItemEventOverlay::RemainingText(const std::optional<TimeSpan>& remaining) {
    return "<sprite=22> " + (remaining ? Utils::FormatTime(*remaining, false, true, true, false) : std::string{});
}

bool UIAirlineUnlockItemEventOverlay::IsShown(const std::optional<TimeSpan>& remaining, bool airlineUnlocked) {
    // A remaining time of exactly zero already counts as over.
    return remaining && *remaining > TimeSpan::Zero() && !airlineUnlocked;
}

void UIAirlineUnlockItemEventOverlay::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
    const Ref<PXHReactiveViewHolder> holder = GetSceneObject().GetComponentInParent<PXHReactiveViewHolder>();
    holder->ObserveBindData<PlayerAirline>()
        .Subscribe([this](const Ptr<PlayerAirline>& airline) { OnBindData(airline); })
        .AddTo(&GetSceneObject());
}

void UIAirlineUnlockItemEventOverlay::OnEnable() {
    // The time left is a wall-clock time: it goes on while the game is paused.
    Scheduler::Every(TimeSpan::FromSeconds(1), TimeSpan::FromSeconds(1), Action([this] {
                         if (_event) Refresh();
                     }),
                     TimeBase::Unscaled)
        .AddToOnDisable(this);
}

void UIAirlineUnlockItemEventOverlay::OnBindData(const Ptr<PlayerAirline>& airline) {
    _airline = airline;
    // The earlier event is dropped before the search; a card bound again to an airline without an
    // event would otherwise keep counting down the old one.
    _event = nullptr;
    if (const Ref<LiveEventManager>& events = LiveEventManager::Instance())
        for (const Ptr<LiveEvent>& event : events->GetEvents())
            if (event && event->ContainsAirlineForCurrentAirport(airline->AirlineId())) {
                _event = event;
                break;
            }
    Refresh();
}

void UIAirlineUnlockItemEventOverlay::Refresh() {
    const std::optional<TimeSpan> remaining =
        _event ? std::optional<TimeSpan>(_event->RemainingTime()) : std::optional<TimeSpan>{};
    _remainingTime->SetText(RemainingText(remaining));
    const bool shown = IsShown(remaining, _airline && _airline->IsUnlocked().Value());
    _canvasGroup->SetAlpha(shown ? 1 : 0);
    _canvasGroup->SetInteractable(shown);
    _canvasGroup->SetBlocksRaycasts(shown);
    // While shown, the overlay keeps its own alpha and input even if a group above it is faded.
    _canvasGroup->SetIgnoreParentGroups(shown);
}

}  // namespace paxhaven
