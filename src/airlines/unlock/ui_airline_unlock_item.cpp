/*
 * Runs the cards of the airline list, in one variant for locked and one for unlocked airlines. The
 * base class subscribes to the bound airline; each one that arrives goes through SetData, which
 * fills the common parts and then calls the variant's Init. The current airline is held in a
 * reactive property that the button handlers and the badge path read. Cards can be bound again to
 * another airline, so SetData and Init have to overwrite whatever the previous one left behind.
 */
#include "airlines/unlock/ui_airline_unlock_item.h"

#include "airlines/partnerships/airline_notification_manager.h"
#include "airlines/partnerships/airline_objective.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/unlock/ui_airline_unlock_objective_item.h"
#include "airlines/unlock/ui_buildable_showcase_popup.h"
#include "app/config/airlines/airline.h"
#include "datastores/badges/path_holders.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/wallet/currency_info.h"
#include "engine/animation/ui_tweens.h"
#include "engine/locale/translations.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "ui/framework/lists/adapters/adapter.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/highlight_button_animation.h"

namespace paxhaven {

REFLECT(UIAirlineUnlockItem, _airlineImage, _airlineColorBackground, _airlineLogo, _haulType, _airlineName, _favorite,
        _favoriteOutline, _openDetailsButton, OPTIONAL(_profileButton));
REFLECT(UIAirlineUnlockItemLocked, _openUnlockPanelButton, _cancelUnlockButton, _confirmUnlockButton, _confirmation,
        _unlockPanelBackground, _trailImage, _highlightButtonAnimation, _unlockCost, _unlockConfirmationCost,
        _objectiveItems, _mainPanel, _unlockPanel);
REFLECT(UIAirlineUnlockItemUnlocked, _relationship, _rank, _description, _relationshipArrow,
        OPTIONAL(_airlinePassButton));

/// Tells the badges of a card which airline it shows.
class AirlineUnlockPathHolder final : public Behaviour, public INotificationBadgePathHolder {
    REFLECTED(AirlineUnlockPathHolder, Behaviour);

    ReadOnlyReactiveProperty<std::optional<std::string>> BadgePath() const override {
        // Looks up the card on the same scene object and follows its airline, so the path changes
        // when the card is bound again. Until a first airline arrives, NotNull lets nothing
        // through.
        return ToReactiveProperty(GetComponent<UIAirlineUnlockItem>()->GetPlayerAirline().NotNull().Select(
            [](const Ptr<PlayerAirline>& airline) {
                return std::optional(AirlineNotificationManager::BadgePathOf(*airline));
            }));
    }
};
REFLECT(AirlineUnlockPathHolder);

void UIAirlineUnlockItem::OnCreate() {
    // The base class goes first, since the binding observed next belongs to it.
    PXHReactiveViewHolder::OnCreate();
    ObserveBindData<PlayerAirline>()
        .Subscribe([this](const Ptr<PlayerAirline>& airline) { SetData(airline); })
        .AddTo(this);
    _favorite->OnValueChanged().Subscribe([this](bool isOn) { OnChangeFavorite(isOn); }).AddTo(this);
    _openDetailsButton->OnClick()
        .Subscribe([this] { UIManager::Instance()->Get<UIBuildableShowcasePopup>()->Show(*_playerAirline.Value()); })
        .AddTo(this);
    // Not every card layout has this button, hence the test.
    if (_profileButton) _profileButton->OnClick().Subscribe([this] { GoToAirlineProfile(); }).AddTo(this);
}

void UIAirlineUnlockItem::GoToAirlineProfile() {
    if (_playerAirline.Value())
        UIManager::Instance()->OpenAirlineProfile(_playerAirline.Value()->GetAirline(), AirlineProfileTab::Overview,
                                                  false);
}

void UIAirlineUnlockItem::SetData(const Ptr<PlayerAirline>& airline) {
    const Airline& config = *airline->GetAirline();
    // The banner is loaded only when the airline changes, so a refresh of the same card does not
    // fetch it again. The comparison must stay ahead of SetValue below, after which both sides
    // would be equal. A failed load is ignored and does not disturb the rest of the card.
    if (airline != _playerAirline.Value())
        _bannerLoad = ImageLoader::Load(config.ShortBannerURL())
                          .Into(ToTextureContainer(_airlineImage))
                          .CatchIgnore()
                          .Subscribe();
    _playerAirline.SetValue(airline);
    _airlineName->SetText(config.BaseName());
    _airlineLogo->SetSprite(config.GetLogo());
    _airlineColorBackground->SetColor(config.GetColor());
    _haulType->SetSprite(HaulTypeExtensions::GetIcon(config.HaulTypes()));
    // Set without notifying, else binding a card would run OnChangeFavorite and write the value
    // back as if the player had tapped. The outline therefore has to be set by hand on the next
    // line.
    _favorite->SetIsOnWithoutNotify(airline->FavoriteAirline().Value());
    _favoriteOutline->SetActive(airline->FavoriteAirline().Value());
    // Runs after the property holds the new airline, so the variants can rely on GetPlayerAirline.
    Init(*airline);
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*this, AdapterPosition(), config.Id());
}

void UIAirlineUnlockItem::OnChangeFavorite(bool isOn) {
    if (!_playerAirline.Value()) return;
    // The outline follows the tap at once and does not wait for the card to be bound again.
    _favoriteOutline->SetActive(isOn);
    _playerAirline.Value()->SetFavorite(isOn);
}

void UIAirlineUnlockItemLocked::OnCreate() {
    UIAirlineUnlockItem::OnCreate();
    // The callback returns whether the unlock succeeded, so the button learns the result.
    _confirmUnlockButton->SetCallback([this] { return Unlock(); });
    _openUnlockPanelButton->OnClick().Subscribe([this] { OpenUnlockPanel(); }).AddTo(this);
    _cancelUnlockButton->OnClick().Subscribe([this] { CloseUnlockPanel(); }).AddTo(this);
}

