/*
 * Offers new contracts for the shop, or ways to cut short the wait for them. While the panel is
 * enabled, CanGenerate switches between the refresh button and the group of price, ad and
 * countdown, and a tick each second renews that group. Paying and earning an ad's reward both lead
 * to ResetContractRefreshCooldown, while the refresh button calls RefreshContracts. The
 * subscriptions end when the panel is disabled and are made again when it is next enabled.
 */
#include "planning/shop/ui_contract_shop_refresh_panel.h"

#include "airlines/contracts/contract_manager.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "economy/wallet/currency_manager.h"
#include "engine/reactive/timers.h"
#include "engine/ui/graphics/text.h"
#include "foundation/reactive/stream_extensions.h"
#include "planning/shop/contract_shop_sorting.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/ads/ad_buttons.h"
#include "services/ads/velkor_ad_manager.h"
#include "ui/widgets/abbreviation_utility.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

class UIContractShopRefreshButton final : public ObservableButton {
    REFLECTED(UIContractShopRefreshButton, ObservableButton);

    void OnClick() override { ContractGeneration::RefreshContracts(); }
};
REFLECT(UIContractShopRefreshButton);

class UIContractShopRefreshCooldownTimer final : public Behaviour {
    REFLECTED(UIContractShopRefreshCooldownTimer, Behaviour);

public:
    void Refresh() { _cooldownText->SetText(ContractGeneration::Instance()->GetNexRefreshRemainingTimeText()); }

private:
    Ref<Text> _cooldownText;
};
REFLECT(UIContractShopRefreshCooldownTimer, _cooldownText);

class UIContractShopRefreshSpeedUpButton final : public Behaviour {
    REFLECTED(UIContractShopRefreshSpeedUpButton, Behaviour);

public:
    void Refresh() { _priceText->SetText(ContractManager::Settings().RefreshPrice().Format(AbbreviationMode::Short)); }

private:
    // The handler can be static because price and cooldown both come from shared managers, not
    // from this object.
    void OnCreate() override { GetComponent<BooleanButton>()->SetCallback(&OnClick); }

    static bool OnClick() {
        // The wait ends once the payment has gone through. The same result goes back to the
        // BooleanButton, and a refused payment leaves the cooldown as it was.
        const bool isPaid = FinancialOperationUtils::TryExecute(FinancialOperation::FromCurrencyOperation(
            ContractManager::Settings().RefreshPrice(), FinancialOperationId::ContractShopRefresh,
            FinancialOperationCategory::Default));
        if (isPaid) ContractGeneration::Instance()->ResetContractRefreshCooldown();
        return isPaid;
    }

    Ref<Text> _priceText;
};
REFLECT(UIContractShopRefreshSpeedUpButton, _priceText);

/// A click uses up one of the ads, however that ad ends. Once none is left, the button says in its words' place when
/// they come back, rather than stand dimmed without a reason.
class UIContractShopRefreshWatchAdButton final : public ShowRewardedAdButton {
    REFLECTED(UIContractShopRefreshWatchAdButton, ShowRewardedAdButton);

public:
    void Refresh() {
        // The panel may call this before Initialize has registered the ad; until then the prefab's
        // look stays.
        if (!_ad) return;
        const bool canPlay = _ad->CanPlay();
        _adCountParent->SetActive(canPlay);
        _adCount->SetText(std::to_string(_ad->RemainingCount()));
        if (_label) _label->SetActive(canPlay);
        if (_refill) _refill->SetActive(!canPlay);
        GetButton()->SetInteractable(canPlay);
    }

private:
    void Initialize() override { _ad = VelkorAdManager::Register(_adConfig, _origin); }

    bool OnClick() override {
        // What the button shows can be up to a second old, so the ad is asked again at the click.
        // Watch is called before the base class takes over, so the count does not wait for the
        // ad's outcome.
        if (!_ad->CanPlay()) return false;
        VelkorAdManager::Watch(_origin);
        return ShowRewardedAdButton::OnClick();
    }

    void GrantReward() override {
        ShowRewardedAdButton::GrantReward();
        ContractGeneration::Instance()->ResetContractRefreshCooldown();
    }

    Ref<AdData> _adConfig;
    Ref<Text> _adCount;
    Ref<SceneObject> _adCountParent;
    /// The button's words, and the time until the ads come back, which takes their place while none is left.
    Ref<SceneObject> _label, _refill;
    Ptr<Ad> _ad;
};
REFLECT(UIContractShopRefreshWatchAdButton, _adConfig, _adCount, _adCountParent, OPTIONAL(_label), OPTIONAL(_refill));

REFLECT(UIContractShopRefreshPanel, _refreshButton, _speedUpButton, _watchAdButton, _cooldownTimer);

void UIContractShopRefreshPanel::OnEnable() {
    ContractGeneration::CanGenerate()
        .Subscribe([this](bool canGenerate) { ShowButtons(canGenerate); })
        .AddToOnDisable(this);
    // CanGenerate reports the switch between waiting and ready, but the countdown and the ad's
    // state move on in between, hence the tick.
    Interval(TimeSpan::FromSeconds(1)).Subscribe([this] { Refresh(); }).AddToOnDisable(this);
    ContractGeneration::OnRefresh()
        .Subscribe([this] { GetComponentInParent<ContractShopSortGroupHolder>()->ResetSorts(); })
        .AddToOnDisable(this);
    // A lesson's offers make way once it ends, if new ones are due: the refresh price is never taken unasked.
    if (FunnelManager::IsInProgress()) {
        // This wait belongs to the panel: if the shop closes before the tutorial ends, it is
        // dropped, and the next opening sets it up again if a tutorial is still in progress.
        WhereTrueOnceSubscribeAtEndOfFrame(FunnelManager::Instance()->AFunnelIsInProgress().Not(), [] {
            ContractGeneration::RefreshContracts();
        }).AddToOnDisable(this);
    }
}

void UIContractShopRefreshPanel::ShowButtons(bool canGenerate) {
    // The refresh button and the other three are opposites, so the two ways do not stand side by
    // side. Refresh follows at once, as texts that have just appeared would otherwise be stale
    // until the next tick.
    _refreshButton->GetSceneObject().SetActive(canGenerate);
    _speedUpButton->GetSceneObject().SetActive(!canGenerate);
    _watchAdButton->GetSceneObject().SetActive(!canGenerate);
    _cooldownTimer->GetSceneObject().SetActive(!canGenerate);
    Refresh();
}

// Also runs while the three are hidden, so their own Refresh must work on inactive objects.
void UIContractShopRefreshPanel::Refresh() {
    _speedUpButton->Refresh();
    _watchAdButton->Refresh();
    _cooldownTimer->Refresh();
}

}  // namespace paxhaven
