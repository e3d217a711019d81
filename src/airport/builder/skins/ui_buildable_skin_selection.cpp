/*
 * Lets the player choose the skin of a placed buildable from a set of tiles, one for each
 * available skin. The popup hands the buildable to the selector, which builds the tiles; a chosen
 * tile sends its skin to the selector, whose change the popup applies to the buildable. Each tile
 * is a small state machine (locked, asking to confirm a purchase, available, selected) that works
 * together with its apply toggle, and whatever it shows is redrawn from that state. The tiles must
 * exist before the present skin can be selected, so the popup fills the selector first.
 */
#include "airport/builder/skins/ui_buildable_skin_selection.h"

#include "airlines/liveries/buildable_skin.h"
#include "airlines/partnerships/airline_pass.h"
#include "airport/buildables/buildable.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/content/game_data.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/theme.h"
#include "foundation/constants/colors.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "shop/screens/shop_access_granter.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/abbreviation_utility.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

namespace {

constexpr float kSlideSeconds = 0.5F;

/// The rank of its airline's pass that grants the skin, if one does.
std::optional<int> PassRankOf(const BuildableSkin& skin) {
    // Only an airline's pass is searched, so a skin without an airline has no rank, nor has one
    // whose airline has no pass. The first matching reward gives the rank.
    if (!skin.GetAirline()) return std::nullopt;
    const Ref<AirlinePassConfig> pass = GameData::GetAirlinePass(skin.GetAirline()->Id());
    if (!pass) return std::nullopt;
    for (const RankedRewardConfigDataContainer& reward : pass->Rewards()) {
        if (reward.GetRewardType() == RewardType::BuildableSkin && reward.HoldsReward() &&
            reward.RewardId() == skin.Id())
            return reward.Rank();
    }
    return std::nullopt;
}

}  // namespace

// Parts marked OPTIONAL may be left unset, hence the null checks on them in SetSkin and Refresh;
// the others are taken as present.
REFLECT(UIBuildableSkinItem, _miniature, OPTIONAL(_airline), _frame, OPTIONAL(_iapBackground), _applyToggle,
        _currencyUnlockButton, OPTIONAL(_iapUnlockButton), _unlockRankText, _name, _unlockPriceText, _unlockButtonText,
        _confirmUnlockToggle, _cancelUnlockToggle, _skinUnlockContainer, _skinApplyContainer);
REFLECT(UIBuildableSkinSelector, _itemTemplate, _itemParent, _toggleGroup);
REFLECT(UIBuildableSkinSelectionPopup, _skinSelector, _buildableName);

// A tile

void UIBuildableSkinItem::OnCreate() {
    _applyToggle->OnValueChangedAsObservable()
        .Subscribe([this](bool on) { OnApplyToggleStateChanged(on); })
        .AddTo(this);
    _currencyUnlockButton->OnClick().Subscribe([this] { SetState(State::TryUnlock); }).AddTo(this);
    _cancelUnlockToggle->OnClick().Subscribe([this] { SetState(State::Locked); }).AddTo(this);
    // The purchase runs inside this callback, and its result tells the toggle whether the skin was
    // paid for.
    _confirmUnlockToggle->SetCallback([this] { return TryPurchaseSkin(); });
    // The state held at this point is skipped because SetSkin draws the first one itself.
    _currentState.SkipFirst().Subscribe([this](State state) { Refresh(state); }).AddTo(this);
}

// Asked afresh at each refresh and not read from the state: a free skin shows its apply toggle
// even while the tile's state is Locked.
bool UIBuildableSkinItem::IsOwned() const {
    return BuildableSkinExtensions::IsFree(*_skin) || BuildableSkinExtensions::IsUnlocked(*_skin);
}

void UIBuildableSkinItem::SetSkin(const Ref<BuildableSkin>& skin) {
    _skin = skin;
    _miniature->SetSprite(skin->Miniature());
    if (_airline) _airline->SetSprite(skin->GetAirline() ? skin->GetAirline()->GetLogoTransparent() : nullptr);
    _name->SetText(skin->GetDisplayName());
    WritePrices();
    std::string rank;
    if (skin->IsAirlinePassReward() && !BuildableSkinExtensions::IsUnlocked(*skin)) {
        const std::optional<int> passRank = PassRankOf(*skin);
        // A rank of 12 turns "#VALUE" into "12"; when no pass grants the skin, the placeholder is
        // replaced by nothing.
        rank = ReplaceAll(Translations::Translate(LockedSkinLocKey), "#VALUE",
                          passRank ? std::to_string(*passRank) : std::string());
    }
    _unlockRankText->SetText(rank);
    SetState(BuildableSkinExtensions::IsUnlocked(*skin) ? State::Available : State::Locked);
}

