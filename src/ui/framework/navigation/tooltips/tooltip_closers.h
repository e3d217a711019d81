#pragma once

#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/events/pointer_event.h"

namespace paxhaven {

class ScrollRect;

struct ITooltipCloser {
    virtual ~ITooltipCloser() = default;
    virtual Observable<Unit> OnClose() const = 0;
    virtual void Close() = 0;
};

/// Reports a tap, and leaves its object as it is.
class TooltipBackgroundCloser : public Behaviour, public ITooltipCloser, public IPointerClickHandler {
    REFLECTED(TooltipBackgroundCloser, Behaviour);

public:
    Observable<Unit> OnClose() const override { return _onClose; }
    void Close() override { _onClose.Trigger(); }
    void OnPointerClick(PointerEvent&) override { Close(); }

private:
    Subject<> _onClose;
};

/// A tap on the panel hides it.
class TooltipDefaultCloser : public TooltipBackgroundCloser {
    REFLECTED(TooltipDefaultCloser, TooltipBackgroundCloser);

public:
    void Close() override;
};

/// So does a drag, if it has a scroll view: that gets the rest of the gesture.
class TooltipScrollRectCloser final : public TooltipDefaultCloser, public IDragHandler {
    REFLECTED(TooltipScrollRectCloser, TooltipDefaultCloser);

public:
    void SetScrollRect(const Ref<ScrollRect>& scrollRect) { _scrollRect = scrollRect; }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent&) override {}

private:
    Ref<ScrollRect> _scrollRect;
};

/// Lies over the screen behind a panel: the tap that closes the tooltip goes on to the control under it, so that one
/// tap on a window's close button closes the window too. The button that opened the tooltip only closes it again.
class TooltipCatcher final : public Behaviour, public IPointerClickHandler {
    REFLECTED(TooltipCatcher, Behaviour);

public:
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace paxhaven
