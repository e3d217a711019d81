#pragma once

#include <optional>
#include <string>

#include "ui/framework/binding/applier.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class Ramp;

/// Takes the player from a window back to the terminal, in front of the place where its ramp's boarding desks go.
/// Nothing happens while the airport is seen from outside, where that place cannot be seen.
class OpenBuilderAndMoveToRampButton final : public BaseButton {
    REFLECTED(OpenBuilderAndMoveToRampButton, BaseButton);

public:
    void SetRamp(Ref<Ramp> ramp) { _associatedRamp = std::move(ramp); }
    const Ref<Ramp>& AssociatedRamp() const { return _associatedRamp; }
    void OnClick() override;

private:
    Ref<Ramp> _associatedRamp;
};

/// Aims the button of a list's row at the ramp that the row shows, found by its uid.
class AssociatedRampApplier final : public SelectorApplier<std::optional<std::string>, OpenBuilderAndMoveToRampButton> {
    REFLECTED(AssociatedRampApplier, SelectorApplier);

protected:
    void ApplyDataOnView(const std::optional<std::string>& uid) override;
};

}  // namespace paxhaven
