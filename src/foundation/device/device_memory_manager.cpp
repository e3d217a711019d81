#include "foundation/device/device_memory_manager.h"

#include "engine/core/log.h"
#include "engine/io/system_memory.h"
#include "engine/reactive/timers.h"

namespace paxhaven {

REFLECT(DeviceMemoryManager);

void DeviceMemoryManager::OnStart() {
    // The desktop sends no warning, so the figures are polled.
    Interval(TimeSpan::FromSeconds(10), TimeBase::Real)
        .Select([] { return SystemMemory::Read().IsLow(); })
        .DistinctUntilChanged()
        .WhereTrue()
        .Subscribe([] { Log::Error("[DeviceMemoryManager] Low memory!"); })
        .AddTo(this);
}

}  // namespace paxhaven
