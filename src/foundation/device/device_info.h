#pragma once

#include <cstdint>
#include <string>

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
/// The system and machine the game runs on, such as "Linux x86_64".
std::string DeviceModel();

}  // namespace EngineUtils

}  // namespace paxhaven
