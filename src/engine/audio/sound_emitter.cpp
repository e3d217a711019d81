/*
 * Plays one event at its object's position and keeps hold of the newest instance alone, so Stop,
 * SetParameter and the following of the object do not reach earlier sounds that still overlap it.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/core/scheduler.h"

namespace paxhaven {

REFLECT(SoundEmitter, OPTIONAL(_event), _playOnEnable, _triggerOnce, _parameters, METHOD(Play), METHOD(Stop));
REFLECT(SoundListener);

void SoundEmitter::SetEvent(const Ref<SoundEvent>& event) {
    // The exchange returns the old event, so setting the same one again interrupts nothing.
    if (std::exchange(_event, event) != event) Stop();
}

void SoundEmitter::PlayEvent(const Ref<SoundEvent>& event) {
    if (!event) return;
    SetEvent(event);
    Play();
}

void SoundEmitter::Play() {
    if (!_event || (_triggerOnce && _hasPlayed)) return;
    _hasPlayed = true;
    StopLoop();
    _instance = Audio::Play(_event, GetTransform().Position());
    // Each Play makes a new instance, which must be given the stored values again.
    for (const auto& [name, value] : _parameters) _instance.SetParameter(name, value);
    if (!_event->IsPositional()) return;
    _following = Scheduler::EveryFrames(1, FramePhase::LateUpdate, [this] {
        if (IsAlive() && IsPlaying())
            _instance.SetPosition(GetTransform().Position());
        else
            _following.Dispose();
    });
}

void SoundEmitter::SetParameter(const std::string& name, float value) {
    _parameters[name] = value;
    _instance.SetParameter(name, value);
}

void SoundEmitter::OnEnable() {
    if (_playOnEnable) Play();
}

void SoundEmitter::StopLoop() {
    // Duration is infinite exactly when a layer loops.
    if (_event && std::isinf(_event->Duration())) Stop();
}

}  // namespace paxhaven
