#include "devtools/development_only.h"

namespace paxhaven {

REFLECT(DevelopmentOnlyScript);
REFLECT(DevelopmentOnlySceneObject);

void DevelopmentOnlyScript::OnCreate() {
    // Disabled at once, so that a subclass does not run its Update in the frame before the removal.
    SetEnabled(false);
    Destroy(this);
}

void DevelopmentOnlySceneObject::OnCreate() {
    DestroyImmediate(&GetSceneObject());
}

}  // namespace paxhaven
