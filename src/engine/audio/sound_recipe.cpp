/*
 * Synthesizes a sound from its recipe and writes it as a WAV file. Each voice is checked and read,
 * then its notes pass through oscillator, filters and envelope into one shared buffer; echo,
 * closing fade and scaling to the peak follow, in that order. In a loop, whatever runs past the
 * end wraps round to the beginning. One noise generator with a fixed seed serves the voices in
 * turn, so a recipe gets the same noise at each bake, and a change to one noise voice alters those
 * after it.
 */
#include "engine/audio/sound_recipe.h"

#include <fmt/format.h>

#include <fstream>
#include <numbers>
#include <random>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLongestSound = 300;
constexpr double kHighestPitch = kSampleRate / 2.0;

/// One oscillator or noise source, sounded once for each of its notes.
struct Voice {
    /// The strength of each multiple of the pitch. Noise has none.
    std::vector<double> harmonics;
    /// In hertz; 0 is a rest.
    std::vector<double> notes;
    // Times are in seconds, and the cutoffs and tremoloRate in hertz, where a cutoff of 0 turns
    // its filter off. `glide` is the factor by which the pitch changes over a note: 2 rises an
    // octave.
    double glide, start, step, length, attack, decay, release, volume, lowPass, highPass, tremoloRate, tremoloDepth;
};

// Refuses unknown fields, so that a misspelt one is reported instead of leaving its default in
// force.
void CheckKeys(const Json& map, std::initializer_list<std::string_view> known) {
    if (!map.is_object()) throw ContentError(map, "expected a map");
    for (const auto& [key, value] : map.items())
        if (std::ranges::find(known, key) == known.end())
            throw ContentError(value, fmt::format("unknown field '{}'", key));
}

double ReadNumber(const Json& value, double max) {
    if (!value.is_number() || value < 0 || value > max)
        throw ContentError(value, fmt::format("expected a number from 0 to {}", max));
    return value.get<double>();
}

double Number(const Json& map, const char* key, double fallback, double max = kLongestSound) {
    return map.contains(key) ? ReadNumber(map[key], max) : fallback;
}

/// Hertz, a name such as "F#4" or "Bb2", or "." for a rest.
double ReadPitch(const Json& value) {
    if (!value.is_string()) return ReadNumber(value, kHighestPitch);
    const auto name = value.get<std::string>();
    if (name == ".") return 0;
    // The place of a letter in this string is its number of semitones above C: D is 2, E is 4, F
    // is 5.
    const size_t letter = name.empty() ? std::string::npos : std::string_view("C-D-EF-G-A-B").find(name[0]);
    // Another middle character gives 0, and the check below then refuses the name for its length.
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    if (letter == std::string::npos || name[0] == '-' || name.size() != (accidental != 0 ? 3U : 2U) ||
        name.back() < '0' || name.back() > '9')
        throw ContentError(value, fmt::format("'{}' is not a note", name));
    // "F#4" gives 5 + 1 - 9 + 0 = -3 semitones from A4, which is about 370 Hz.
    const int aboveA4 = static_cast<int>(letter) + accidental - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(aboveA4 / 12.0);
}

std::vector<double> ReadWave(const Json& wave) {
    std::vector<double> harmonics;
    if (wave.is_array() && !wave.empty()) {
        for (const Json& strength : wave) harmonics.push_back(ReadNumber(strength, 1));
        return harmonics;
    }
    // No harmonics means noise to Oscillate, which is why an empty list is not accepted above and
    // ends in the error below.
    if (wave == "noise") return {};
    if (wave == "sine") return {1};
    if (wave != "triangle" && wave != "square" && wave != "saw")
        throw ContentError(wave, "expected sine, triangle, square, saw, noise or a list of harmonics");
    // Square and triangle have odd multiples only. The triangle's alternate in sign: 1, 0, -1/9,
    // 0, 1/25.
    for (int n = 1; n <= 24; ++n) {
        if (wave == "saw")
            harmonics.push_back(1.0 / n);
        else if (n % 2 == 0)
            harmonics.push_back(0);
        else if (wave == "square")
            harmonics.push_back(1.0 / n);
        else
            harmonics.push_back((n % 4 == 1 ? 1.0 : -1.0) / (n * n));
    }
    return harmonics;
}

