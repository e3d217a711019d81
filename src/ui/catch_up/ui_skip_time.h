#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class CanvasGroup;
class FoldButton;
class FunnelUIComponentReference;
class RectTransform;
class ScreenElement;
class SkipTimesAdapter;
class TweenAnimationHolder;

ENUM(SkipTimePanelState, Closed, Opening, Opened, Closing);

/// The homepage's fold-out list of time skips. While it moves, its toggle does nothing; a close that comes while it
/// unfolds folds it once it has. While a lesson points at one of its options, it stands open over the homepage.
class UISkipTime final : public Behaviour {
    REFLECTED(UISkipTime, Behaviour);

public:
    SkipTimePanelState CurrentPanelState() const { return _state; }
    void Toggle();
    void Open();
    void Close();

private:
    void OnCreate() override;
    void Update() override;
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
    /// The options' reference for the lessons. A lesson that points at an option would otherwise wait, under its veil,
    /// on a button folded away: by the settings opened from their gear, which hide the homepage, or by a tap on the
    /// toggle while the list still moved, which the lesson counts as opened.
    Ref<FunnelUIComponentReference> _options;
    float _foldedHeight = 0, _unfoldedHeight = 0;
    /// An option with the space below it.
    float _rowHeight = 0;
    SkipTimePanelState _state = SkipTimePanelState::Closed;
    bool _closeWhenOpened = false;
    /// While one of `_makeWayFor` is in the stack.
    bool _covered = false;
};

}  // namespace paxhaven
