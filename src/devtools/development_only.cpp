#include "devtools/development_only.h"

namespace paxhaven {

REFLECT(DevelopmentOnlyScript);
REFLECT(DevelopmentOnlySceneObject);

void DevelopmentOnlyScript::OnCreate() {
    Destroy(this);
}

void DevelopmentOnlySceneObject::OnCreate() {
    DestroyImmediate(&GetSceneObject());
}

}  // namespace paxhaven
