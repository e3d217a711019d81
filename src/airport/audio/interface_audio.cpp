/*
 * Connects events of the interface to sounds, with one small component for each kind of control or
 * panel. Most derive from CanvasEventEmitter and differ in how long they listen: those that
 * subscribe in OnEnable through PlayAt stop when disabled and start again when enabled, while
 * those that use AddTo in OnCreate or OnStart go on listening while disabled. The planning
 * controllers fetch the current models from PlanningBinder at each enabling. DialogAudioController
 * waits for the game to be ready instead.
 */
#include "app/startup/game_ready_behaviour.h"
#include "engine/audio/sound_emitter.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_trigger.h"
#include "planning/screen/drag/draggable_model_handler.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/holders/planning_holders.h"
#include "planning/screen/rows/flights_editing_mode.h"
#include "progression/tutorial/dialog_panel.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_components.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/fold_button.h"
#include "ui/widgets/incremental_button.h"

namespace paxhaven {

/// Base of what turns the events of a screen into short sounds, which outlast the screen.
class CanvasEventEmitter : public Behaviour {
    REFLECTED(CanvasEventEmitter, Behaviour);

protected:
    CanvasEventEmitter() = default;

    // Plays through the audio system and not through an emitter on the object, so hiding or
    // destroying the screen does not cut the sound off.
    static void Play(const Ref<SoundEvent>& event) { Audio::Play(event); }

    /// Until it is disabled.
    void PlayAt(const Observable<Unit>& moments, const Ref<SoundEvent>& event) {
        // Belongs in OnEnable. Called from OnStart, it would not be renewed after the first
        // disabling.
        moments.Subscribe([event] { Play(event); }).AddToOnDisable(this);
    }
};
REFLECT(CanvasEventEmitter);

class FoldButtonEventEmitter final : public CanvasEventEmitter {
    REFLECTED(FoldButtonEventEmitter, CanvasEventEmitter);

    void OnStart() override {
        // The state that the button starts in is skipped, so only a later fold or unfold sounds.
        GetComponent<FoldButton>()
            ->Folded()
            .SkipFirst()
            .Subscribe([this](bool folded) { Play(folded ? _foldEvent : _unfoldEvent); })
            .AddTo(this);
    }

    Ref<SoundEvent> _foldEvent, _unfoldEvent;
};
REFLECT(FoldButtonEventEmitter, _foldEvent, _unfoldEvent);

/// Sounds when the reward of an event passenger comes on screen.
class EventPassengerRewardAudio final : public CanvasEventEmitter {
    REFLECTED(EventPassengerRewardAudio, CanvasEventEmitter);

    // Only entering the stack sounds, not leaving it. Unlike the fold button's, the first value is
    // not skipped, so a screen reported as in the stack on subscription sounds too.
    void OnEnable() override { PlayAt(Observable<bool>(_screenElement->IsInStack()).WhereTrue().AsUnit(), _event); }

    Ref<ScreenElement> _screenElement;
    Ref<SoundEvent> _event;
};
REFLECT(EventPassengerRewardAudio, _screenElement, _event);

class IncrementalButtonEventEmitter final : public CanvasEventEmitter {
    REFLECTED(IncrementalButtonEventEmitter, CanvasEventEmitter);

    // The amount of the increment is dropped, so each step sounds the same whatever its size.
    void OnEnable() override { PlayAt(GetComponent<IncrementalButton>()->OnIncrement().AsUnit(), _event); }

    Ref<SoundEvent> _event;
};
REFLECT(IncrementalButtonEventEmitter, _event);

class BooleanButtonEventEmitter final : public CanvasEventEmitter {
    REFLECTED(BooleanButtonEventEmitter, CanvasEventEmitter);

    // For the button's whole life: an answer often hides the button itself, as a bought skin's tile folds its
    // question away, and that answer must still be heard.
    void OnStart() override {
        GetComponent<BooleanButton>()
            ->OnClick()
            .Subscribe([this](bool success) { Play(success ? _successEvent : _failureEvent); })
            .AddTo(this);
    }

    Ref<SoundEvent> _successEvent, _failureEvent;
};
REFLECT(BooleanButtonEventEmitter, _successEvent, _failureEvent);

/// For a toggle that sounds different on and off. Several changes in a frame sound once.
class ToggleEventEmitter final : public CanvasEventEmitter, public IPointerClickHandler {
    REFLECTED(ToggleEventEmitter, CanvasEventEmitter);

public:
    // OnClick follows pointer clicks on this object, and OnValueChanged follows the value that the
    // toggle reports.
    NESTED_ENUM(TriggerEvent, OnValueChanged, OnClick);

    // Checked at the end of the frame, so muting also silences a change made earlier in the same
    // frame.
    void SetMuted(bool muted) { _muted = muted; }
    // Records the click whatever the trigger is; it has an effect only if OnEnable subscribed to
    // clicks.
    void OnPointerClick(PointerEvent&) override { _clicked.OnNext({}); }

private:
    void OnEnable() override {
        const Ref<Toggle> toggle = GetComponent<Toggle>();
        const Observable<Unit> moments =
            _triggerEvent == TriggerEvent::OnClick ? _clicked.AsObservable() : toggle->OnValueChanged().AsUnit();
        // Waiting for the end of the frame also settles the order of the click handlers. The
        // toggle and this component both react to the same click, and by then IsOn tells the final
        // state. Two changes from off to on and back play the off sound once.
        moments.ThrottleToEndOfFrame()
            .Where([this] { return !_muted; })
            .Subscribe([this, toggle] { Play(toggle->IsOn() ? _toggleOnEvent : _toggleOffEvent); })
            .AddToOnDisable(this);
    }

