#include "planning/screen/contracts/toggle_planning_side_panel.h"

#include "engine/animation/ease.h"
#include "engine/animation/transform_tweens.h"
#include "engine/animation/tween.h"
#include "engine/animation/ui_tweens.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/input/inputs.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/models/planning_models.h"
#include "planning/screen/rows/flights_editing_mode.h"
#include "ui/framework/lists/layouts/layout.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

namespace {

constexpr float kAnimationDuration = 0.3F;
/// After a flight is dropped, the day keeps its width this long: the card is seen to land where it was let go before
/// the rows widen or narrow to what the panel leaves, as they do when the tutorial folds the panel after its drop.
constexpr float kRestAfterDrop = 0.4F;
/// The rows take at least this many frames to change their width, so that on a slow machine too the cards are seen to
/// slide with their rows rather than jump.
constexpr int kLeastFramesOfSlide = 8;

}  // namespace

REFLECT(TogglePlanningSidePanel, _sidePanelScreenElement, _panel, _arrow, _closeTapArea, _group, _slots, METHOD(Toggle),
        METHOD(Reset));

void TogglePlanningSidePanel::Open() {
    if (_sidePanelScreenElement->IsInStack().Value()) return;
    // To the player the panel is a part of the planning window, not a step of its own: back leaves the window at
    // once, panel and all, as the window's arrow promises.
    _sidePanelScreenElement->Open(ScreenLayer::Popup, [panel = _sidePanelScreenElement] {
        panel->Close();
        panel->Stack()->PopLast();
        return true;
    });
}

void TogglePlanningSidePanel::Close() {
    if (_sidePanelScreenElement->IsInStack().Value())
        _sidePanelScreenElement->CloseOnlyThisScreenAndNotOtherScreensFromStack();
}

void TogglePlanningSidePanel::Toggle() {
    _sidePanelScreenElement->IsInStack().Value() ? Close() : Open();
}

void TogglePlanningSidePanel::Reset() {
    _slots->ScrollToExtremity(Layout::Direction::Start);
}

void TogglePlanningSidePanel::OnEnable() {
    Reset();
    // What happens within the frame after the panel is enabled is where it starts, not a move to watch.
    const std::int64_t enabledFrame = Time::FrameCount();
    _panelOpened.SetValue(!_sidePanelScreenElement->IsInStack().Value());
    _sidePanelScreenElement->IsInStack()
        .Subscribe([this, enabledFrame](bool open) {
            Apply(open, Time::FrameCount() <= enabledFrame + 1 ? 0 : kAnimationDuration);
        })
        .AddToOnDisable(this);

    Inputs::ObserveTapDownOverNonInteractableUI(20)
        .Where([this] {
            return _panelOpened.Value() && _sidePanelScreenElement->IsVisible().Value() &&
                   UserInterfaceUtils::ContainsCursor(*_closeTapArea);
        })
        .Subscribe([this] { Close(); })
        .AddToOnDisable(this);
}

void TogglePlanningSidePanel::Apply(bool open, float duration) {
    if (open == _panelOpened.Value() || (!open && !_canClose)) return;
    _panelOpened.SetValue(open);
    Animate(open, duration);
}

void TogglePlanningSidePanel::Animate(bool open, float duration) {
    for (Tween& tween : _tweens) tween.Kill();
    const Vector2 place(open ? 0 : _panel->Size().x, _panel->AnchoredPosition().y);
    const Vector3 turn(0, 0, open ? 90 : 270);
    _tweens = {TweenAnchoredPosition(_panel, place, duration).SetEase(Ease::InQuad),
               TweenLocalRotate(_arrow, turn, duration),
               TweenAlpha(_group, open ? 1 : 0, duration / 2).SetDelay(open ? 0 : duration)};
    if (duration > 0) return;
    for (Tween& tween : _tweens) tween.Complete();
}

