/*
 * Logs a second instance; OnCreate calls this just before OnInstanceDuplicated, which by default
 * destroys the newcomer.
 */
#include "foundation/core/behaviour_singleton.h"

#include "foundation/logging/package_logs.h"

namespace paxhaven {

void detail::LogDuplicateSingleton(const std::type_info& type) {
    tolvar::Logs::Singleton.Error().Write("Multiple instances of {}!", TypeNameOf(type));
}

}  // namespace paxhaven