void UIBuildableSkinItem::WritePrices() {
    if (!_skin || !_skin->IsCurrencyUnlocked()) return;
    const std::string price = _skin->PurchasePrice().Format(AbbreviationMode::Short);
    _unlockPriceText->SetText(price);
    _unlockButtonText->SetText(price);
    // The button wears the colour of what it spends: green for dollars, as every dollar purchase, purple for gems.
    const Ref<CurrencyInfo>& currency = _skin->PurchasePrice().Currency();
    const bool gems = currency && currency->GetCurrencyType() == CurrencyType::HardCurrency;
    if (const Ref<Graphic>& face = _currencyUnlockButton->TargetGraphic())
        face->SetColor(Theme::GetColor(gems ? "premium" : "good"));
}

// A new value reaches Refresh through the subscription made in OnCreate. Setting the same value,
// as when SetSkin finds the tile already Locked, still has to redraw it, since the skin or its
// ownership may have changed.
void UIBuildableSkinItem::SetState(State state) {
    const bool changed = _currentState.Value() != state;
    _currentState.SetValue(state);
    // A change has refreshed already.
    if (!changed) Refresh(state);
}

void UIBuildableSkinItem::Refresh(State state) {
    if (!_skin) return;
    const bool owned = IsOwned();
    // The two containers exclude each other: the purchase question replaces the apply side only in
    // TryUnlock.
    _skinApplyContainer->SetActive(state != State::TryUnlock);
    _skinUnlockContainer->SetActive(state == State::TryUnlock);
    const bool withAirline = static_cast<bool>(_skin->GetAirline());
    _name->GetSceneObject().SetActive(!withAirline);
    if (_airline) _airline->GetSceneObject().SetActive(withAirline);
    _unlockRankText->GetSceneObject().SetActive(_skin->IsAirlinePassReward() && !owned);
    const bool toShop = state == State::Locked && _skin->IsIAPUnlocked();
    if (_iapUnlockButton) {
        _iapUnlockButton->SetActive(toShop);
        // The button hides itself again when no offer holds the skin.
        const auto button = _iapUnlockButton->GetComponent<BuildableSkinShopOfferRedirectionButton>();
        // Must follow SetActive above, which would otherwise show the button again after it had
        // hidden itself.
        if (toShop && button) button->Init(*this);
    }
    if (_iapBackground) _iapBackground->SetActive(toShop);
    _currencyUnlockButton->GetSceneObject().SetActive(state == State::Locked && _skin->IsCurrencyUnlocked());
    _applyToggle->GetSceneObject().SetActive(owned);
    // The frame follows the toggle, not the state, so the toggle has to be switched before the
    // state is set, as Select does.
    _frame->SetColor(_applyToggle->IsOn() ? FrameSelecedColor : FrameNormalColor);
    WritePrices();
}

void UIBuildableSkinItem::OnApplyToggleStateChanged(bool on) {
    on ? Select() : SetState(State::Available);
}

// Works in two passes. With the toggle off, the first call only turns it on; the toggle's event
// then calls Select again, and that pass sets the state and sends the skin, so the skin goes out
// once. If tile A was on and B is chosen, A falls back to Available and B becomes Selected.
void UIBuildableSkinItem::Select() {
    // Turning the toggle on turns the group's others off, and comes back here.
    if (!_applyToggle->IsOn()) return _applyToggle->SetIsOn(true);
    SetState(State::Selected);
    _applyToggle->Select();
    _selections.OnNext(_skin);
}

void UIBuildableSkinItem::SetToggleGroup(const Ref<ToggleGroup>& group) {
    _applyToggle->SetGroup(group);
}

