#pragma once

#include <string>

#include "engine/reactive/observable.h"

namespace paxhaven {

/// The links that reach the game, and the other applications on the device.
namespace AppLinks {

/// The link that the game was started with, or the empty text.
const std::string& LaunchLink();
void SetLaunchLink(std::string link);

/// The links that arrive while the game runs.
Observable<std::string> Activated();
void Activate(const std::string& link);

/// The maker's other games are not made for the desktop.
inline bool IsInstalled(const std::string& /*bundleId*/) {
    return false;
}

}  // namespace AppLinks

}  // namespace paxhaven