Voice ReadVoice(const Json& map) {
    CheckKeys(map, {"wave", "pitch", "glide", "start", "step", "length", "attack", "decay", "release", "volume",
                    "lowPass", "highPass", "tremoloRate", "tremoloDepth"});
    Voice voice{.harmonics = map.contains("wave") ? ReadWave(map["wave"]) : std::vector{1.0},
                .glide = Number(map, "glide", 1, 64),
                .start = Number(map, "start", 0),
                .step = Number(map, "step", 0),
                .length = Number(map, "length", 0),
                .attack = Number(map, "attack", 0.003),
                .decay = Number(map, "decay", 0),
                .release = Number(map, "release", 0.01),
                .volume = Number(map, "volume", 1, 100),
                .lowPass = Number(map, "lowPass", 0, kHighestPitch),
                .highPass = Number(map, "highPass", 0, kHighestPitch),
                .tremoloRate = Number(map, "tremoloRate", 0, kHighestPitch),
                .tremoloDepth = Number(map, "tremoloDepth", 0, 1)};
    // Noise ignores its pitch but is still sounded once for each note, so it needs one that is not
    // a rest.
    if (!map.contains("pitch"))
        voice.notes = {440};
    else if (!map["pitch"].is_array())
        voice.notes = {ReadPitch(map["pitch"])};
    else
        for (const Json& note : map["pitch"]) voice.notes.push_back(ReadPitch(note));
    return voice;
}

size_t Samples(double seconds) {
    return static_cast<size_t>(RoundToInt(seconds * kSampleRate));
}

std::vector<float> Oscillate(const Voice& voice, double pitch, size_t count, std::minstd_rand& noise) {
    std::vector<float> samples(count);
    // Multiplied in at each sample, this reaches the whole glide at the note's end: 440 Hz with a
    // glide of 2 ends at 880.
    const double glidePerSample = std::pow(voice.glide, 1.0 / static_cast<double>(count));
    double phase = 0;
    for (float& sample : samples) {
        double value = voice.harmonics.empty() ? 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1 : 0;
        // Multiples from half the sample rate up would fold back as false lower tones. The pitch
        // may glide, so the limit is tested at each sample.
        for (size_t n = 1; n <= voice.harmonics.size() && static_cast<double>(n) * pitch < kHighestPitch; ++n)
            if (voice.harmonics[n - 1] != 0) value += voice.harmonics[n - 1] * std::sin(phase * static_cast<double>(n));
        sample = static_cast<float>(value);
        // Adding up the phase keeps the wave unbroken while the pitch changes.
        phase += kTurn * pitch / kSampleRate;
        pitch *= glidePerSample;
    }
    return samples;
}

/// One pole. For a `cyclic` signal the filter starts in the state in which it ends.
void Filter(std::vector<float>& samples, double cutoff, bool keepLows, bool cyclic) {
    if (cutoff == 0) return;
    // The share of the gap to the input that `lows` closes at each sample; it nears 1 as the
    // cutoff rises.
    const double rate = 1 - std::exp(-kTurn * cutoff / kSampleRate);
    double lows = 0;
    // This pass changes no sample; it only brings the filter to the state in which the second pass
    // begins.
    if (cyclic)
        for (const float sample : samples) lows += (sample - lows) * rate;
    for (float& sample : samples) {
        lows += (sample - lows) * rate;
        sample = static_cast<float>(keepLows ? lows : sample - lows);
    }
}

// Attack and release lie within the length and multiply where they overlap. With a length of 1 and
// a release of 0.2, the level at 0.9 is halved. After `decay` seconds the decay alone leaves about
// 0.37. Times of 0 skip their step, so nothing is divided by them.
double Envelope(const Voice& voice, double time, double length) {
    double level = voice.decay > 0 ? std::exp(-time / voice.decay) : 1;
    if (time < voice.attack) level *= time / voice.attack;
    if (length - time < voice.release) level *= (length - time) / voice.release;
    return level;
}

void Mix(const Voice& voice, bool loop, std::minstd_rand& noise, std::vector<float>& mix) {
    const double duration = static_cast<double>(mix.size()) / kSampleRate;
    // A drone fills a loop with whole cycles and has no envelope, so the seam cannot be heard.
    const bool drone = loop && voice.length == 0 && voice.decay == 0;
    // In a drone of 2 seconds, 440.3 Hz would make 880.6 cycles; it becomes 881 cycles, or 440.5
    // Hz. A rate under half a cycle per loop becomes 0.
    const auto tuned = [&](double rate) { return drone ? std::round(rate * duration) / duration : rate; };
    const double tremoloRate = tuned(voice.tremoloRate);

    for (size_t note = 0; note < voice.notes.size(); ++note) {
        const double start = voice.start + static_cast<double>(note) * voice.step;
        // After 8 decay times the level is about 0.0003, so the note can end there. Without a
        // decay it lasts as long as the whole sound.
        double length = voice.length > 0 ? voice.length : (voice.decay > 0 ? 8 * voice.decay : duration);
        // Shortened before the envelope is applied, so the release still ends in silence. A note
        // that starts after the end gets no length and is skipped.
        if (!loop) length = std::min(length, duration - start);
        if (voice.notes[note] == 0 || length <= 0) continue;

        std::vector<float> samples = Oscillate(voice, tuned(voice.notes[note]), Samples(length), noise);
        // One pole falls by 6 dB per octave beyond its cutoff, so two passes make 12.
        for (int pole = 0; pole < 2; ++pole) {
            Filter(samples, voice.lowPass, true, drone);
            Filter(samples, voice.highPass, false, drone);
        }
        const size_t first = Samples(start);
        for (size_t i = 0; i < samples.size(); ++i) {
            const double time = static_cast<double>(i) / kSampleRate;
            // Swings between 1 and 1 - tremoloDepth, starting at full level: a depth of 0.4 goes
            // down to 0.6.
            const double tremolo = 1 - voice.tremoloDepth * (0.5 - 0.5 * std::cos(kTurn * tremoloRate * time));
            const double level = voice.volume * tremolo * (drone ? 1 : Envelope(voice, time, length));
            // In a loop of 1 second, a note of 0.5 seconds that starts at 0.8 has its last 0.3
            // seconds added at the beginning.
            mix[(first + i) % mix.size()] += static_cast<float>(samples[i] * level);
        }
    }
}

