#pragma once

namespace paxhaven {

/// The tutorial's own player preferences.
namespace FTUEPlayerPref {

/// Whether the tutorials run. Reading it while it is absent stores `defaultValue` first.
bool GetFunnelsToggledPlayerPref(bool defaultValue);
void SetFunnelsToggledPlayerPref(bool value);

// TODO(tutorial): the checkpoint, "CurrentFunnel" and "CurrentBlock", once the funnels run.

}  // namespace FTUEPlayerPref

}  // namespace paxhaven