    TriggerEvent _triggerEvent = TriggerEvent::OnClick;
    Ref<SoundEvent> _toggleOnEvent, _toggleOffEvent;
    bool _muted = false;
    Subject<> _clicked;
};
REFLECT(ToggleEventEmitter, _triggerEvent, OPTIONAL(_toggleOnEvent), OPTIONAL(_toggleOffEvent));

/// The sounds of a bubble or a menu that floats over the airport.
class UIElementAudio final : public CanvasEventEmitter {
    REFLECTED(UIElementAudio, CanvasEventEmitter);

    void OnCreate() override {
        // Repeats are removed before the filter. The other way round, the second true in true,
        // false, true would look like a repeat, and a bubble shown again would stay silent.
        GetComponent<UIElement>()
            ->OnVisibilityChanged()
            .DistinctUntilChanged()
            .WhereTrue()
            .Subscribe([this] { Play(_onShow); })
            .AddTo(this);
        // The button is optional, as an element that only shows something has nothing to click.
        if (const auto button = GetComponent<Button>())
            button->OnClick().Subscribe([this] { Play(_onClick); }).AddTo(this);
    }

    Ref<SoundEvent> _onClick, _onShow;
};
REFLECT(UIElementAudio, OPTIONAL(_onClick), OPTIONAL(_onShow));

/// A soft sound as the tutorial's speaker turns a page.
class DialogAudioController final : public GameReadyBehaviour {
    REFLECTED(DialogAudioController, GameReadyBehaviour);

    void OnGameReady() override {
        _dialog = GetComponentInParent<FTUEDialogPanel>();
        // Outside a dialog panel the component does nothing.
        if (!_dialog) return;
        _dialog->OnNextPage.Subscribe([this] { Audio::Play(_nextPageEvent); }).AddTo(this);
        // Opening and closing the panel stay silent: its slide is enough.
    }

    Ref<SoundEvent> _openEvent, _closeEvent, _nextPageEvent, _typingEvent;
    Ref<FTUEDialogPanel> _dialog;
};
REFLECT(DialogAudioController, OPTIONAL(_openEvent), OPTIONAL(_closeEvent), _nextPageEvent, OPTIONAL(_typingEvent));

namespace {

// The start of a flight drag, but only if it was picked up from a ramp. Both the contract and the
// flight controller listen to this, so with both enabled one drag plays the sound of each.
Observable<Unit> DragsFromRamps() {
    const auto isRamp = [](FlightDraggingSource source) { return source == FlightDraggingSource::Ramp; };
    return PlanningBinder::Models().DragHandler().FlightDragBegin().Where(isRamp).AsUnit();
}

}  // namespace

class PlanningContractAudioController final : public CanvasEventEmitter {
    REFLECTED(PlanningContractAudioController, CanvasEventEmitter);

    void OnEnable() override {
        // Only the failed attempt sounds here. Entering the editing mode has its sound in
        // PlanningFlightAudioController.
        PlayAt(FlightsEditingMode::AttemptFlightEditFailed().AsUnit(), _contractEditFailed);
        PlayAt(PlanningBinder::Models().Contracts().CancellationSucceeded().AsUnit(), _contractCancellationSuccess);
        PlayAt(DragsFromRamps(), _contractHeld);
    }

    Ref<SoundEvent> _contractHeld, _contractCancellationSuccess, _contractEditFailed;
};
REFLECT(PlanningContractAudioController, OPTIONAL(_contractHeld), _contractCancellationSuccess, _contractEditFailed);

class PlanningFlightAudioController final : public CanvasEventEmitter {
    REFLECTED(PlanningFlightAudioController, CanvasEventEmitter);

    void OnEnable() override {
        // Looked up anew at each enabling, so the subscriptions belong to the models bound at that
        // time.
        const PlanningModelHolder& models = PlanningBinder::Models();
        PlayAt(models.Flights().FlightCancellationFailed(), _flightCancellationFailed);
        PlayAt(models.Flights().FlightCancellationSuccess(), _flightCancellationSuccess);
        PlayAt(DragsFromRamps(), _flightSelected);
        PlayAt(models.DragHandler().FlightPlacementSuccess(), _flightPlanningSuccess);
        PlayAt(models.DragHandler().FlightPlacementFailed(), _flightPlanningFailed);
        // Sounds when the editing mode is switched on, and leaving it is silent.
        PlayAt(FlightsEditingMode::Enabled().WhereTrue().AsUnit(), _flightHeld);
    }

    Ref<SoundEvent> _flightSelected, _flightPlanningSuccess, _flightPlanningFailed, _flightHeld;
    Ref<SoundEvent> _flightCancellationSuccess, _flightCancellationFailed;
};
REFLECT(PlanningFlightAudioController, _flightSelected, _flightPlanningSuccess, _flightPlanningFailed, _flightHeld,
        _flightCancellationSuccess, _flightCancellationFailed);

class PlanningSlotAudioController final : public CanvasEventEmitter {
    REFLECTED(PlanningSlotAudioController, CanvasEventEmitter);

    void OnEnable() override {
        // Unlocking a slot has one sound for each outcome, and tapping an empty slot has its own.
        // All three come from the contract models, so the slots need no emitters themselves.
        const IContractModelHolder& contracts = PlanningBinder::Models().Contracts();
        PlayAt(contracts.NewSlotUnlockSFail(), _onUnlockFailure);
        PlayAt(contracts.NewSlotUnlockSuccess(), _onUnlockSuccess);
        PlayAt(contracts.EmptySlotTap(), _onSelect);
    }

    Ref<SoundEvent> _onUnlockSuccess, _onUnlockFailure, _onSelect;
};
REFLECT(PlanningSlotAudioController, _onUnlockSuccess, _onUnlockFailure, _onSelect);

}  // namespace paxhaven
