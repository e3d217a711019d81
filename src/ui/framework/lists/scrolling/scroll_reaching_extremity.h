#pragma once

#include "engine/core/function.h"
#include "engine/core/ref.h"

namespace paxhaven {

class Layout;
class ScrollReachingExtremity;

/// Calls back when a list has scrolled close to one of its ends.
class ScrollReachingExtremityEvent {
public:
    /// Fires at once if the list is close already, muted or not.
    void SetCallback(Action callback);
    void ClearCallback() { _callback = nullptr; }
    void Mute() { _mute = true; }
    void Unmute() { _mute = false; }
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

    ScrollReachingExtremityEvent ScrollReachingBeginning{*this, false};
    ScrollReachingExtremityEvent ScrollReachingEnd{*this, true};

private:
    friend class ScrollReachingExtremityEvent;

    Ref<Layout> _layout;
    bool _busy = false;
};

}  // namespace paxhaven
