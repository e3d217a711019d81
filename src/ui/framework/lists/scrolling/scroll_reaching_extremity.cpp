/*
 * Measures how far a list still is from each of its ends, in viewports, and runs a callback once
 * that distance falls below a threshold. A firing event reports to the controller it shares with
 * the other, and the controller makes both busy. The end of a drag lifts that and checks again.
 */
#include "ui/framework/lists/scrolling/scroll_reaching_extremity.h"

#include "ui/framework/lists/layouts/layout.h"

namespace paxhaven {

void ScrollReachingExtremityEvent::SetCallback(Action callback) {
    _callback = std::move(callback);
    CheckForPlug();
    if (_callback && IsTriggerReached()) Fire();
}

float ScrollReachingExtremityEvent::GetViewportUnitPosition() const {
    const Layout& layout = *_controller._layout;
    // A list with nothing to scroll is 0 viewports from both ends.
    if (layout.ViewportSize() <= 0 || layout.MaxScrollOffset() <= 0) return 0;
    const float scrolled = layout.ScrollOffset() / layout.MaxScrollOffset();
    // With 5000 units of content, a viewport of 1000 and 0.8 scrolled, the end is 5 * 0.2 = 1
    // viewport away, within the default threshold of 1.5.
    return layout.ExpandingSize().Value() / layout.ViewportSize() * (_isEnd ? 1 - scrolled : scrolled);
}

void ScrollReachingExtremityEvent::CheckForTriggerReached() {
    if (_isPlugOnDrag && IsActivated() && !_busy && IsTriggerReached()) Fire();
}

void ScrollReachingExtremityEvent::Fire() {
    _callback();
    _controller.OnScrollReachingExtremityTriggers();
}

void ScrollReachingExtremity::SetThresholdInViewportUnit(float threshold) {
    ScrollReachingBeginning.SetThresholdInViewportUnit(threshold);
    ScrollReachingEnd.SetThresholdInViewportUnit(threshold);
}

void ScrollReachingExtremity::Mute() {
    ScrollReachingBeginning.Mute();
    ScrollReachingEnd.Mute();
}

void ScrollReachingExtremity::Unmute() {
    ScrollReachingBeginning.Unmute();
    ScrollReachingEnd.Unmute();
}

void ScrollReachingExtremity::CheckForTriggerReached() {
    // The beginning goes first. If it fires, the end is busy by the next line, so one pass fires
    // at most one of them.
    ScrollReachingBeginning.CheckForTriggerReached();
    ScrollReachingEnd.CheckForTriggerReached();
}

void ScrollReachingExtremity::OnIsDragging(bool dragging) {
    if (dragging) return;
    ScrollReachingBeginning.SetBusy(false);
    ScrollReachingEnd.SetBusy(false);
    CheckForTriggerReached();
}

void ScrollReachingExtremity::OnScrollReachingExtremityTriggers() {
    ScrollReachingBeginning.SetBusy(true);
    ScrollReachingEnd.SetBusy(true);
}

}  // namespace paxhaven
