#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class CanvasGroup;
class FoldButton;
class RectTransform;
class ScreenElement;
class SkipTimesAdapter;
class TweenAnimationHolder;

ENUM(SkipTimePanelState, Closed, Opening, Opened, Closing);

/// The homepage's fold-out list of time skips. While it moves, its toggle does nothing; a close that comes while it
/// unfolds folds it once it has.
class UISkipTime final : public Behaviour {
    REFLECTED(UISkipTime, Behaviour);

public:
    SkipTimePanelState CurrentPanelState() const { return _state; }
    void Toggle();
    void Open();
    void Close();

private:
    void OnCreate() override;
    /// Down while the panel is folded, up while it is open.
    void TurnArrow(bool open) const;
    /// Enough for its options, up to the unfolded height, past which the list scrolls.
    float OpenHeight() const;

    Ref<FoldButton> _foldButton;
    Ref<RectTransform> _skipTimeRectTransform, _buttonArrow;
    /// They turn `_buttonArrow` as the panel opens, and as it folds.
    Ref<TweenAnimationHolder> _arrowOpening, _arrowFolding;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SkipTimesAdapter> _adapter;
    Ref<ScreenElement> _homepage;
    /// The screens over the homepage that the panel would stick out of: while one is in the stack, it fades away
    /// whole. Each is watched by itself, as a composite of them would queue animations of its own in the stack, and
    /// for its place in the stack: its visibility, worked out from then on, would reach its own screen a frame early.
    std::vector<Ref<ScreenElement>> _makeWayFor;
    /// The popups at the side that stand below the folded panel: one that opens folds the panel, whose options would
    /// lie under it, as the options close such a popup when they unfold.
    std::vector<Ref<ScreenElement>> _foldFor;
    Ref<CanvasGroup> _panelGroup;
    float _foldedHeight = 0, _unfoldedHeight = 0;
    /// An option with the space below it.
    float _rowHeight = 0;
    SkipTimePanelState _state = SkipTimePanelState::Closed;
    bool _closeWhenOpened = false;
};

}  // namespace paxhaven
