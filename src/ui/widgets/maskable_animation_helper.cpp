/*
 * Applies the flag to inactive graphics too, so one switched on later already has it; graphics
 * added afterwards need another call.
 */
#include "ui/widgets/maskable_animation_helper.h"

#include "engine/ui/graphics/graphic.h"

namespace paxhaven {

REFLECT(MaskableAnimationHelper, METHOD(SetMaskable));

void MaskableAnimationHelper::SetMaskable(bool maskable) {
    for (const Ref<Graphic>& graphic : GetSceneObject().GetComponentsInChildren<Graphic>(Inactive::Include))
        graphic->SetMaskable(maskable);
}

}  // namespace paxhaven
