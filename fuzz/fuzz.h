#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

namespace paxhaven::fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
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
