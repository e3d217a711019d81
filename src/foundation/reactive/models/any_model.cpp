/*
 * Compares two models, by content when both are view models, otherwise by the object they hold.
 */
#include "foundation/reactive/models/any_model.h"

namespace paxhaven {

bool AnyModel::operator==(const AnyModel& other) const {
    if (_viewModel && other._viewModel) return _viewModel == other._viewModel || _viewModel->Equals(*other._viewModel);
    return _shared == other._shared && _object == other._object;
}

}  // namespace paxhaven
