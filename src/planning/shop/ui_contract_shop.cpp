/*
 * Keeps the shop's list in step with the contracts, the chosen sorting and the tutorial. Opening
 * the window enables the binder, which combines these sources, sorts the models and hands them to
 * the adapter; closing it disables the binder and so drops its subscriptions. The adapter turns
 * the models into rows by their state, then either merges them into the list or rebuilds it, as
 * the trigger in ContractShopDataSetChangeHolder tells it. The window itself writes the recap of
 * signed contracts on opening, and shows or hides the refresh panel.
 */
#include "planning/shop/ui_contract_shop.h"

#include "airlines/contracts/player_contract_manager.h"
#include "engine/reactive/combine.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "planning/shop/contract_shop_sorting.h"
#include "planning/shop/contract_shop_view_models.h"
#include "planning/shop/ui_contract_shop_refresh_panel.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/recycler_view.h"

namespace paxhaven {

class ContractShopAdapter final : public MultiViewTypeAdapter {
    REFLECTED(ContractShopAdapter, MultiViewTypeAdapter);

public:
    /// Unless the data set has changed, rows that stay keep their views.
    void RefreshContracts(const ContractShopModels& models) {
        const ContractShopViewModelFactory& factory = *GetComponent<ContractShopViewModelFactory>();
        std::vector<ViewTypeItem> items;
        for (const auto& model : models) items.emplace_back(GetViewType(model.State), factory.GetViewModel(model));
        _emptyHint->SetActive(items.empty());

        // A merge begun for earlier models is dropped first, so that it can't go on working on a
        // list that now gets newer rows.
        _merge.Dispose();
        if (!GetComponentInParent<ContractShopDataSetChangeHolder>()->GetTriggerValue()) {
            _merge = ReplaceObservable(std::move(items), ReplacingMode::Override).Subscribe();
            return;
        }
        Clear();
        // Comes before the rows change: the scroll view must hear that loading starts before the
        // recycler's update reports its end.
        ListenToListContentLoaded();
        for (ViewTypeItem& item : items) Add(std::move(item));
        NotifyDataSetChanged();
    }

private:
    bool HasStableIds() const override { return true; }

    /// In the order of the states.
    std::vector<TemplateAndType> GetViewHoldersAndTypes() override {
        // GetViewType indexes this list by the state's number, so a state added to the enum or
        // moved in it needs the same change here. Cancelled stands before completed, unlike in the
        // fields below.
        return {Showing<SignableContractViewModel>(_signable), Showing<ReadyToPlanContractViewModel>(_readyToPlan),
                Showing<PlannedContractViewModel>(_planned), Showing<CancelledContractViewModel>(_cancelled),
                Showing<CompletedContractViewModel>(_completed)};
    }

    // A state beyond the end of the list throws from at() instead of getting another state's row.
    std::uint32_t GetViewType(ContractState state) {
        return GetViewHoldersAndTypes().at(static_cast<std::size_t>(state)).Template->GetViewType();
    }

    void OnBindViewHolder(ViewHolder& holder, int position) override {
        // Its row's tutorial ids first: the bind tells a hint that is on already which row it now shows.
        UserInterfaceUtils::InitializeFunnelInfoIfNeeded(holder, position,
                                                         GetItemAt(position).Get<ContractRowViewModel>()->ContractId);
        MultiViewTypeAdapter::OnBindViewHolder(holder, position);
    }

    void ListenToListContentLoaded() {
        const Ref<FunnelUIScrollView> funnel = GetComponent<FunnelUIScrollView>();
        funnel->StartListLoading();
        GetRecyclerView()->AddPostUpdateViewsCall([funnel] { funnel->EndListLoading(); });
    }

    Ref<ViewHolder> _signable, _readyToPlan, _planned, _completed, _cancelled;
    Ref<SceneObject> _emptyHint;
    Subscription _merge;
};
REFLECT(ContractShopAdapter, _signable, _readyToPlan, _planned, _completed, _cancelled, _emptyHint);

/// Sorts the shop's contracts into its list, at most once a frame. It runs only while the shop is open.
class ContractShopBinder final : public Behaviour {
    REFLECTED(ContractShopBinder, Behaviour);

    void OnEnable() override {
        const auto sorts = GetComponent<ContractShopSortGroupHolder>()->SortParams();
        // The first value is what the sorting already was when the shop opened, so it is skipped,
        // and a later change turns the trigger on for a full rebuild. This is subscribed ahead of
        // the combined stream, so the trigger is on before the throttled refresh reads it.
        sorts.Skip(1)
            .Subscribe([this] { GetComponent<ContractShopDataSetChangeHolder>()->SetTriggerOn(); })
            .AddToOnDisable(this);
        // A tutorial's own order holds over the sorted one, and a change of it rebuilds the list.
        const Ref<FunnelRecyclerViewSortController> sorter = GetComponent<FunnelRecyclerViewSortController>();
        // CombineLatest stays silent until each source has given a value, so both branches supply
        // one: StartWith ahead of the forced refreshes, or a single Unit where the object has no
        // sort controller.
        const Observable<Unit> refresh = sorter ? sorter->ForceRefresh().StartWith({}) : Observable<Unit>::Return();
        CombineLatest(GetComponent<ContractShopModelListHolder>()->ModelList(), sorts, refresh)
            .ThrottleFrame(0)
            .Subscribe([this](const ContractShopModels& models, const ContractShopSortParams& criteria, Unit) {
                _adapter->RefreshContracts(OverrideSortIfNeeded(SortContracts(models, criteria)));
            })
            .AddToOnDisable(this);
    }

    ContractShopModels OverrideSortIfNeeded(ContractShopModels list) const {
        const Ref<FunnelRecyclerViewSortController> sorter = GetComponent<FunnelRecyclerViewSortController>();
        return sorter ? sorter->OverrideSorting(std::move(list)) : list;
    }

    Ref<ContractShopAdapter> _adapter;
};
REFLECT(ContractShopBinder, _adapter);

REFLECT(UIContractShop, _refreshPanel, _signedContractsRecapText);

void UIContractShop::OpenActions() {
    UpdateSignedContractsRecapText();
    _refreshPanel->Show();
    GetComponent<ContractShopBinder>()->SetEnabled(true);
}

void UIContractShop::CloseActions() {
    _refreshPanel->Hide();
    GetComponent<ContractShopBinder>()->SetEnabled(false);
}

void UIContractShop::UpdateSignedContractsRecapText() {
    const int active = PlayerContractManager::Instance().SignedActiveContractsAmount();
    const int limit = PlayerContractManager::Instance().SignedContractsLimit();
    const std::string recap = fmt::format("{}/{}", active, limit);
    // At 3 of 5 the recap reads 3/5 in the text's own colour; at 5 of 5 it turns red, and a count
    // above the limit is red too.
    _signedContractsRecapText->SetText(active >= limit ? StringExtensions::ToColored(recap, {1, 0, 0, 1}) : recap);
}

}  // namespace paxhaven
