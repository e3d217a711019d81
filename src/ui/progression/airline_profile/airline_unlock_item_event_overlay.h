#pragma once

#include "engine/core/time_span.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class CanvasGroup;
class LiveEvent;
class PlayerAirline;
class Text;

/// Over a card of the airline list: how long the live event that brings this airline still runs, while the airline
/// waits for its partnership.
class UIAirlineUnlockItemEventOverlay final : public Behaviour {
    REFLECTED(UIAirlineUnlockItemEventOverlay, Behaviour);

public:
    /// The clock, then the time left when there is an event.
    static std::string RemainingText(const std::optional<TimeSpan>& remaining);
    /// Shown only for an event that still runs, over an airline that is no partner yet.
    static bool IsShown(const std::optional<TimeSpan>& remaining, bool airlineUnlocked);

    void Refresh();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnBindData(const Ptr<PlayerAirline>& airline);

    Ref<Text> _remainingTime;
    Ref<CanvasGroup> _canvasGroup;
    Ptr<PlayerAirline> _airline;
    Ptr<LiveEvent> _event;
};

}  // namespace paxhaven
