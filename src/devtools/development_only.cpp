#include "devtools/development_only.h"

#include "engine/assets/prefab_loader.h"
#include "foundation/core/developer_mode.h"

namespace paxhaven {
namespace {

// Made, they would be destroyed as soon as they woke: the debug panel alone is some hundreds of objects of every
// airport's interface.
const LeftOutObjects developersObjects(TypeOf<DevelopmentOnlySceneObject>(), [] { return !DeveloperMode::IsOn(); });

}  // namespace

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
