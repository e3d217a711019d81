/*
 * Plays the sounds of a buildable as the player handles it and as its building status changes.
 * Once the game is ready, BuildableAudioController finds the buildable among its parents and
 * subscribes to its events. Each of them ends in Play, which uses the SoundEmitter on the
 * controller's own object.
 */
#include "airport/buildables/buildable.h"
#include "app/startup/game_ready_behaviour.h"
#include "engine/audio/sound_emitter.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

namespace {

/// Selecting and deselecting within one frame is no change.
Observable<bool> SelectionChanges(const Buildable& buildable) {
    // The throttle keeps the last value of a frame, and the seeded false is what the first one is
    // compared with. True then false in one frame comes out as false, equals the seed and is
    // silent; a lone true passes. The last SkipFirst drops the seed itself.
    return buildable.Selected().SkipFirst().ThrottleToEndOfFrame().StartWith(false).DistinctUntilChanged().SkipFirst();
}

}  // namespace

struct BuildableStatusEvent {
    REFLECTED(BuildableStatusEvent);

    // The status whose arrival plays the event.
    BuilderStatus status{};
    Ref<SoundEvent> audioEvent;
};
REFLECT(BuildableStatusEvent, status, audioEvent);

/// The sounds of handling the buildable above it.
class BuildableAudioController final : public GameReadyBehaviour {
    REFLECTED(BuildableAudioController, GameReadyBehaviour);

    void OnGameReady() override {
        const Ref<Buildable> buildable = GetComponentInParent<Buildable>();
        PlayAt(buildable->PickedUp(), _pickupEvent);
        PlayAt(buildable->Validated().AsUnit(), _validateEvent);
        PlayAt(buildable->Rotated(), _rotateEvent);
        PlayAt(buildable->PlacementCancelled(), _cancelPlacementEvent);
        PlayAt(buildable->PlacementFailed, _placementFailedEvent);

        // Asked each time the buildable is placed, not once at subscription. A piece still being
        // constructed has just been bought, while any other status means that an existing one was
        // moved.
        const auto isNew = [buildable] {
            return buildable->CurrentBuilderStatus().Value() == BuilderStatus::BeingConstructed;
        };
        buildable->Placed().Subscribe([this, isNew] { Play(isNew() ? _placeEvent : _moveEvent); }).AddTo(this);
        // The status held at the start is skipped, so buildings that are already there do not all
        // sound when the game becomes ready.
        buildable->CurrentBuilderStatus()
            .SkipFirst()
            .Subscribe([this](BuilderStatus status) { OnStatusChanged(status); })
            .AddTo(this);
        SelectionChanges(*buildable).Subscribe([this](bool selected) { OnSelectionChanged(selected); }).AddTo(this);
    }

    void OnStatusChanged(BuilderStatus status) {
        // Only the first entry for a status counts, and a status without an entry is silent.
        const auto entry = std::ranges::find(_statusChangedEvents, status, &BuildableStatusEvent::status);
        if (entry != _statusChangedEvents.end()) Play(entry->audioEvent);
    }

    void OnSelectionChanged(bool selected) {
        // Selection always asks for its sound. The flag silences only the deselection.
        if (selected || _enableDeselectEvent) Play(selected ? _selectEvent : _unselectedEvent);
    }

    void PlayAt(const Observable<Unit>& moments, const Ref<SoundEvent>& event) {
        // The lambda holds its own copy of the reference, as the parameter is gone by the time a
        // moment comes.
        moments.Subscribe([this, event] { Play(event); }).AddTo(this);
    }

    void Play(const Ref<SoundEvent>& event) { GetComponent<SoundEmitter>()->PlayEvent(event); }

    Ref<SoundEvent> _placeEvent, _moveEvent, _rotateEvent, _selectEvent, _unselectedEvent, _pickupEvent;
    Ref<SoundEvent> _cancelPlacementEvent, _placementFailedEvent, _validateEvent;
    bool _enableDeselectEvent = true;
    std::vector<BuildableStatusEvent> _statusChangedEvents;
};
REFLECT(BuildableAudioController, _placeEvent, _moveEvent, _rotateEvent, _selectEvent, _unselectedEvent, _pickupEvent,
        _cancelPlacementEvent, _placementFailedEvent, OPTIONAL(_validateEvent), _enableDeselectEvent,
        _statusChangedEvents);

}  // namespace paxhaven
