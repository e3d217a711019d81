#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/log.h"

namespace paxhaven::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder of the fuzzer's own, emptied for each input, for a reader of files in the data folder. The game's log stays
/// off the console.
inline std::filesystem::path EmptyFolder(const std::string& name) {
    static const bool quiet = [] {
        Log::SetConsoleOutput(false);
        return true;
    }();
    std::ignore = quiet;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("paxhaven-fuzz-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

/// Runs `parse`. A refusal must be a std::exception that says what is wrong; anything else ends the run as a crash.
template <class Parse>
void ExpectClearError(Parse parse) {
    try {
        parse();
    } catch (const std::exception& error) {
        if (std::string_view(error.what()).empty()) {
            std::fputs("refused without a reason\n", stderr);
            std::abort();
        }
    }
}

}  // namespace paxhaven::fuzz
