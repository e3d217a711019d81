#pragma once

#include <cstdint>

namespace paxhaven {

/// The whole device's memory, in megabytes.
namespace MemoryUtils {

std::int64_t TotalMemory();
/// With more than this in use, the device is short of memory.
std::int64_t MemoryThreshold();
float UsedMemory();

}  // namespace MemoryUtils

// The game is built for the desktop only.

struct AndroidUtils {
    static constexpr bool RunningOnAndroidDevice() { return false; }
    static constexpr int GetAPIVersion() { return 0; }
};

struct iOSUtils {
    static constexpr bool RunningOniOSDevice() { return false; }
    static constexpr int GetAPIVersion() { return -1; }
};

namespace EngineUtils {

void QuitTheGame();

}  // namespace EngineUtils

}  // namespace paxhaven
