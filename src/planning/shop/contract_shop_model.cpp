/*
 * Turns the contracts of the ContractManager into the list that the shop shows, and works out
 * which prerequisites a contract lists. A refresh walks the generated contracts, leaves out the
 * hidden ones and publishes a new vector of snapshots to the observers. A change in the number of
 * contracts takes the reset path, which raises the rebuild flag first; signing, completion and the
 * shop coming into sight take the plain refresh.
 */
#include "planning/shop/contract_shop_model.h"

#include <algorithm>

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/generation/contract_generation_config.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "foundation/events/messenger_events.h"
#include "ui/framework/navigation/screen_element.h"

namespace paxhaven {

REFLECT(ContractShopDataSetChangeHolder);
REFLECT(ContractShopModelListHolder);

// Both kinds of row share one integer scale: an offer gives its contract type as it is, a signed
// contract its state moved up by 2, so a state of value 1 ranks as 3.
int contract_shop::ContractModel::GetFlightTypeCompareValue() const {
    return State == ContractState::Signable ? static_cast<int>(Info->GetContractType()) : static_cast<int>(State) + 2;
}

std::vector<RequiredPrerequisite> contract_shop::ListedPrerequisites(const ContractInfo& contract) {
    std::vector<RequiredPrerequisite> listed = contract.ContractPrerequisites();
    // The generation asks for stairs only of an airline that also flies short hauls; one that flies none needs them
    // as much, and an offer that read "Nothing" would lose every flight.
    const Ref<AircraftModel>& model = contract.GetAircraftModel();
    const auto asksForStairs = [](const RequiredPrerequisite& each) {
        return each.Prerequisite.Is<OwnStairTrucksContractPrerequisite>();
    };
    // A missing model, an aircraft that needs no stairs or a list that already asks for them ends
    // the work here, so the code below adds no second entry for stairs.
    if (!model || !model->NeedsStairTruck() || std::ranges::any_of(listed, asksForStairs)) return listed;
    const Ref<AirportData> airport = Airport::Current();
    if (!airport || !airport->GetContractGenerationConfig()) return listed;
    // Added at the end, so the contract's own prerequisites keep their places.
    if (const Ref<ContractPrerequisite>& stairs =
            airport->GetContractGenerationConfig()->OwnStairTrucksContractPrerequisite())
        listed.push_back({stairs, 1});
    return listed;
}

std::vector<RequiredPrerequisite> contract_shop::CardPrerequisites(const ContractInfo& contract) {
    std::vector<RequiredPrerequisite> shown = ListedPrerequisites(contract);
    // Erases from a copy: the full list, which the sorting counts, still holds the belt loaders.
    std::erase_if(shown, [](const RequiredPrerequisite& each) {
        return each.Prerequisite.Is<OwnBeltLoadersContractPrerequisite>();
    });
    return shown;
}

void ContractShopModelListHolder::OnGameReady() {
    // Watches the count alone. A contract that changes state while the count stays the same does
    // not come through here; the refresher below covers signing and completion.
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
    // Entries point to their contracts, so a contract can change behind an entry that looks the
    // same; the forced notification reaches the observers even then.
    _modelList.SetValueAndForceNotify(std::move(models));
}

void ContractShopModelListHolder::ResetModelList() {
    // The flag goes up before the refresh notifies, so that an observer that reads it on that
    // notification finds it raised.
    GetComponent<ContractShopDataSetChangeHolder>()->SetTriggerOn();
    RefreshModelList();
}

/// Refreshes the list when the shop comes into sight, and when a contract is signed or ends.
class ContractShopModelListRefresher final : public Behaviour {
    REFLECTED(ContractShopModelListRefresher, Behaviour);

    void OnEnable() override {
        // Takes whatever arguments come, so that one lambda serves the visibility and both
        // messages.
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
