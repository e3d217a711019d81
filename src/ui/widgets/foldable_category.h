#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/scene/behaviour.h"
#include "foundation/reactive/models/view_model.h"
#include "ui/widgets/view_model_interfaces.h"

namespace paxhaven {

class ModelHolder;

struct FolderSeparatorViewModel : ViewModel, IFoldElement, IButtonAction {};

/// A part of a list that a tap on its separator folds away.
class FoldableCategory final : public Behaviour {
    REFLECTED(FoldableCategory, Behaviour);

    void OnStart() override { SetFolded(_foldedByDefault); }
    void SetFolded(bool folded);

    Ref<ModelHolder> _separatorModelHolder;
    std::vector<Ref<SceneObject>> _elementsToHide;
    bool _foldedByDefault = false;
};

}  // namespace paxhaven
