/*
 * Checks how radio receivers share one looping hiss through the RadioTransceiverManager: it sounds
 * from the first receiver tuned in until the last one stops or is destroyed. TuneIn adds a
 * listener, and Hiss fetches the shared sound so that a test can watch it.
 */
#include "airport/audio/radio.h"
#include "engine/assets/assets.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

// Receivers at the tower and the gates share one hiss of the frequency under their own calls.
class Radio : public EngineTest {
protected:
    // The hiss loops, so only a release can end it, while the call runs out by itself after half a
    // second. The manager is made here because Hiss goes through its Instance.
    Radio() {
        WriteContent("test/hiss.sound.yaml",
                     "{ volumeControl: Ambience, duration: 0.5, loop: true, voices: [{ pitch: 60 }] }");
        WriteContent("test/call.sound.yaml", "{ volumeControl: Ambience, duration: 0.5, voices: [{ pitch: 70 }] }");
        WriteContent("test/receiver.prefab.yaml",
                     "components: { SoundEmitter: {}, RadioReceiver: { _receiverEvent: test/call, "
                     "_transceiverEvent: test/hiss } }");
        SceneObject::Create("Radio")->AddComponent<RadioTransceiverManager>();
    }

    static Ref<RadioReceiver> TuneIn() {
        const Ref<RadioReceiver> receiver = Instantiate(Assets::Load<RadioReceiver>("test/receiver"));
        receiver->Play();
        RunFrames(2);
        return receiver;
    }

    static SoundInstance Hiss() {
        return RadioTransceiverManager::Instance()->Broadcast(Assets::Load<SoundEvent>("test/hiss"));
    }
};

TEST_F(Radio, TheFrequencyPlaysOnceWhileAnyReceiverListens) {
    const Ref<RadioReceiver> tower = TuneIn();
    const SoundInstance hiss = Hiss();
    ASSERT_TRUE(hiss.IsPlaying());
    const Ref<RadioReceiver> gate = TuneIn();
    // The tower plays twice but stops once. If each Play counted, three plays less two stops would
    // leave one, and the hiss would go on after the gate's Stop.
    tower->Play();
    RunFrames(2);
    tower->Stop();
    EXPECT_TRUE(hiss.IsPlaying());
    gate->Stop();
    EXPECT_FALSE(hiss.IsPlaying());
    // Asking for the hiss with nobody listening must not start it.
    EXPECT_FALSE(Hiss().IsPlaying());
}

TEST_F(Radio, AReceiverWhoseCallHasEndedOrThatIsDestroyedStillLetsGo) {
    const Ref<RadioReceiver> tower = TuneIn();
    const SoundInstance hiss = Hiss();
    // One second outlasts the half-second call, so Stop reaches a receiver whose own emitter is
    // already silent.
    RunFor(TimeSpan::FromSeconds(1));
    ASSERT_FALSE(tower->GetComponent<SoundEmitter>()->IsPlaying());
    tower->Stop();
    EXPECT_FALSE(hiss.IsPlaying());

    const Ref<RadioReceiver> gate = TuneIn();
    const SoundInstance again = Hiss();
    ASSERT_TRUE(again.IsPlaying());
    // Stop is never called on the gate: its destruction alone has to release the hiss.
    Destroy(&gate->GetSceneObject());
    RunFrames(2);
    EXPECT_FALSE(again.IsPlaying());
}

}  // namespace
}  // namespace paxhaven
