#include "devtools/development_only.h"

#include "foundation/core/developer_mode.h"

namespace paxhaven {

REFLECT(DevelopmentOnlyScript);
REFLECT(DevelopmentOnlySceneObject);

void DevelopmentOnlyScript::OnCreate() {
    if (DeveloperMode::IsOn()) return;
    // Disabled at once, so that a subclass does not run its Update in the frame before the removal.
    SetEnabled(false);
    Destroy(this);
}

void DevelopmentOnlySceneObject::OnCreate() {
    if (DeveloperMode::IsOn()) return;
    DestroyImmediate(&GetSceneObject());
}

}  // namespace paxhaven
