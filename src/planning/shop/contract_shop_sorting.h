#pragma once

#include "foundation/reactive/models/view_model.h"
#include "planning/shop/contract_shop_model.h"

namespace paxhaven {

class ModelHolder;

ENUM(ContractShopSortType, Company, Reward, SlotTime, Aircraft, Flight, Requirements);
ENUM(ContractShopSortDirection, None, Ascending, Descending);

/// The criteria that are on, from the one changed longest ago to the newest, which decides first.
using ContractShopSortParams = std::vector<std::pair<ContractShopSortType, ContractShopSortDirection>>;

/// With no criterion on, those with a new aircraft come first; with one on, the criteria alone decide, and ties keep
/// their order.
ContractShopModels SortContracts(ContractShopModels models, const ContractShopSortParams& criteria);

struct ContractShopSortViewModel final : ViewModel {
    ContractShopSortDirection Direction{};
    Action OnClick;
};

/// The directions of the shop's six sort buttons. They last while the shop is closed.
class ContractShopSortGroupHolder final : public Behaviour {
    REFLECTED(ContractShopSortGroupHolder, Behaviour);

public:
    /// The present list at once, so that a shop that opens at the end of a frame fills its list in the next, the first
    /// that draws it; then the last change of each frame at its end.
    Observable<ContractShopSortParams> SortParams() const {
        return _sortParams.AsObservable().Skip(1).ThrottleToEndOfFrame().StartWith(_sortParams.Value());
    }
    /// Up, then down, then up again.
    void SetToNextDirection(ContractShopSortType type);
    void ResetSorts() { _sortParams.SetValue({}); }

private:
    void OnStart() override;
    void InitializeButtons();
    ContractShopSortDirection DirectionOf(ContractShopSortType type) const;

    Ref<ModelHolder> _companyHolder, _rewardHolder, _slotTimeHolder, _aircraftHolder, _flightHolder,
        _requirementsHolder;
    ReactiveProperty<ContractShopSortParams> _sortParams;
};

}  // namespace paxhaven