/// Ends the day of the rows, and of the hours above them, where the open side panel begins, so that the whole day
/// shows beside it, evening included; closed, the day reaches the panel's handle. The rows make room for the panel at
/// once as it opens, and widen after it as it folds, but neither while a flight is dragged: the panel makes way for a
/// card taken out of it, and the spot the card was aimed at must stay where it was, and a moment after it is dropped.
/// Nor while a finger is down: a press on the rows folds the open panel, and the flight under that press, held to be
/// moved, must not slide away from it. Nor while the flights can be moved, as that hold makes them: the player lifts
/// the finger to take up a flight, which must still be where it was seen; the day widens once the moving is done. It
/// narrows for the panel opened then all the same, so that the panel hides no flight.
class TimelineBesideSidePanel final : public Behaviour {
    REFLECTED(TimelineBesideSidePanel, Behaviour);

    void OnCreate() override {
        for (const Ref<RectTransform>& timeline : _timelines) _closedRight.push_back(timeline->OffsetMax().x);
    }

    void OnEnable() override {
        _enabledFrame = Time::FrameCount();
        _rest = 0;
        // Where the window opens, the day takes the width that the panel leaves it at once, as the panel takes its
        // place without sliding: also where the panel is opened later in the first frame that draws the window, after
        // the day's update, as the tutorial opens it, so that the window is first drawn as it stays.
        _sidePanel->IsOpen()
            .Subscribe([this](bool open) {
                if (!Settled()) Place(open ? 1.0F : 0.0F);
            })
            .AddToOnDisable(this);
    }

    void Update() override {
        const bool settled = Settled();
        const bool held = settled && Input::TouchCount() > 0;
        const float seconds = Time::UnscaledDeltaTime();
        _rest = PlanningBinder::Models().DragHandler().FlightDragged().Value() ? kRestAfterDrop
                                                                               : std::max(_rest - seconds, 0.0F);
        const bool open = _sidePanel->IsOpen().Value();
        const bool editing = FlightsEditingMode::Enabled().Value();
        const bool kept = held || _rest > 0;
        if (!settled) {
            if (!kept && (open || !editing)) _target = open ? 1.0F : 0.0F;
            Place(_target);
            return;
        }
        // The day keeps its scale, and not only its aim, while a finger is down and a flight is dragged: what the
        // player aims at as the press begins is where the drop lands, however far the day had yet to slide.
        if (kept) return;
        if (open && _shown < 1) {
            // It makes room for the panel at once, as the panel comes in over its evening: the player aims at once
            // at what the day shows beside it, on a slow machine too.
            Place(1);
            return;
        }
        if (open || !editing) _target = open ? 1.0F : 0.0F;
        const float step = std::min(seconds / kAnimationDuration, 1.0F / kLeastFramesOfSlide);
        Apply(MoveTowards(_shown, _target, step));
    }

    /// Within the frame after the window opens, as for the panel, what happens is where it starts, not a move to watch.
    bool Settled() const { return Time::FrameCount() > _enabledFrame + 1; }

    void Place(float open) {
        _target = open;
        Apply(open);
    }

    void Apply(float shown) {
        _shown = shown;
        const float open = _besidePanel->OffsetMax().x;
        for (std::size_t index = 0; index < _timelines.size(); ++index) {
            RectTransform& timeline = *_timelines[index];
            const float right = Lerp(_closedRight[index], open, Evaluate(Ease::InOutQuad, _shown));
            if (timeline.OffsetMax().x != right) timeline.SetOffsetMax({right, timeline.OffsetMax().y});
        }
    }

    Ref<TogglePlanningSidePanel> _sidePanel;
    /// Stretched over the window, ending at the handle of the closed panel.
    std::vector<Ref<RectTransform>> _timelines;
    /// What the open panel leaves of the window: its right edge is where the day then ends.
    Ref<RectTransform> _besidePanel;
    std::vector<float> _closedRight;
    float _shown = 0, _target = 0;
    /// What is left of the rest after a drop, or all of it while a flight is dragged.
    float _rest = 0;
    std::int64_t _enabledFrame = 0;
};
REFLECT(TimelineBesideSidePanel, _sidePanel, _timelines, _besidePanel);

}  // namespace paxhaven
