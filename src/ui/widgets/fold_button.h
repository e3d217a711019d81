#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/controls/button.h"

namespace paxhaven {

/// A Button that folds something away, and knows whether it is folded.
class FoldButton final : public Behaviour {
    REFLECTED(FoldButton, Behaviour);

public:
    Ref<Button> GetButton() const { return GetComponent<Button>(); }
    const ReadOnlyReactiveProperty<bool>& Folded() const { return _folded; }
    /// Notifies even when nothing changes.
    void SetFolded(bool folded) { _folded.SetValueAndForceNotify(folded); }

private:
    ReactiveProperty<bool> _folded;
};

}  // namespace paxhaven
