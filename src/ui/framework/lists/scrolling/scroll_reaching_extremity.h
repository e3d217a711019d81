#pragma once

#include "engine/core/function.h"
#include "engine/core/ref.h"

namespace paxhaven {

class Layout;
class ScrollReachingExtremity;

/// Calls back when a list has scrolled close to one of its ends.
class ScrollReachingExtremityEvent {
public:
    /// Arms the event, or disarms it for an empty callback. Fires at once if the list is close already, muted, busy
    /// or not.
    void SetCallback(Action callback);
    void ClearCallback() {
        _callback = nullptr;
        _isPlugOnDrag = false;
    }
    /// A disarmed event keeps its callback but never fires through the checks.
    void PlugOnDrag() { _isPlugOnDrag = true; }
    void UnplugOnDrag() { _isPlugOnDrag = false; }
    /// Arms it if it has a callback, else disarms it.
    void CheckForPlug() { _isPlugOnDrag = static_cast<bool>(_callback); }
    void Mute() { _mute = true; }
    void Unmute() { _mute = false; }
    /// Both events are busy once either has fired, until the gesture ends.
    void SetBusy(bool busy) { _busy = busy; }
    bool IsActivated() const { return !_mute && _callback; }

    void SetThresholdInViewportUnit(float threshold) { _thresholdInViewportUnit = threshold; }
    /// The part of the scroll that is left, times the length of the content in viewports.
    float GetViewportUnitPosition() const;
    bool IsTriggerReached() const { return GetViewportUnitPosition() < _thresholdInViewportUnit; }
    void CheckForTriggerReached();

private:
    friend class ScrollReachingExtremity;

    ScrollReachingExtremityEvent(ScrollReachingExtremity& controller, bool isEnd)
        : _controller(controller), _isEnd(isEnd) {}
    void Fire();

    ScrollReachingExtremity& _controller;
    bool _isEnd;
    Action _callback;
    bool _busy = false;
    bool _isPlugOnDrag = false;
    bool _mute = false;
    float _thresholdInViewportUnit = 1.5F;
};

/// For a list that loads page by page. Once either event has fired, both are quiet until the gesture has ended.
class ScrollReachingExtremity {
public:
    explicit ScrollReachingExtremity(Ref<Layout> layout) : _layout(std::move(layout)) {}
    ScrollReachingExtremity(const ScrollReachingExtremity&) = delete;
    ScrollReachingExtremity& operator=(const ScrollReachingExtremity&) = delete;

    void SetThresholdInViewportUnit(float threshold);
    void Mute();
    void Unmute();
    void CheckForTriggerReached();
    void OnIsDragging(bool dragging);
    /// Makes both events busy.
    void OnScrollReachingExtremityTriggers();

    ScrollReachingExtremityEvent ScrollReachingBeginning{*this, false};
    ScrollReachingExtremityEvent ScrollReachingEnd{*this, true};

private:
    friend class ScrollReachingExtremityEvent;

    Ref<Layout> _layout;
};

}  // namespace paxhaven
