#pragma once

#include "engine/ui/layout/fitters.h"

namespace paxhaven {

class Button;

/// A fitter that tells when its rectangle has been resized.
class ContentSizeFitterEmitter final : public ContentSizeFitter {
    REFLECTED(ContentSizeFitterEmitter, ContentSizeFitter);

public:
    Observable<Unit> OnRefresh() const { return GetRectTransform().SizeChanged(); }
};

/// Scrolls a list for as long as one of two arrow buttons is held.
class ManualScrollRect final : public Behaviour {
    REFLECTED(ManualScrollRect, Behaviour);

public:
    NESTED_ENUM(Orientation, Horizontal, Vertical);
    NESTED_ENUM(ScrollDirection, Start, End);

    /// One frame's worth.
    void ScrollToStart() { Scroll(1); }
    void ScrollToEnd() { Scroll(-1); }
    /// Shows the buttons only while the content is wider than the viewport, whatever the orientation.
    void RefreshButtons();

private:
    void OnCreate() override;
    void ScrollWhileHeld(const Ref<Button>& button, float sign);
    void Scroll(float sign);

    Ref<ContentSizeFitterEmitter> _emitter;
    Ref<RectTransform> _viewport, _content;
    Ref<Button> _startButton, _endButton;
    Orientation _orientation = Orientation::Vertical;
    ScrollDirection _scrollDirection = ScrollDirection::End;
    float _scrollSpeed = 800;
    Subscription _scrolling;
};

}  // namespace paxhaven
