/*
 * Builds a new separator model on each fold change and switches the listed elements to match.
 */
#include "ui/widgets/foldable_category.h"

#include "engine/reflect/reflect.h"
#include "foundation/reactive/models/model_holder.h"

namespace paxhaven {

REFLECT(FoldableCategory, _separatorModelHolder, _elementsToHide, _foldedByDefault);

void FoldableCategory::SetFolded(bool folded) {
    FolderSeparatorViewModel separator;
    separator.IsFolded = folded;
    // The state is captured by value: after SetFolded(true), the action calls SetFolded(false),
    // which installs the next action.
    separator.ButtonAction = [self = Ref(this), folded] {
        if (self) self->SetFolded(!folded);
    };
    _separatorModelHolder->SetModel(separator);
    for (const Ref<SceneObject>& element : _elementsToHide) element->SetActive(!folded);
}

}  // namespace paxhaven