void UIAirlineUnlockItemLocked::Init(const PlayerAirline& airline) {
    const AirlineUnlockTerms terms = airline.FinalTerms();
    const std::string price = Numbers::FormatNumberWithSeparator(terms.Price) +
                              TextIconSheetExtensions::ToSpriteTag(terms.Currency->SpriteAtlasIndex());
    _unlockCost->SetText(price);
    _unlockConfirmationCost->SetText(price);
    // A card bound again must not show the confirmation opened for the previous airline.
    CloseUnlockPanel();
    // Kept in a member and not added to the card's lifetime, because each binding needs a
    // subscription to its own airline in place of the last one.
    _unlockableDisposable =
        airline.IsUnlockable().Subscribe([this](bool isUnlockable) { ShowUnlockable(isUnlockable); });

    // Fills a fixed number of slots: with three slots and two conditions the third is hidden. A
    // condition whose objective is not found hides its slot too, and conditions beyond the last
    // slot are not shown.
    for (std::size_t slot = 0; slot < _objectiveItems.size(); ++slot) {
        const auto condition =
            slot < terms.Conditions.size() ? airline.FindObjective(terms.Conditions[slot]->Id()) : nullptr;
        _objectiveItems[slot]->GetSceneObject().SetActive(condition != nullptr);
        if (condition) _objectiveItems[slot]->Init(condition);
    }
}

void UIAirlineUnlockItemLocked::ShowUnlockable(bool isUnlockable) {
    _openUnlockPanelButton->SetInteractable(isUnlockable);
    _trailImage->SetEnabled(isUnlockable);
    _highlightButtonAnimation->HighlightAnimation(isUnlockable);
    _highlightButtonAnimation->GetSceneObject().SetActive(isUnlockable);
    // Comes before the early return so that a pulse still running also stops when the airline is
    // no longer unlockable.
    Tween::KillAll(_trailImage);
    if (!isUnlockable) return;
    // A stopped pulse can leave the trail at any opacity, so the new one starts again from full.
    _trailImage->SetColor(_trailImage->GetColor().WithAlpha(1));
    // Fades down to 0.15 in 0.8 seconds and back again, without end, until KillAll stops it.
    TweenAlpha(Ref<Graphic>(_trailImage), 0.15F, 0.8F)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void UIAirlineUnlockItemLocked::ShowPanel(bool isUnlockPanel) {
    _mainPanel->SetActive(!isUnlockPanel);
    _unlockPanel->SetActive(isUnlockPanel);
}

void UIAirlineUnlockItemLocked::OpenUnlockPanel() {
    ShowPanel(true);
    // Stops an opening still in progress before the start values are set, since it would go on
    // changing the same scale and opacity.
    _openSequence.Kill();
    _confirmation->SetAlpha(0);
    _unlockPanelBackground->GetTransform().SetLocalScale({1, 0.5F, 1});
    // The steps run one after another: a wait of 0.05 seconds, 0.25 for the background to grow
    // from half height, then 0.2 for the confirmation to fade in, half a second in all.
    _openSequence = Sequence::Create(this)
                        .AppendInterval(0.05F)
                        .Append(TweenScale(_unlockPanelBackground, 1, 0.25F).SetEase(Ease::OutExpo))
                        .Append(TweenAlpha(_confirmation, 1, 0.2F));
}

bool UIAirlineUnlockItemLocked::Unlock() {
    // On failure the panel stays open and the card is unchanged.
    if (!PlayerAirlineManager::Instance()->TryUnlock(GetPlayerAirline().Value())) return false;
    CloseUnlockPanel();
    // Asks the list to bind this position again, now that the airline's state has changed.
    GetComponentInParent<Adapter>()->NotifyItemChanged(AdapterPosition());
    return true;
}

void UIAirlineUnlockItemUnlocked::OnCreate() {
    UIAirlineUnlockItem::OnCreate();
    if (!_airlinePassButton) return;
    _airlinePassButton->OnClick()
        .Subscribe([this] {
            // The airline is read at the time of the tap, so the button follows whichever one the
            // card shows then.
            if (const Ptr<PlayerAirline> airline = GetPlayerAirline().Value())
                UIManager::Instance()->OpenAirlineProfile(airline->GetAirline(), AirlineProfileTab::AirlinePass, false);
        })
        .AddTo(this);
}

void UIAirlineUnlockItemUnlocked::Init(const PlayerAirline& airline) {
    // The config holds a translation key here, not the text itself.
    _description->SetTextKey(airline.GetAirline()->AirlineDescription());
    _relationship->SetText(std::to_string(airline.Relationship().Value()));
    _rank->SetText(std::to_string(airline.PassData()->PassCurrentRank().Value()));
    CheckForNotifications(airline.LastRelationshipSeenInUI(), airline.Relationship().Value());
}

// Compares with the value the player last saw. From 40 to 35 the arrow appears in the negative
// colour, turned by 180 degrees; with equal values it is hidden, and its colour and rotation do
// not matter.
void UIAirlineUnlockItemUnlocked::CheckForNotifications(int lastSeen, int relationship) {
    const bool hasRisen = relationship > lastSeen;
    _relationshipArrow->GetSceneObject().SetActive(relationship != lastSeen);
    _relationshipArrow->SetColor(hasRisen ? Colors::PositiveValue : Colors::NegativeValue);
    _relationshipArrow->GetTransform().SetLocalRotation(FromEuler({0, 0, hasRisen ? 0 : 180}));
}

}  // namespace paxhaven
