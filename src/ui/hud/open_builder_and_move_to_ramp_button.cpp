/*
 * Leads from a list's row to its ramp: the applier turns the row's uid into a ramp, and a click
 * leaves the open screen before the camera moves there.
 */
#include "ui/hud/open_builder_and_move_to_ramp_button.h"

#include <algorithm>

#include "airport/buildables/airside/ramp.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(OpenBuilderAndMoveToRampButton, OPTIONAL(_associatedRamp));
REFLECT(AssociatedRampApplier);

void OpenBuilderAndMoveToRampButton::OnClick() {
    UIManager& ui = *UIManager::Instance();
    if (ui.IsExteriorView().Value()) return;
    ui.QuitScreenToHomepage();
    // A ramp gone since the button was aimed has no place to show.
    if (_associatedRamp) _associatedRamp->MoveCameraToRampBuildableZone();
}

void AssociatedRampApplier::ApplyDataOnView(const std::optional<std::string>& uid) {
    const auto& ramps = GameEngine::BuildableManager().All<Ramp>();
    // A row without a uid matches no ramp, and the check keeps an empty optional from being
    // dereferenced.
    const auto found =
        std::ranges::find_if(ramps, [&uid](const Ref<Ramp>& ramp) { return uid && ramp->UID() == *uid; });
    // No match clears the button's ramp, so that it does not keep the one from an earlier uid.
    View()->SetRamp(found == ramps.end() ? Ref<Ramp>{} : *found);
}

}  // namespace paxhaven
