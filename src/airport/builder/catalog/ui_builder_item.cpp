/*
 * Fills and drives the cards of the building catalogue and the adapter that lists them. Binding a
 * model writes its texts, icons, costs and remembered skin, then RefreshLayout picks one
 * UIBuilderItemState and shows or hides the parts by it; turning the info toggle or entering the
 * choice of skins reruns only that last step. A tap ends in feedback, in an activated blueprint,
 * in nothing, or in the buildable being stored and broadcast with its chosen skin. The layout,
 * cost and tap methods dereference the bound buildable without a test, so binding has to come
 * first. The adapter puts the tutorial's list into its loading state around a change of content,
 * and defers scrolling until the views are updated.
 */
#include "airport/builder/catalog/ui_builder_item.h"

#include <algorithm>
#include <utility>

#include "airlines/liveries/buildable_skin.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airport/buildables/buildable_extensions.h"
#include "airport/builder/buildable_placer.h"
#include "airport/builder/builder_engine.h"
#include "airport/builder/catalog/builder_badges.h"
#include "airport/builder/catalog/builder_content_manager.h"
#include "airport/builder/catalog/builder_figures.h"
#include "airport/builder/catalog/ui_builder.h"
#include "airport/builder/skins/ui_builder_skin_selection.h"
#include "app/config/airlines/airline.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/config/buildables/buildable_view_info.h"
#include "app/config/equipment/terminal_infos.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/buildable_leveling.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/theme.h"
#include "foundation/constants/service_ids.h"
#include "foundation/core/player_pref.h"
#include "foundation/events/messenger_events.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/helpers/time/times.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "progression/tutorial/funnel_manager.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "shop/screens/shop_access_granter.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_buildable.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"
#include "ui/shell/assets/sprite_loader.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/abbreviation_utility.h"

