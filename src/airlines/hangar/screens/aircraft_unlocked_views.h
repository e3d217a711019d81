#pragma once

#include "airlines/hangar/screens/hangar_view_models.h"
#include "ui/widgets/views.h"

namespace paxhaven {

/// Fades the graphic of its object for an aircraft that the airline cannot fly yet, keeping its colour; inverted, it
/// fades the unlocked ones instead.
class AircraftUnlockedTransparencyView final : public InterfaceView<IAircraftUnlocked> {
    REFLECTED(AircraftUnlockedTransparencyView, Behaviour);

    void Show(const IAircraftUnlocked& model) override;

    float _alpha = 0.5F;
    bool _invert = false;
};

/// Shows the graphic of its object only for an unlocked aircraft; inverted, only for a locked one.
class AircraftUnlockedVisibilityView final : public InterfaceView<IAircraftUnlocked> {
    REFLECTED(AircraftUnlockedVisibilityView, Behaviour);

    void Show(const IAircraftUnlocked& model) override;

    bool _invert = false;
};

}  // namespace paxhaven
