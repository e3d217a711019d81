#include "planning/shop/contract_shop_model.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "foundation/events/messenger_events.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(ContractShopDataSetChangeHolder);
REFLECT(ContractShopModelListHolder);

int contract_shop::ContractModel::GetFlightTypeCompareValue() const {
    return State == ContractState::Signable ? static_cast<int>(Info->GetContractType()) : static_cast<int>(State) + 2;
}

void ContractShopModelListHolder::OnGameReady() {
    ContractManager::Instance()
        ->GeneratedContracts.ObserveCountChanged(true)
        .Subscribe([this] { ResetModelList(); })
        .AddTo(this);
}

void ContractShopModelListHolder::RefreshModelList() {
    ContractShopModels models;
    for (const auto& [id, contract] : ContractManager::Instance()->GeneratedContracts)
        if (!ContractManager::IsHidden(*contract))
            models.push_back({contract, GetContractState(id), contract->GetTotalProfitRounded()});
    _modelList.SetValueAndForceNotify(std::move(models));
}

void ContractShopModelListHolder::ResetModelList() {
    GetComponent<ContractShopDataSetChangeHolder>()->SetTriggerOn();
    RefreshModelList();
}

/// Refreshes the list when the shop comes into sight, and when a contract is signed or ends.
class ContractShopModelListRefresher final : public Behaviour {
    REFLECTED(ContractShopModelListRefresher, Behaviour);

    void OnEnable() override {
        const auto refresh = [list = GetComponent<ContractShopModelListHolder>()](auto&&...) {
            list->RefreshModelList();
        };
        _contractShopElement->IsVisible().WhereTrue().Subscribe(refresh).AddToOnDisable(this);
        Messenger::AddListener(MessengerEvents::ContractSignedByPlayer, refresh).AddToOnDisable(this);
        Messenger::AddListener(MessengerEvents::ContractCompleted, refresh).AddToOnDisable(this);
    }

    Ref<ScreenElement> _contractShopElement;
};
REFLECT(ContractShopModelListRefresher, _contractShopElement);

}  // namespace paxhaven