void AddEcho(const Json& echo, bool loop, std::vector<float>& mix) {
    CheckKeys(echo, {"delay", "feedback"});
    const size_t delay = Samples(Number(echo, "delay", 0.1));
    const auto feedback = static_cast<float>(Number(echo, "feedback", 0.3, 0.9));
    // The echoes are taken from this copy, since `mix` already holds earlier ones while they are
    // added.
    const std::vector<float> dry = mix;
    size_t offset = delay;
    // A feedback of 0.3 gives echoes at 0.3, 0.09, 0.027 and 0.0081, and stops before 0.0024. The
    // limit of 0.9 makes sure that the level falls and the loop ends.
    for (float level = feedback; level > 0.005F; level *= feedback, offset += delay)
        for (size_t i = 0; i < dry.size() && (loop || i + offset < dry.size()); ++i)
            mix[(i + offset) % mix.size()] += dry[i] * level;
}

void WriteWav(const std::filesystem::path& file, std::span<const float> samples) {
    std::string bytes;
    const auto put = [&](size_t value, int size) {
        // Low byte first. A negative sample keeps its two's complement in the two bytes written:
        // -1 becomes FF FF.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    // Counts what follows this field: 36 bytes of header and 2 for each sample.
    put(36 + 2 * samples.size(), 4);
    // This form, with its format chunk ahead of the data, is the one that the sound device can
    // read where the file is mapped.
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // Uncompressed.
    put(1, 2);  // One channel.
    put(kSampleRate, 4);
    put(2 * kSampleRate, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(2 * samples.size(), 4);
    // Expects samples from -1 to 1, which the scaling to a peak of at most 1 provides.
    for (const float sample : samples) put(static_cast<size_t>(RoundToInt(sample * 32767)), 2);

    std::filesystem::create_directories(file.parent_path());
    // Flushed before the test, so that a failure to write out the buffered bytes is noticed too.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
}

}  // namespace

std::vector<float> SynthesizeSound(const Json& recipe) {
    CheckKeys(recipe, {"duration", "loop", "peak", "voices", "echo", "volumeControl"});
    std::vector<float> mix(Samples(Number(recipe, "duration", 0)));
    if (mix.empty()) throw ContentError(recipe, "a sound needs a duration");
    if (!recipe.contains("voices") || !recipe["voices"].is_array())
        throw ContentError(recipe, "a sound needs a list of voices");
    const bool loop = recipe.contains("loop") && recipe["loop"] == true;

    std::minstd_rand noise;
    for (const Json& voice : recipe["voices"]) Mix(ReadVoice(voice), loop, noise, mix);
    if (recipe.contains("echo")) AddEcho(recipe["echo"], loop, mix);

    // A sound that is cut off would click.
    const size_t fade = loop ? 0 : std::min(mix.size(), Samples(0.005));
    // Counts back from the end: the last sample is multiplied by 0, and those before it by
    // steadily more.
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);

    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // Also keeps the gain below from dividing by 0.
    if (loudest == 0) throw ContentError(recipe, "the sound is silent");
    // A loudest sample of 2 with a peak of 0.5 gives a gain of 0.25. The voices' volumes therefore
    // count only against each other: doubling them all changes nothing.
    const auto gain = static_cast<float>(Number(recipe, "peak", 0.5, 1)) / loudest;
    for (float& sample : mix) sample *= gain;
    return mix;
}

void BakeSound(const std::filesystem::path& recipeFile, const std::filesystem::path& wavFile) {
    // The sound is complete before the file is opened, so a recipe that is refused leaves an
    // existing WAV file as it was.
    WriteWav(wavFile, SynthesizeSound(YamlDocument::Load(recipeFile)->Root()));
}

}  // namespace paxhaven
