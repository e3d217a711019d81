/*
 * Plays sounds through the engine's frames and checks the loudness and playing state that their
 * instances report. The sounds come either from the stock interface bank or from a small looping
 * hum and prefab that the fixture writes first. Each test starts a sound, lets time or frames
 * pass, then reads the instance again. Volumes and global parameters belong to the whole audio
 * system, while an emitter holds its own parameters.
 */
#include "engine/assets/assets.h"
#include "engine/audio/sound_emitter.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class Sounds : public EngineTest {
protected:
    static void Pass(double seconds) { RunFor(TimeSpan::FromSeconds(seconds)); }

    Ref<SoundEmitter> MakeTruck() {
        WriteContent("test/hum.sound.yaml",
                     "{ volumeControl: Ambience, duration: 0.5, loop: true, voices: [{ pitch: 80 }] }");
        WriteContent("test/truck.prefab.yaml", R"(
components:
  SoundEmitter:
    _event:
      type: SoundEvent
      _volumeByDistance: [[0, 1], [100, 0]]
      _layers: [{ sound: test/hum, volumeBy: { State: [[3, 1], [4, 0.5]], Zoom: [[0, 1], [1, 0.5]] } }]
)");
        return Instantiate(Assets::Load<SoundEmitter>("test/truck"));
    }
};

TEST_F(Sounds, ARecipePlaysForItsLengthAndNothingPlaysNothing) {
    EXPECT_FALSE(Audio::Play(Ref<SoundEvent>()).IsPlaying());
    Audio::LoadBank(*Assets::Load<SoundBank>("interface_bank"));
    const SoundInstance chime = Audio::PlayOneShot("audio/ui/chime");
    // These two waits place the chime's length between 1.5 and 2 seconds.
    Pass(1.5);
    EXPECT_TRUE(chime.IsPlaying());
    Pass(0.5);
    EXPECT_FALSE(chime.IsPlaying());
}

TEST_F(Sounds, ParametersDistanceAndVolumesMultiply) {
    const Ref<SoundEmitter> truck = MakeTruck();
    SceneObject::Create("Camera")->AddComponent<SoundListener>();
    truck->SetParameter("State", 4);
    truck->Play();
    float expected = 1;
    // Each action leaves one more factor of a half in place, so the loudness goes 1/2, 1/4, 1/8,
    // 1/16, 1/32. The first does nothing because State 4 already gives 0.5 on its curve. Zoom 7 is
    // held to 1, which gives 0.5, and 50 units is halfway down the distance curve.
    const Action halvings[] = {
        [] {},
        [] { Audio::SetGlobalParameter("Zoom", 7); },
        [&] { truck->GetTransform().SetPosition({50, 0, 0}); },
        [] { Audio::SetVolume("Ambience", 0.5F); },
        [] { Audio::SetMasterVolume(0.5F); },
    };
    // The hum belongs to Ambience, so silencing Music must not change any product below.
    Audio::SetVolume("Music", 0);
    for (const Action& halve : halvings) {
        halve();
        Pass(0.5);
        EXPECT_FLOAT_EQ(truck->Instance().Loudness(), expected /= 2);
    }
    EXPECT_EQ(Audio::GlobalParameter("Zoom"), 1);
    EXPECT_FALSE(Audio::SetGlobalParameter("Unknown", 1));
}

TEST_F(Sounds, ALoopFadesOutWithItsEmitterWhileAShortSoundPlaysOn) {
    const Ref<SoundEmitter> truck = MakeTruck();
    truck->Play();
    Pass(1);
    const auto button = truck->GetSceneObject().AddComponent<SoundEmitter>();
    button->SetEvent(Assets::Load<SoundEvent>("audio/ui/chime"));
    button->Play();
    const SoundInstance hum = truck->Instance(), chime = button->Instance();
    DestroyImmediate(&truck->GetSceneObject());
    RunFrames(2);
    // The instance counts as stopped as soon as its emitter is gone, though its fade can still be
    // heard.
    EXPECT_FALSE(hum.IsPlaying());
    EXPECT_GT(hum.Loudness(), 0);
    Pass(0.5);
    EXPECT_EQ(hum.Loudness(), 0);
    EXPECT_TRUE(chime.IsPlaying());
}

TEST_F(Sounds, AnEmitterThatTriggersOnceNeverPlaysAgain) {
    const Ref<SoundEmitter> truck = MakeTruck();
    truck->SetTriggerOnce(true);
    truck->Play();
    EXPECT_TRUE(truck->IsPlaying());
    truck->Stop();
    truck->Play();
    EXPECT_FALSE(truck->IsPlaying());
}

TEST_F(Sounds, MoreSoundsThanChannelsAndAMissingDeviceAreHarmless) {
    for (const char* driver : {"absent", "dummy"}) {
        // SDL reads the driver's name when its audio starts, so it must be set before the device
        // is opened.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio::OpenDevice();
        const Ref<SoundBank> bank = Assets::Load<SoundBank>("interface_bank");
        Audio::LoadBank(*bank);
        SoundInstance last;
        for (int i = 0; i < 100; ++i) last = Audio::PlayOneShot("audio/ui/chime");
        RunFrames(2);
        EXPECT_EQ(last.Loudness(), 1) << driver;
        Audio::UnloadBank(*bank);
        Pass(2);
        EXPECT_FALSE(last.IsPlaying());
    }
}

}  // namespace
}  // namespace paxhaven
