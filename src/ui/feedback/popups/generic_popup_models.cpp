/*
 * Registers the popup variable and its collection for reflection, and filters what the variable
 * stores.
 */
#include "ui/feedback/popups/generic_popup_models.h"

#include "engine/reflect/reflect.h"

namespace paxhaven {

REFLECT(GenericPopupModelReactiveVariable);
REFLECT(GenericPopupScriptablesCollection, _genericChoicePopupModel, _genericDeleteAccountPopupModel,
        _genericInformationPopupModel, _genericWarningPopupModel, _genericBlockingPopupModel);

void GenericPopupModelReactiveVariable::SetValue(Model model) {
    // An equal model is dropped without notifying listeners. Null skips this test, so emptying
    // gets through.
    if (model && Value() && model->Equals(*Value())) return;
    _model.SetValue(std::move(model));
}

}  // namespace paxhaven
