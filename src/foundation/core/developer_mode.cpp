#include "foundation/core/developer_mode.h"

#include <atomic>

#include "foundation/core/player_pref.h"

namespace paxhaven {
namespace {

// Not a Static: a launch option belongs to the process, not to one start of the game.
std::atomic<bool> launchOption = false;

}  // namespace

bool DeveloperMode::IsOn() {
    return launchOption.load(std::memory_order_relaxed) || PlayerPrefsUtils::GetBool(PreferenceKey);
}

void DeveloperMode::SetLaunchOption(bool on) {
    launchOption.store(on, std::memory_order_relaxed);
}

}  // namespace paxhaven
