#include "foundation/device/device_info.h"

#include <sys/utsname.h>

#include <fmt/format.h>

#include "engine/io/system_memory.h"
#include "engine/scene/engine.h"

namespace paxhaven {
namespace {

constexpr std::int64_t kMegabyte = 1024 * 1024;

const SystemMemory& FirstReading() {
    static const SystemMemory memory = SystemMemory::Read();
    return memory;
}

}  // namespace

std::int64_t MemoryUtils::TotalMemory() {
    return FirstReading().total / kMegabyte;
}

std::int64_t MemoryUtils::MemoryThreshold() {
    return TotalMemory() - FirstReading().LowThreshold() / kMegabyte;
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