bool UIBuildableSkinItem::TryPurchaseSkin() {
    const CurrencyOperationInfo& price = _skin->PurchasePrice();
    const FinancialOperation operation(FinancialOperationId::BuildableSkinPurchase, price.Currency(), price.Value(),
                                       FinancialOperationCategory::Default, true);
    // A price without a currency counts as unpaid, and no operation is tried for it.
    const bool paid = price.Currency() && FinancialOperationUtils::TryExecute(operation);
    if (!paid) {
        SetState(State::Locked);
        return false;
    }
    // The unlock comes before Select, whose refresh asks IsOwned: in the other order the apply
    // toggle would stay hidden on a skin just bought.
    BuildableSkinExtensions::Unlock(*_skin);
    Select();
    return true;
}

// The tiles

void UIBuildableSkinSelector::SetBuildable(const Ref<Buildable>& buildable) {
    _buildable = buildable;
    Refresh();
}

// Rebuilds from nothing: old tiles and their subscriptions go before new ones are made. With no
// buildable the list stays empty.
void UIBuildableSkinSelector::Refresh() {
    for (const Ref<UIBuildableSkinItem>& item : _items)
        if (item) DestroyImmediate(&item->GetSceneObject());
    _items.clear();
    _disposable.Clear();
    if (!_buildable) return;
    for (const Ref<BuildableSkin>& skin : _buildable->Configuration()->ViewInfo()->GetSkins())
        if (BuildableSkinExtensions::IsAvailable(*skin)) CreateItem(skin);
}

void UIBuildableSkinSelector::CreateItem(const Ref<BuildableSkin>& skin) {
    const Ref<UIBuildableSkinItem> item = Instantiate(_itemTemplate, _itemParent);
    item->GetSceneObject().SetName(skin->Id());
    item->GetSceneObject().SetActive(true);
    item->Selections()
        .Subscribe([this](const Ref<BuildableSkin>& chosen) { _selectedSkin.SetValue(chosen); })
        .AddTo(_disposable);
    item->SetToggleGroup(_toggleGroup);
    item->SetSkin(skin);
    _items.push_back(item);
}

// Compares ids, not references. A null skin matches no tile and is reported with an empty id, as
// is an equipped skin that is no longer available, under its own id; the selection then stays as
// it was.
void UIBuildableSkinSelector::SetSelectedSkin(const Ref<BuildableSkin>& skin) {
    const auto found = std::ranges::find_if(
        _items, [&](const Ref<UIBuildableSkinItem>& item) { return skin && item->Skin()->Id() == skin->Id(); });
    if (found != _items.end()) return (*found)->Select();
    const std::string id = skin ? skin->Id() : std::string();
    DebugUtils::ReportIssue(BuildableSkinPickerMissingEquippedException(id));
    Log::Error("The skin " + id + " has no tile to be selected");
}

// The popup of a placed buildable

void UIBuildableSkinSelectionPopup::Open(const Ref<Buildable>& buildable) {
    _selectedBuildable = buildable;
    _buildableName->SetText(buildable->BuildableName());
    _skinSelector->SetBuildable(buildable);
    // Its present skin first, which the selector does not send.
    SelectCurrentSkin();
    // Subscribed only after the present skin is selected, so that opening the popup does not apply
    // it again.
    _disposable = _skinSelector->SelectedSkinChanges().Subscribe(
        [this](const Ref<BuildableSkin>& skin) { OnSkinSelected(skin); });
    _disposable.Share().AddTo(this);
    UIManager::Instance()->HideTopHomepageButtons(kSlideSeconds);
    UIManager::Instance()->HideBottomHomepageButtons(kSlideSeconds);
    Container()->OpenUiPopup(this);
}

void UIBuildableSkinSelectionPopup::SelectCurrentSkin() {
    _skinSelector->SetSelectedSkin(_selectedBuildable->GetSkin());
}

// The skin is applied as soon as its tile is selected, not when the popup closes.
void UIBuildableSkinSelectionPopup::OnSkinSelected(const Ref<BuildableSkin>& skin) {
    if (_selectedBuildable && skin) _selectedBuildable->SetSkinAndApply(skin, true);
}

// Undoes what Open did. The selection bar leaves the bottom buttons hidden when it makes way for
// this popup, so they have to be brought back here.
void UIBuildableSkinSelectionPopup::CloseActions() {
    UIPopup::CloseActions();
    _disposable.Dispose();
    UIManager::Instance()->ShowTopHomepageButtons(kSlideSeconds);
    UIManager::Instance()->ShowBottomHomepageButtons(kSlideSeconds);
}

}  // namespace paxhaven
