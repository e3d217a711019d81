#include "foundation/device/device_info.h"

#include <sys/utsname.h>

#include <fmt/format.h>

#include "engine/io/system_memory.h"
#include "engine/scene/engine.h"

namespace paxhaven {
namespace {

constexpr std::int64_t kMegabyte = 1024 * 1024;

// Both figures are kept once the system has given them; 0 means not given yet, so it is asked again.
std::int64_t totalMemory = 0;
std::int64_t memoryThreshold = 0;

}  // namespace

std::int64_t MemoryUtils::TotalMemory() {
    if (totalMemory == 0) totalMemory = SystemMemory::Read().total / kMegabyte;
    return totalMemory;
}

std::int64_t MemoryUtils::MemoryThreshold() {
    if (memoryThreshold == 0) memoryThreshold = TotalMemory() - SystemMemory::Read().LowThreshold() / kMegabyte;
    return memoryThreshold;
}

float MemoryUtils::UsedMemory() {
    return static_cast<float>(TotalMemory() - SystemMemory::Read().available / kMegabyte);
}

void EngineUtils::QuitTheGame() {
    Engine::RequestQuit();
}

std::string EngineUtils::DeviceModel() {
    utsname name{};
    if (uname(&name) != 0) return "unknown";
    return fmt::format("{} {}", name.sysname, name.machine);
}

}  // namespace paxhaven
