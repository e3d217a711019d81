/*
 * Counts the receivers tuned to each sound event, so that a single instance plays for all of them.
 * A receiver's first Play adds one count through Transmit and its Stop gives it back, so the two
 * must stay paired.
 */
#include "airport/audio/radio.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(RadioTransceiverManager);
REFLECT(RadioReceiver, _receiverEvent, _transceiverEvent);

void RadioTransceiverManager::Transmit(const Ref<SoundEvent>& event) {
    RadioTransceiverInfo& info = _activeTransceivers[event];
    if (info.ReferenceCount++ == 0) info.EventInstance = Audio::Play(event);
}

void RadioTransceiverManager::Stop(const Ref<SoundEvent>& event) {
    const auto found = _activeTransceivers.find(event);
    // An unknown event returns before anything is counted down. With two receivers the first Stop
    // leaves 1 and returns; the second reaches 0 and goes on to end the sound.
    if (found == _activeTransceivers.end() || --found->second.ReferenceCount > 0) return;
    found->second.EventInstance.Stop();
    _activeTransceivers.erase(found);
}

SoundInstance RadioTransceiverManager::Broadcast(const Ref<SoundEvent>& event) const {
    const auto found = _activeTransceivers.find(event);
    return found == _activeTransceivers.end() ? SoundInstance() : found->second.EventInstance;
}

void RadioTransceiverManager::OnDestroy() {
    for (const auto& [event, info] : _activeTransceivers) info.EventInstance.Stop();
    BehaviourSingleton::OnDestroy();
}

void RadioReceiver::Play() {
    if (!_receiverEvent || !_transceiverEvent) return;
    if (!std::exchange(_tunedIn, true)) RadioTransceiverManager::Instance()->Transmit(_transceiverEvent);
    GetComponent<SoundEmitter>()->PlayEvent(_receiverEvent);
}

void RadioReceiver::Stop() {
    // Clearing the flag here keeps a second Stop, such as the one from OnDestroy, from taking
    // another receiver's count.
    if (!std::exchange(_tunedIn, false)) return;
    if (const auto emitter = GetComponent<SoundEmitter>()) emitter->Stop();
    if (const auto manager = RadioTransceiverManager::Instance()) manager->Stop(_transceiverEvent);
}

}  // namespace paxhaven
