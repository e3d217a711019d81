/*
 * While enabled, passes the two halves of each row it receives to two model holders; disabling
 * ends the subscription and enabling starts a new one.
 */
#include "ui/widgets/double_view_model.h"

namespace paxhaven {

REFLECT(DoubleViewModelDataSetter, _topModelHolder, _downModelHolder);

void DoubleViewModelDataSetter::OnEnable() {
    GetModelObservableNotNull<DoubleViewModel>(this)
        .Subscribe([this](const Ptr<DoubleViewModel>& row) {
            _topModelHolder->SetModel(row->First);
            _downModelHolder->SetModel(row->Second);
        })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
