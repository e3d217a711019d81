#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/json_fwd.h"

namespace paxhaven {

inline constexpr int kSampleRate = 44100;

/// Makes the mono samples that a sound recipe describes, the same every time. Throws ContentError.
std::vector<float> SynthesizeSound(const Json& recipe);

/// Writes the sound of a `*.sound.yaml` file as a 16-bit WAV file.
void BakeSound(const std::filesystem::path& recipeFile, const std::filesystem::path& wavFile);

}  // namespace paxhaven
