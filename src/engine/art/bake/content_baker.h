#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace paxhaven {

struct BakeReport {
    /// The sheets, pictures and sounds that were made anew, relative to the output folder.
    std::vector<std::string> written;
    std::vector<std::string> errors;
};

/// Turns the `*.sheet.yaml` and `*.sound.yaml` files under `source` into what the game loads. Only what has changed
/// is made again, and what no longer has a source is deleted. A faulty file does not hold up the others.
BakeReport BakeContent(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace paxhaven