namespace paxhaven {
namespace {

using namespace BuildableExtensions;
using TextIconSheetExtensions::ToSpriteTag;

// Texts, images, buttons and toggles are all passed here as a SceneNode, so one helper switches
// the whole object of a part on or off.
void Show(SceneNode part, bool show) {
    part.Get()->SetActive(show);
}

/// For a label that lies on a plate of its own.
void ShowWithPlate(const Ref<Text>& label, bool show) {
    // The parent is what gets switched, so the label needs a plate that holds nothing else:
    // whatever shares that parent disappears with it.
    label->GetSceneObject().Parent()->SetActive(show);
}

}  // namespace

REFLECT(UIBuilderItemState, BackgroundColor, Greyness, ShowMiniature, ShowDescription, ShowBuildableInfo,
        ShowAssociatedAirline, ShowPrice, ShowConstructionLimit, ShowConstructionTime, ShowConstructionWorkers,
        ShowUnlockCondition, ShowUnlockButton, ShowMoreInfoButton, OPTIONAL(ShowIAPRedirectionLocked),
        OPTIONAL(ShowIAPRedirectionAvailable), OPTIONAL(ShowSkinDetailsButton));
// The range note may be absent, which is why RefreshLayout and ShowFigures test it before use.
REFLECT(UIBuilderItem, _availableState, _lockedState, _blueprintLockedState, _blueprintUnlockableState, _versoState,
        _iapLockedState, _iapAvailableState, _backgroundImage, _miniatureImage, _associatedAirlineImage, _name,
        _description, _constructionCost, _constructionTime, _constructionWorkers, _constructionLimit, _unlockCondition,
        _hygiene, _infoToggle, _unlockButton, _paxSatisfactionIcons, _buildableInfo, _infoRowTemplate, _paxServiceIcons,
        _paxServiceNames, _shopOfferRedirectionBigButton, _shopOfferRedirectionSmallButton, _skinSelectionState,
        _openSkinDetailsButton, _closeSkinDetailsButton, OPTIONAL(_rangeNote), OPTIONAL(_rangeNoteRoom),
        _lastSelectedBuildable);
REFLECT(UIBuilderAdapter);
REGISTER_TYPE("BuildableReactiveVariable", BuildableReactiveVariable);

// The handlers are subscribed once per card and not at each binding. They read the bound buildable
// when they run, so a card that is given another model needs no new subscription and does not
// answer a tap twice.
void UIBuilderItem::OnCreate() {
    ViewHolder::OnCreate();
    GetComponent<Button>()->OnClick().Subscribe([this] { OnSelected(); }).AddTo(this);
    _infoToggle->OnValueChanged().Subscribe([this] { RefreshLayout(); }).AddTo(this);
    _openSkinDetailsButton->OnClick()
        .Subscribe([this] {
            // The screen is looked up at the click, through the parents. A card that stands
            // outside a UIBuilder, or that has no model yet, ignores the click.
            const Ref<UIBuilder> builder = GetSceneObject().GetComponentInParent<UIBuilder>();
            if (builder && _buildable) builder->SkinSelection()->Open(this);
        })
        .AddTo(this);
}

// Takes the card out of the tutorial's numbering, with -1 as position and no element id, so that a
// card out of use does not still pass for the list entry it last showed. Inactive children are
// included because parts hidden by the layout may carry a tag too.
void UIBuilderItem::OnDisable() {
    for (const Ref<FunnelUIComponent>& tag : GetComponentsInChildren<FunnelUIComponent>(Inactive::Include)) {
        tag->PositionInList = -1;
        tag->ElementIdInList.reset();
    }
}

// Needs a bound buildable, since the layout is redone at once. The flag outranks the info toggle
// and the lock state in RefreshLayout, and a later SetBuildable leaves it set.
void UIBuilderItem::SwitchToSkinSelectionState() {
    _inSkinSelection = true;
    RefreshLayout();
}

// The card only passes the click on and does not leave the skin state by itself; what closing
// means is up to the subscriber.
Observable<Unit> UIBuilderItem::ObserveSkinCloseButtonClicked() const {
    return _closeSkinDetailsButton->OnClick();
}

// The card's own fields are filled first, so that whatever the base class does with the item finds
// the buildable, its texts and its layout already in place.
void UIBuilderItem::BindData(const AnyModel& item) {
    SetBuildable(item.Get<Buildable>());
    PXHReactiveViewHolder::BindData(item);
}

// Overwrites what a previous model left on the card. The order matters at the end: the
// satisfaction flag, the costs and the toggle must be settled before RefreshLayout, which reads
// them.
void UIBuilderItem::SetBuildable(const Ref<Buildable>& model) {
    _buildable = model;
    const BuildableConfiguration& kind = *model->Configuration();
    GetSceneObject().SetName(kind.Id());
    GetComponent<BuilderPathHolder>()->SetPath(UIBuilderNotificationManager::GetBuildableNotificationPath(kind));
    _name->SetText(model->BuildableName());
    // A card whose ground waits for a worksite names that site, so that the player learns it before picking the card.
    const Ref<Buildable> site = BuildablePlacer::WorksiteBeforeItsGround(*model);
    _description->SetText(
        site ? ReplaceAll(Translations::Translate("UI/BuilderUI/Refusal/GroundToClear"), "#NAME", site->BuildableName())
             : Translations::Translate(kind.Description()));
    _description->SetColor(Theme::GetColor(site ? "warningDark" : "muted"));
    _hasPaxSatisfaction = ShowPaxSatisfaction();
    // Without an airline the old logo stays in the image, which does no harm because RefreshLayout
    // hides the image for such a kind.
    if (kind.GetAirline()) _associatedAirlineImage->SetSprite(kind.GetAirline()->GetLogoTransparent());
    // The choice of skin is remembered per kind: an id "desk" is read from "builder_skin_desk".
    // Changing this form would leave choices already stored under the old key unfound.
    SetSelectedSkin(kind.ViewInfo()->GetAvailableSkin(PlayerPrefString{"builder_skin_" + kind.Id()}.Value()));
    ShowCosts();
    // The card starts on its front whatever side the previous model was left on. Setting the
    // toggle without notifying avoids a layout pass through the subscription, just before the
    // explicit one below.
    _infoToggle->SetIsOnWithoutNotify(false);
    RefreshLayout();
}

// The skin kept here is the one that OnSelected broadcasts, so the picture and the placed look
// agree. A null skin is accepted and clears the picture.
void UIBuilderItem::SetSelectedSkin(const Ref<BuildableSkin>& skin) {
    _selectedSkin = skin;
    _miniatureImage->SetSprite(skin ? skin->Miniature() : nullptr);
}

// Writes every label whether or not it will be seen; RefreshLayout decides on visibility
// afterwards.
void UIBuilderItem::ShowCosts() {
    const BuildableConfiguration& kind = *_buildable->Configuration();
    // A kind held in the inventory shows how many copies are left in place of its price.
    _constructionCost->SetText(ExistInInventory(kind) ? fmt::format("{}{}", ToSpriteTag(TextIconSheet::Inventory),
                                                                    PlayerInventory::Get().Buildables->Count(kind))
                                                      : kind.Price().Format(AbbreviationMode::Short));
    _constructionTime->SetText(ToSpriteTag(TextIconSheet::Timer) +
                               Utils::ToSmartTimeDisplay(TimeSpan::FromSeconds(_buildable->ConstructionTime()), false));
    // Interior kinds carry the deliverer icon and the others the worker icon. A need of 3 reads as
    // the icon followed by "x3".
    _constructionWorkers->SetText(
        fmt::format("{}x{}", ToSpriteTag(kind.IsInterior() ? TextIconSheet::Deliverer : TextIconSheet::Worker),
                    kind.WorkersNeeded()));
    // With 3 built out of 5 allowed the label reads "3/5" in white, and it turns red once the
    // limit is reached. A kind without a levelling has no limit to show and gets an empty text.
    const Ptr<BuildableLeveling>& leveling = kind.GetBuildableLeveling();
    const bool full = HasReachedConstructionLimit(kind);
    // The count carries its own colour, so the label stays white and the text reads the same wherever it is shown.
    _constructionLimit->SetText(
        leveling ? StringExtensions::ToColored(
                       fmt::format("{}/{}", GameEngine::BuildableManager().GetBuildableCount(kind.Id()),
                                   leveling->GetCurrentBuildLimit()),
                       full ? Color(1, 0, 0, 1) : Color::White())
                 : "");
    _constructionLimit->SetColor(Color::White());
    // A buildable at its limit is not for sale now: its price no longer stands on the green of an offer.
    if (const Ref<Image> plate = _constructionCost->GetSceneObject().Parent()->GetComponent<Image>())
        plate->SetColor(Theme::GetColor(full ? "track" : "goodSoft"));
    _constructionCost->SetColor(Theme::GetColor(full ? "muted" : "ink"));
    _unlockCondition->SetText(UnlockCondition());
}

// Gives the first obstacle that applies, in the order airline, pass rank, player level. An empty
// string means that there is nothing to tell. The text is worked out for unlocked kinds as well,
// and the state chosen in RefreshLayout decides whether it is seen.
std::string UIBuilderItem::UnlockCondition() const {
    const BuildableConfiguration& kind = *_buildable->Configuration();
    if (kind.DisplayMode() == BuildableConfiguration::BuilderDisplayMode::Hidden) return {};
    // A kind that can be bought before its airline is unlocked skips the rank test too, because
    // that test hangs on the else of this condition, and goes straight on to the level.
    if (kind.GetAirline() && !BuilderContentManager::IsUnlocked(*kind.GetAirline())) {
        if (!kind.PurchasableBeforeAirline())
            return Translations::Translate("UI/BuilderUI/BuildableItem/Recto/AirlineLocked");
    } else if (kind.NeedsBlueprint() ? !IsBlueprintUnlocked(kind) : !AirlinePassUtils::HasReachedUnlockRank(kind)) {
        const std::optional<int> rank = kind.NeedsBlueprint() ? AirlinePassUtils::GetBlueprintUnlockRank(kind)
                                                              : AirlinePassUtils::GetUnlockRank(kind);
        // The rank may be unknown for this kind, and the sentence cannot be filled without its
        // number.
        if (!rank) return {};
        return ReplaceAll(Translations::Translate("UI/BuilderUI/BuildableItem/Recto/LockedBlueprint"), "#VALUE",
                          std::to_string(*rank));
    }
    // A configuration without a levelling is never offered, and has no level to wait for.
    if (!kind.GetBuildableLeveling()) return {};
    const int level = kind.GetBuildableLeveling()->UnlockLevel;
    // The highest level itself still counts as reachable: with a maximum of 50, level 50 is
    // announced as a level to reach and level 51 as coming soon.
    const bool isReachable = level <= PlayerLevelManager::Instance()->Settings()->MaxLevel();
    return ReplaceAll(Translations::Translate(isReachable ? "UI/BuilderUI/BuildableItem/Recto/LockedBuildable"
                                                          : "BaseTranslation/ComingSoon"),
                      "#VALUE", std::to_string(level));
}

// Fills the icons, names and hygiene of a service or a seat package, and tells whether there is
// anything to show. On an early false the parts keep their old content, so the caller must store
// the result: RefreshLayout uses it to show either these icons or the description.
bool UIBuilderItem::ShowPaxSatisfaction() {
    const Ptr<EngineBuildable> twin = _buildable->GetEngineBuildable();
    const Ref<EngineBuildableInfo> info = twin ? twin->GetEngineBuildableInfo() : nullptr;
    const auto service = info.As<PAXServiceInfo>();
    const auto seats = info.As<EngineSeatPackageInfo>();
    if (!service && !seats) return false;
    std::vector<Ref<PaxServiceConfig>> offered = service ? service->PaxServices() : seats->PaxServices();
    // Hygiene has a signed label of its own below, so it is taken out of the services to avoid
    // showing it twice.
    std::erase_if(offered,
                  [](const Ref<PaxServiceConfig>& each) { return each->Id() == ServiceIds::HygienePaxServiceId; });
    // With 2 services and 3 slots, slots 0 and 1 are filled and slot 2 is hidden. Services beyond
    // the last slot are not shown, and a slot without a matching name label shows its icon alone.
    for (std::size_t slot = 0; slot < _paxServiceIcons.size(); ++slot) {
        Show(_paxServiceIcons[slot], slot < offered.size());
        if (slot >= offered.size()) continue;
        _paxServiceIcons[slot]->SetSprite(offered[slot]->GetServiceBuildableIcon());
        if (slot < _paxServiceNames.size()) _paxServiceNames[slot]->SetText(offered[slot]->GetServiceName());
    }
    ShowWithPlate(_hygiene, info->HygieneValue() != 0);
    // The sign is always written: 5 gives "+5" and -3 gives "-3". Zero would give "+0", but its
    // plate is hidden by the line above.
    _hygiene->SetText(fmt::format("{:+}", info->HygieneValue()));
    _hygiene->SetColor(Theme::GetColor(info->HygieneValue() > 0 ? "good" : "bad"));
    return !offered.empty() || info->HygieneValue() != 0;
}

// Rebuilds the rows of the back of the card from nothing at each call. The loop runs over a copy
// of the children, because destroying a row at once changes the list being walked.
void UIBuilderItem::ShowFigures() {
    // The note stays, under the rows that are made afresh.
    for (SceneObject* row : std::vector(_buildableInfo->Children()))
        if (row != _rangeNote.Get()) DestroyImmediate(row);
    const std::vector<BuildableFigure> figures = GetBuildableFigures(*_buildable);
    for (const BuildableFigure& figure : figures) {
        const Ref<SceneObject> row = Instantiate(_infoRowTemplate, _buildableInfo);
        row->GetComponentInChildren<Image>()->SetSprite(
            SpriteLoader::LoadFromSheet(figure.Icon, SpriteLoader::SheetNames::Icons));
        // The first text of the template is the title and the last is the value, so the template's
        // order of children matters. With a single text the value would overwrite the title.
        const std::vector<Ref<Text>> texts = row->GetComponentsInChildren<Text>();
        texts.front()->SetText(figure.Title);
        texts.back()->SetText(figure.Text);
    }
    // A range says what makes it vary, once for all the figures that have one, where the rows leave it room.
    if (!_rangeNote) return;
    // With room for 4 rows, the note can appear beside 4 figures but not beside 5. The comparison
    // helper keeps the result right even when the two numbers differ in signedness.
    _rangeNote->SetActive(std::cmp_less_equal(figures.size(), _rangeNoteRoom) &&
                          std::ranges::any_of(figures, [](const BuildableFigure& figure) { return figure.Ranged; }));
    // The new rows were added after the note that survived the clearing, so it has to be moved
    // back below them.
    _rangeNote->SetAsLastSibling();
}

// Picks the front of the card. Being constructable is tested first, so a blueprint state appears
// only on a kind that cannot be built yet; among those, needing a blueprint outranks being a kind
// that is not sold for game money.
const UIBuilderItemState& UIBuilderItem::GetBuildableState() const {
    const Ref<BuildableConfiguration>& kind = _buildable->Configuration();
    if (BuilderContentManager::Instance()->IsConstructable(kind))
        return kind->CantSell() ? *_iapAvailableState : *_availableState;
    if (kind->NeedsBlueprint())
        return IsBlueprintReadyToUnlock(*kind) ? *_blueprintUnlockableState : *_blueprintLockedState;
    return kind->CantSell() ? *_iapLockedState : *_lockedState;
}

void UIBuilderItem::RefreshLayout() {
    const BuildableConfiguration& kind = *_buildable->Configuration();
    // The choice of skins wins over the info side, and the info side over the front, so the toggle
    // has no visible effect while skins are being chosen.
    const UIBuilderItemState& state = _inSkinSelection      ? *_skinSelectionState
                                      : _infoToggle->IsOn() ? *_versoState
                                                            : GetBuildableState();
    _backgroundImage->SetColor(state.BackgroundColor);
    _miniatureImage->GetComponent<CanvasGroup>()->SetGreyness(state.Greyness);
    Show(_miniatureImage, state.ShowMiniature);
    Show(_associatedAirlineImage, state.ShowAssociatedAirline && kind.GetAirline());
    // Description and satisfaction icons share one place: at most one of the two is shown,
    // according to the flag set at binding.
    Show(_description, state.ShowDescription && !_hasPaxSatisfaction);
    Show(_paxSatisfactionIcons, state.ShowDescription && _hasPaxSatisfaction);
    // A copy from the inventory shows no construction time.
    Show(_constructionTime, state.ShowConstructionTime && !ExistInInventory(kind));
    Show(_constructionWorkers, state.ShowConstructionWorkers && ShowWorkersInBuilder(kind));
    Show(_infoToggle, state.ShowMoreInfoButton && !kind.HideMoreInfoButton() && _buildable->GetEngineBuildable());
    Show(_unlockButton, state.ShowUnlockButton);
    ShowWithPlate(_constructionCost, state.ShowPrice);
    ShowWithPlate(_constructionLimit, state.ShowConstructionLimit && kind.GetBuildableLeveling() &&
                                          !kind.GetBuildableLeveling()->Unlimited);
    ShowWithPlate(_unlockCondition, state.ShowUnlockCondition);
    Show(_buildableInfo, state.ShowBuildableInfo);
    // The note is hidden first, so that it cannot linger on a side without figures; ShowFigures
    // turns it on again when it applies.
    if (_rangeNote) _rangeNote->SetActive(false);
    if (state.ShowBuildableInfo) ShowFigures();
    // The small way to the shop stands beside the time; without the time, the large one takes its place.
    const bool small = state.ShowIAPRedirectionAvailable;
    // Available with a time shows the small button, available without a time the large one, and
    // locked the large one in either case. The two are therefore never shown together.
    const bool big = state.ShowIAPRedirectionLocked || (small && !state.ShowConstructionTime);
    Show(_shopOfferRedirectionSmallButton, small && !big);
    Show(_shopOfferRedirectionBigButton, big);
    if (small && !big) _shopOfferRedirectionSmallButton->Init(*this);
    if (big) _shopOfferRedirectionBigButton->Init(*this);
    Show(_openSkinDetailsButton, state.ShowSkinDetailsButton && !_inSkinSelection && HasAvailableSkins(kind));
    Show(_closeSkinDetailsButton, _inSkinSelection);
    // A locked card would swallow a tap in silence: it takes none, and its lock says why. The head of the choice of
    // looks places nothing.
    GetComponent<Button>()->SetInteractable(!_inSkinSelection && AnswersTap());
}

// A kind at its limit still takes the tap, because OnSelected answers it with the reason. These
// cases must stay in step with OnSelected, or a card would either look dead or swallow taps.
bool UIBuilderItem::AnswersTap() const {
    const Ref<BuildableConfiguration>& kind = _buildable->Configuration();
    return HasReachedConstructionLimit(*kind) || IsBuildableNow() || IsBlueprintReadyToUnlock(*kind);
}

// A copy in the inventory is enough, even when the kind could not be constructed otherwise.
bool UIBuilderItem::IsBuildableNow() const {
    const Ref<BuildableConfiguration>& kind = _buildable->Configuration();
    return ExistInInventory(*kind) || BuilderContentManager::Instance()->IsConstructable(kind);
}

void UIBuilderItem::OnSelected() {
    const Ref<BuildableConfiguration> kind = _buildable->Configuration();
    // While a lesson runs, a card is placed whatever its limit and the workers say, so that the lesson never stalls;
    // but never one that the player has not reached: a locked card places nothing, whatever lesson runs.
    if (!FunnelManager::IsInProgress() || !IsBuildableNow()) {
        // The limit is tested before the inventory, so outside a lesson a copy already owned does
        // not get past it.
        if (HasReachedConstructionLimit(*kind)) return BuildablePlacer::SendLimitReachedFeedback(*kind);
        if (!ExistInInventory(*kind)) {
            // This tap only activates the blueprint and ends there; placing the buildable takes
            // another tap.
            if (IsBlueprintReadyToUnlock(*kind))
                return PlayerInventory::Get().Blueprints->SetActivated(*kind->GetBlueprint(), true);
            if (!BuilderContentManager::Instance()->IsConstructable(kind) ||
                !BuilderEngine::CanAddBuildableInConstruction(*_buildable))
                return;
        }
    }
    // The variable is set before the message goes out, so that a listener which reads it already
    // finds the new selection. The skin is passed as a plain pointer and may be null.
    _lastSelectedBuildable->SetValue(_buildable);
    Messenger::Broadcast(MessengerEvents::BuildableSelectedToPlaceByPlayer, *_buildable, _selectedSkin.Get());
}

// Replaces the whole list. Loading starts before the clearing, so the tutorial is told before the
// cards begin to change.
void UIBuilderAdapter::SetContent(const std::vector<Ref<Buildable>>& models) {
    StartListLoading();
    Clear();
    for (const Ref<Buildable>& model : models) Add(model);
    NotifyDataSetChanged();
}

// Keeps the models and their order, and has the cards bound again so that counts, prices and locks
// are read afresh. Binding also turns each card back to its front.
void UIBuilderAdapter::Refresh() {
    StartListLoading();
    NotifyItemRangeChanged(0, Count());
}

// Must be followed by a change notification, as in both callers: the loading state ends in a call
// that waits for the next update of the views. The list's object needs a FunnelUIScrollView, which
// is used without a test.
void UIBuilderAdapter::StartListLoading() {
    const Ref<FunnelUIScrollView> tutorial = GetComponent<FunnelUIScrollView>();
    tutorial->StartListLoading();
    GetRecyclerView()->AddPostUpdateViewsCall([tutorial] { tutorial->EndListLoading(); });
}

// The tutorial's position and id are prepared before the card is bound, using the same position in
// the items as the binding itself.
void UIBuilderAdapter::OnBindViewHolder(ViewHolder& holder, int position) {
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(holder, position, Items()[position]->BuildableId());
    SingleViewTypeAdapter::OnBindViewHolder(holder, position);
}

void UIBuilderAdapter::JumpTo(const std::string& buildableId) {
    if (!ScrollTo(buildableId))
        Log::Error("Impossible to Jump to " + buildableId + ", it is not present in the Builder.");
}

float UIBuilderAdapter::ScrollOffset() const {
    return GetRecyclerView()->GetLayout().ScrollOffset();
}

// The offset is limited after the update, when the length of the new content is known: a saved 900
// becomes 600 if the list now ends at 600. Marking the views dirty asks for that update even when
// no item changed.
void UIBuilderAdapter::RestoreScrollOffset(float offset) {
    GetRecyclerView()->AddPostUpdateViewsCall([this, offset] {
        Layout& layout = GetRecyclerView()->GetLayout();
        layout.SetScrollOffset(std::min(offset, layout.MaxScrollOffset()));
    });
    GetRecyclerView()->SetViewsDirty();
}

// True means that the buildable is in the list, not that the scrolling is done, which happens
// after the next update. The model is captured rather than its position, since the list may change
// in between; the index is looked up at that time, and a model that has left the list is ignored.
bool UIBuilderAdapter::ScrollTo(const std::string& buildableId) {
    const auto found =
        std::ranges::find_if(Items(), [&](const Ref<Buildable>& model) { return model->BuildableId() == buildableId; });
    if (found == Items().end()) return false;
    GetRecyclerView()->AddPostUpdateViewsCall([this, model = *found] {
        if (Contains(model)) GetRecyclerView()->GetScroller().JumpToCenteredPosition(IndexOf(model));
    });
    GetRecyclerView()->SetViewsDirty();
    return true;
}

}  // namespace paxhaven
