#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "airport/audio/audio_settings.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_recipe.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/locale/culture.h"
#include "engine/reactive/timers.h"
#include "engine/render/shader_values.h"
#include "play/command.h"
#include "simulation/core/game_date.h"

namespace paxhaven::play {

namespace {

void SetToday(Player&, Arguments& arguments) {
    const int year = arguments.Integer(), month = arguments.Integer(), day = arguments.Integer();
    WallClock::Simulate(DateTime::Utc(year, month, day) + arguments.Duration());
}

void SetLocale(Player&, Arguments& arguments) {
    const std::string setting = arguments.Text();
    setenv("LC_ALL", setting.c_str(), 1);
    Culture::SetDevice(Culture::OfLocaleSetting(setting));
}

void AdvanceUntil(Player& player, Arguments& arguments) {
    const TimeSpan timeOfDay = arguments.Duration();
    const auto now = [] { return GameDate::Current().Date().Value(); };
    DateTime goal = now().Date() + timeOfDay;
    if (goal < now()) goal = goal.AddDays(1);
    if (!player.RunUntil([&] { return now() >= goal; }, TimeSpan::FromDays(1), Time::kMaximumDeltaTime))
        throw Failure("the clock stands still");
    player.RunFor(TimeSpan::FromSeconds(2));
}

void ExpectShaderValue(Player&, Arguments& arguments) {
    const float value = ShaderValues::Global().GetFloat(arguments.Text());
    if (RoundToInt(value) != arguments.Integer()) throw Failure(fmt::format("it is {}", value));
}

struct Recording {
    std::filesystem::path File;
    std::streamoff Checked = 0;
    /// Where the frames stand in the recording, in seconds of sound: where the mixer was when last found ahead of
    /// them, and the frames' time since.
    double Paced = 0;
    Subscription Pacing;
};
Static<Recording> recording;

/// The seconds of sound written so far: 16-bit samples, left and right, at the mixer's rate.
double WrittenSeconds() {
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(recording->File, error);
    return error ? 0 : static_cast<double>(bytes) / (kSampleRate * 2 * sizeof(std::int16_t));
}

/// However long a loaded machine keeps the mixer's thread waiting; only a mixer that writes nothing for this long has
/// stopped.
void WaitForTheMixer(double seconds) {
    constexpr auto kStopped = std::chrono::seconds(10);
    double written = WrittenSeconds();
    for (auto lastWrite = std::chrono::steady_clock::now(); written < seconds;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const double now = WrittenSeconds();
        if (now > written) {
            lastWrite = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - lastWrite > kStopped) {
            throw Failure(fmt::format("the mixer stopped writing at {:.2f} s of sound", written));
        }
        written = now;
    }
}

/// Keeps the frames from running ahead of the mixer's thread, which writes the file by the clock and never makes up
/// for the time that a loaded machine keeps it waiting: the mixer ages a sound by the frames, and would stop a short
/// one before that thread had written it. The frames follow the mixer from where it is, so that a stall of its thread
/// is waited out as well after a stretch in which slow frames let it run ahead.
void KeepInStepWithTheMixer() {
    const float unscaled = Time::UnscaledDeltaTime();
    if (unscaled >= Time::kMaximumDeltaTime) {
        recording->Paced = WrittenSeconds();
        return;
    }
    recording->Paced = std::max(recording->Paced, WrittenSeconds()) + unscaled;
    // A buffer or two of the card may be still unwritten.
    constexpr double kBuffers = 0.05;
    WaitForTheMixer(recording->Paced - kBuffers);
}

void RecordSound(Player& player, Arguments&) {
    recording->File = player.OutputFolder() / "sound.raw";
    std::filesystem::create_directories(player.OutputFolder());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording->File.c_str(), 1);
    Audio::OpenDevice();
    recording->Paced = 0;
    // The mixer runs in real time, so ordinary frames must too. The long ones of `advance` still rush by.
    recording->Pacing = EveryUpdate().Subscribe([] {
        if (Time::DeltaTime() < Time::kMaximumDeltaTime)
            std::this_thread::sleep_for(std::chrono::duration<float>(Time::DeltaTime()));
        KeepInStepWithTheMixer();
    });
}

void Mute(Player&, Arguments& arguments) {
    while (!arguments.Empty()) {
        const std::string control = arguments.Text();
        if (control != AudioSettings::Music && control != AudioSettings::Ambience && control != AudioSettings::Gui)
            throw Failure(fmt::format("there is no volume control '{}'", control));
        Audio::SetVolume(control, 0);
    }
}

// The loudest sample written since the last check, in percent of full scale; nullopt while nothing new is written.
std::optional<int> PeakSinceChecked() {
    std::ifstream file(recording->File, std::ios::binary);
    file.seekg(recording->Checked);
    const std::streamoff start = recording->Checked;
    int loudest = 0;
    for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);
         recording->Checked += sizeof sample)
        loudest = std::max(loudest, std::abs(sample));
    if (recording->Checked == start) return std::nullopt;
    return CeilToInt(100.0 * loudest / 32768);
}

void ExpectSound(Player& player, Arguments& arguments) {
    const int least = arguments.Integer(), most = arguments.Integer();
    // What the frames have played so far, once the mixer's thread has written up to where they stand.
    WaitForTheMixer(recording->Paced);
    std::optional<int> peak = PeakSinceChecked();
    // A sound that the last frames started may be still short of its least: it is given a few more seconds to be
    // written, and then taken as it is.
    (void)player.RunUntil(
        [&] {
            if (const std::optional<int> more = PeakSinceChecked()) peak = std::max(peak.value_or(0), *more);
            return peak && *peak >= least;
        },
        TimeSpan::FromSeconds(3));
    if (!peak) throw Failure("nothing was recorded");
    if (*peak < least || *peak > most) throw Failure(fmt::format("the peak was {} %", *peak));
}

const Command today("today", "YEAR MONTH DAY TIME", "Sets the device's date", SetToday, Command::Needs::Nothing);
const Command locale("locale", "SETTING", "Sets the device's locale, as LC_ALL does: C.UTF-8, fr_FR.UTF-8", SetLocale,
                     Command::Needs::Nothing);
const Command advanceUntil("advance-until", "TIME", "Lets game time pass until that time of day, such as 18h30m",
                           AdvanceUntil);
const Command expectShaderValue("expect-shader-value", "NAME N", "A global value of the shaders", ExpectShaderValue);
const Command recordSound("record-sound", "", "Writes the mixer's output to sound.raw, and plays on in real time",
                          RecordSound);
const Command mute("mute", "CONTROL...", "Silences the sounds of those volume controls: Music, Ambience, GUI", Mute);
const Command expectSound("expect-sound", "LEAST MOST", "The recording's peak since the last check, in percent",
                          ExpectSound);

}  // namespace

}  // namespace paxhaven::play
