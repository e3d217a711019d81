/*
 * Runs the airline profile window: a header, six tab pages and the tab group that switches between
 * them. Opening looks up the player's data for the airline at the current airport; a tab change
 * then clears the page that was open, opens the new one with that data and redraws the header.
 * Several pages create their rows in Open and destroy them in Clear, so the two calls must stay
 * paired. The window's current tab records which page is open, and hiding the window remembers it
 * so that a return from the screen stack can open the same page again.
 */
#include "ui/progression/airline_profile/ui_airline_profile.h"

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/airline_objective.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/partnerships/time_slot_icon.h"
#include "airlines/unlock/airline_pass_list.h"
#include "airlines/unlock/airline_profile_items.h"
#include "airlines/unlock/ui_airline_unlock_objective_item.h"
#include "airlines/unlock/ui_buildable_showcase_popup.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/config/airport_data.h"
#include "app/content/application_links.h"
#include "app/content/game_data.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/wallet/currency_info.h"
#include "engine/art/sprite.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/ui_layout.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/variables/selected_item.h"
#include "planning/shop/ui_contract_service_item.h"
#include "ui/framework/charts/graph.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/scroller.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/ui_utils.h"
#include "ui/progression/airline_profile/airline_profile_records.h"
#include "ui/rewards/airline_pass_segment_details.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/shell/navigation/game_screen.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/abbreviation_utility.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/external_application_logo.h"

namespace paxhaven {

/// The overview's one card of the pass's next reward, or none once every reward is collected.
class AirlinePassNextRankAdapter final : public SingleViewTypeAdapter<Ptr<AirlinePassRankItemModel>> {
    REFLECTED(AirlinePassNextRankAdapter, SingleViewTypeAdapter);
};

REFLECT(AirlinePassNextRankAdapter);
REFLECT(OpenAirlineProfileButton, OPTIONAL(_openInNewFlow));
REFLECT(UIAirlineProfileSubPanel, OPTIONAL(_tabGroup));
REFLECT(UIAirlineProfileTabGroup, _backButtonOverview);
REFLECT(UIAirlineProfileHeader, _tabGroup, _logo, _banner, _name, _rankingText, _relationshipText, _lockedPriceText,
        _unlockText, _unlockButtonText, _details, _objectiveSeparator, _confirmUnlockLayout, _relationshipGroup,
        _lockIcon, _backgroundDetails, _objectiveItems, _unlockButton, _cancelUnlockButton, _airlinePassButton,
        _validateUnlockButton, _externalApplicationButton, _externalApplicationLogo);
REFLECT(UIAirlineProfile, _notificationAirlinePassKey, _header, _overview, _pax, _airlinePass, _relationship, _revenues,
        _aircraft, _relationshipToggle);
REFLECT(UIAirlineProfileOverview, _airlineProfileScreenElement, _buildableShowcaseButton, _overviewLocked,
        _overviewUnlocked, _selectedAirline, _lockedCanvasGroup, _unlockedCanvasGroup, OPTIONAL(_general),
        _generalButton, OPTIONAL(_generalBackButton), OPTIONAL(_nextRank));
REFLECT(UIAirlineProfileGeneral, _aircraftTypes, _aircraftModelCount, _aircraftModelName, _skinName, _partnershipNeeded,
        _aircraftSkinParent, _aircraftSkin, _timeSlotsLayout, _servicesLayout, _liveryList, _timeSlotsCanvasGroup,
        _servicesCanvasGroup, _timeSlotIcon, _serviceItem, _livery, OPTIONAL(_lockedColor), _aircraftDetailsParent,
        _aircraftDetailsButton, _aircraftDetailsBackButton, _aircraftDetailsHaulType, _aircraftDetailsAircraftCharges,
        _aircraftDetailsSeats, _aircraftDetailsPaxCharges, _aircraftDetailsRequiredFuel, _aircraftDetailsRequiredDishes,
        _aircraftDetailsRequiredData, _aircraftDetailsRequiredLuggages, _aircraftDetailsRequiredCabinCleaning);
REFLECT(UIAirlineProfileAircraft, _airlineProfileScreenElement, _selectedAirline, _selectedAircraft, _aircraftTabBinder,
        _aircraftServiceBinder, _aircraftFilterAdapter);
REFLECT(UIAirlineProfilePax, _signRanking, _delayRanking, _densityRanking, _stepRequired, _service,
        _terminalStepRequiredParent, _paxExpectationsStepRequiredParent, _paxExpectationsServicesParent);
REFLECT(UIAirlineProfileRelationship, _goalRanking, _currentRelationship, _item, _parent, _relationshipGraph,
        _relationshipIndicator, _container, _indicatorRectTransform);
REFLECT(UIAirlineProfileRevenue, _item, _parent, _minRevenueLabel, _maxRevenueLabel);
REFLECT(UIAirlineProfileAirlinePass, _airlinePassAdapter);

namespace {

std::string Separated(std::int64_t value) {
    // Whole numbers with grouped digits: 12500 reads as 12,500 where the separator is a comma.
    return Format("{0:n0}", value);
}

int SpriteIndexOf(const Ref<CurrencyInfo>& currency) {
    // A missing currency falls back to sprite 0, so a price text still gets a well-formed tag.
    return currency ? currency->SpriteAtlasIndex() : 0;
}

void DestroyChildren(const Ref<Transform>& parent) {
    // The list is copied first because destroying a child at once changes the parent's own list
    // during the walk. Destroying at once also matters to the pages: one that is cleared and
    // opened again in the same frame must not find its old rows beside the new ones.
    std::vector<SceneObject*> children(parent->GetSceneObject().Children());
    for (auto child = children.rbegin(); child != children.rend(); ++child) DestroyImmediate(*child);
}

}  // namespace

void OpenAirlineProfileButton::OnClick() {
    if (!_airline) return Logs::Airline.Error().Write("Airline needs to be set!");
    UIManager::Instance()->OpenAirlineProfile(_airline, AirlineProfileTab::Overview, _openInNewFlow);
}

// The base of the pages.

void UIAirlineProfileSubPanel::OnCreate() {
    // May be absent. Open and Clear test for it, so a page without a screen of its own works
    // through its canvas group alone.
    _gameScreen = GetComponent<GameScreen>();
}

void UIAirlineProfileSubPanel::OnStart() {
    // Until this has run, SetTabGroupActive finds no canvas group and switches the whole tab group
    // object instead.
    if (_tabGroup) _tabGroupCanvasGroup = _tabGroup->GetComponent<CanvasGroup>();
}

void UIAirlineProfileSubPanel::Open(const Ptr<PlayerAirline>&) {
    // The tab group shows the page of the tab that it selects; a page opened from code shows itself.
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) Canvases::SetActive(group, true);
    if (_gameScreen) _gameScreen->Open();
    // Clear does not touch the tab group, so its visibility stays as the last opened page set it,
    // until the next page to open decides again.
    SetTabGroupActive(ShowHeader());
}

// Also called on pages that were never opened, because UnselectAllTabs clears all six. An override
// must therefore cope with having nothing to remove.
void UIAirlineProfileSubPanel::Clear() {
    if (_gameScreen) _gameScreen->Close();
    if (const Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) Canvases::SetActive(group, false);
}

void UIAirlineProfileSubPanel::SetTabGroupActive(bool active) {
    if (!_tabGroup) return;
    if (_tabGroupCanvasGroup)
        Canvases::SetActive(_tabGroupCanvasGroup, active);
    else
        _tabGroup->SetActive(active);
    // The tabs that come or go change the room of the pages beside them: laid out now, a page's list makes its rows for
    // the room it has, where the pass's last row came a frame after the window's first.
    if (SceneObject* const pages = _tabGroup->Parent()) UiLayout::RebuildNow(pages);
}

// The tabs.

void UIAirlineProfileTabGroup::Initialize(UIAirlineProfile& profile) {
    // The position in this array is the tab's index: index 3, for example, runs
    // OnRelationshipTabSelected. OpenActions turns a Tab value into the same index with a cast, so
    // the enum, the tab group's own order and this array must be changed together.
    const std::array<void (UIAirlineProfile::*)(bool), 6> handlers = {
        &UIAirlineProfile::OnOverviewTabSelected,    &UIAirlineProfile::OnPaxTabSelected,
        &UIAirlineProfile::OnAirlinePassTabSelected, &UIAirlineProfile::OnRelationshipTabSelected,
        &UIAirlineProfile::OnRevenueTabSelected,     &UIAirlineProfile::OnAircraftTabSelected};
    for (int index = 0; index < 6; ++index) {
        const auto handler = handlers[static_cast<std::size_t>(index)];
        // The handler is captured by value because the array is gone when the callback runs. The
        // profile is captured by reference and has to outlive the tab group's callbacks.
        SetTabCallback(index, [&profile, handler](bool on) { (profile.*handler)(on); });
    }
    _back = _backButtonOverview->OnClick().Subscribe([this, &profile] {
        // Moving the tab group and opening the page are separate steps here: the first tab is
        // selected, then the overview's handler is run by hand.
        Select(0, false);
        profile.OnOverviewTabSelected(true);
    });
}

// The header.

std::string UIAirlineProfileHeader::UnlockPriceText(const PlayerAirline& airline) {
    // The plain form, such as 12500 followed by the currency's sprite, used for the locked price
    // and the confirmation. UnlockButtonPrice writes the same price with grouped digits on a
    // second line.
    return Format("{0} {1}", airline.UnlockPriceFinal(),
                  TextIconSheetExtensions::ToSpriteTag(SpriteIndexOf(airline.UnlockCurrencyFinal())));
}

std::string UIAirlineProfileHeader::UnlockButtonPrice(const PlayerAirline& airline) {
    return "Unlock\n" + Separated(airline.UnlockPriceFinal()) +
           TextIconSheetExtensions::ToSpriteTag(SpriteIndexOf(airline.UnlockCurrencyFinal()));
}

// Must run once, since a second call would subscribe all the buttons again and a click would then
// act twice. UIAirlineProfile::InitializePanels keeps that rule with its flag.
void UIAirlineProfileHeader::Initialize(UIAirlineProfile& profile) {
    _tabGroup->Initialize(profile);
    _unlockButton->OnClick().Subscribe([this] { TryUnlock(); }).AddTo(this);
    _validateUnlockButton->SetCallback([this] { return OnValidateUnlock(); });
    _cancelUnlockButton->OnClick()
        .Subscribe([this] {
            // Cancelling counts only during confirmation, so a late click cannot pull the header
            // out of another state, such as Unlocked.
            if (_state == State::ConfirmUnlock) OnCancelUnlock();
        })
        .AddTo(this);
    _airlinePassButton->OnClick().Subscribe([this] { OnClickAirlinePassPopup(); }).AddTo(this);
    _externalApplicationButton->OnClick().Subscribe([this] { TryOpenExternalApplication(); }).AddTo(this);
    _unlockText->SetText(Translations::Translate("Menus/AirlineUnlock/UnlockButton"));
}

void UIAirlineProfileHeader::Refresh(const Ptr<PlayerAirline>& airline, std::optional<AirlineProfileTab> tab) {
    // Without an airline the header keeps what it last showed.
    if (!airline) return;
    const paxhaven::Airline& config = *airline->GetAirline();
    // This comparison has to come before _airline is set below, or it would find no difference.
    // Refresh runs again on tab changes, and the long banner needs loading only when the airline
    // is another one.
    if (airline != _airline.Value())
        _bannerLoad =
            ImageLoader::Load(config.LongBannerURL()).Into(ToTextureContainer(_banner)).CatchIgnore().Subscribe();
    _airline.SetValue(airline);
    _logo->SetSprite(config.GetLogo());
    _name->SetText(config.BaseName());
    // The pass page bypasses SetState and switches the lock, price and relationship parts off
    // itself. _state keeps the value that the last other tab gave it.
    if (tab == AirlineProfileTab::AirlinePass) {
        _lockIcon->SetActive(false);
        _unlockButton->GetSceneObject().SetActive(false);
        _relationshipGroup->SetActive(false);
        _confirmUnlockLayout->SetActive(false);
        _backgroundDetails->SetActive(false);
    } else {
        // Unlocked is tested first, so an airline that is already a partner never gets the unlock
        // offer. ConfirmUnlock is not among the results: a refresh in the middle of a confirmation
        // takes the header back to the state that the airline's data gives.
        SetState(airline->IsUnlocked().Value()     ? State::Unlocked
                 : airline->IsUnlockable().Value() ? State::ReadyToUnlock
                                                   : State::Locked);
    }
    ShowExternalApplication(AirlineExtensions::TryGetApplicationLinkDataCondition(config));
}

void UIAirlineProfileHeader::ShowExternalApplication(const Ref<ApplicationLinkData>& application) {
    // Stored even when null, so that a link from the airline shown before cannot be opened from
    // this one.
    _applicationLinkData = application;
    _externalApplicationButton->GetSceneObject().SetActive(static_cast<bool>(application));
    if (application) _externalApplicationLogo->SetApplicationData(application);
}

void UIAirlineProfileHeader::TryOpenExternalApplication() {
    if (_applicationLinkData) CrossEventApplicationDeeplink::TryOpenExternalApp(_applicationLinkData);
}

// Switches the optional parts off first, so that each case names only what it turns on.
// _backgroundDetails is not part of that reset: ConfirmUnlock leaves it as the state before had
// it, and the other three set it themselves. _airline must hold a value by now, which Refresh sees
// to before it calls here.
void UIAirlineProfileHeader::SetState(State state) {
    _state = state;
    _lockIcon->SetActive(false);
    _unlockButton->GetSceneObject().SetActive(false);
    _relationshipGroup->SetActive(false);
    _confirmUnlockLayout->SetActive(false);
    _details->SetActive(false);
    const PlayerAirline& airline = *_airline.Value();
    switch (state) {
        case State::Locked:
            _lockedPriceText->SetText(UnlockPriceText(airline));
            _details->SetActive(true);
            _backgroundDetails->SetActive(true);
            ShowObjectives();
            _lockIcon->SetActive(true);
            break;
        case State::ReadyToUnlock:
            _details->SetActive(true);
            _backgroundDetails->SetActive(false);
            ShowObjectives();
            _unlockButtonText->SetText(UnlockButtonPrice(airline));
            _unlockButton->GetSceneObject().SetActive(true);
            break;
        case State::ConfirmUnlock:
            _unlockText->SetText(UnlockPriceText(airline));
            _confirmUnlockLayout->SetActive(true);
            break;
        case State::Unlocked:
            _details->SetActive(true);
            _backgroundDetails->SetActive(false);
            ShowRank();
            _relationshipText->SetText(std::to_string(airline.Relationship().Value()) +
                                       TextIconSheetExtensions::ToSpriteTag(25));
            _relationshipGroup->SetActive(true);
            break;
    }
}

void UIAirlineProfileHeader::ShowObjectives() {
    const PlayerAirline& airline = *_airline.Value();
    const AirlineUnlockConditions conditions = airline.UnlockConditionsFinal();
    for (std::size_t i = 0; i < _objectiveItems.size(); ++i) {
        const Ref<UIAirlineUnlockObjectiveItem>& item = _objectiveItems[i];
        // Conditions fill the item slots by position. A slot stays hidden when there is no
        // condition for it, when the condition is null or when the airline has no objective with
        // its id. With three slots and one condition, slots 1 and 2 get null and are switched off.
        const Ptr<AirlineObjective> objective =
            i < conditions.size() && conditions[i] ? airline.FindObjective(conditions[i]->Id()) : nullptr;
        item->GetSceneObject().SetActive(static_cast<bool>(objective));
        if (objective) item->Init(objective);
    }
    _objectiveSeparator->SetActive(conditions.size() > 1);
    // ShowRank does the reverse, hiding the objective items and writing the rank, so moving
    // between locked and unlocked leaves nothing of the other behind.
    _rankingText->SetText({});
}

void UIAirlineProfileHeader::ShowRank() {
    for (const auto& item : _objectiveItems) item->GetSceneObject().SetActive(false);
    _objectiveSeparator->SetActive(false);
    const Ptr<AirlinePassData>& pass = _airline.Value()->PassData();
    // An airline without a pass shows an empty rank. Otherwise the number takes the place of
    // #VALUE in the translated text, so that translators decide where it stands.
    _rankingText->SetText(pass ? ReplaceAll(Translations::Translate("Menus/AirlineProfile/AirlinePass/Rank"), "#VALUE",
                                            std::to_string(pass->PassCurrentRank().Value()))
                               : std::string{});
}

bool UIAirlineProfileHeader::OnValidateUnlock() {
    // The manager decides and makes the change; the header only follows it. On a refusal the
    // confirmation stays on screen and the button is told false.
    if (!PlayerAirlineManager::Instance()->TryUnlock(_airline.Value())) return false;
    SetState(State::Unlocked);
    return true;
}

void UIAirlineProfileHeader::OnClickAirlinePassPopup() {
    if (_airline.Value())
        AirlinePassSegmentDetails::SetModel(Make<AirlinePassSegmentDetailsModel>(_airline.Value()->GetAirline()));
}

// The window.

void UIAirlineProfile::Open(const Ref<paxhaven::Airline>& airline, Tab tab, bool inNewFlow) {
    OnOpen(airline, inNewFlow);
    // OnOpen has no result of its own: it reports failure by leaving _playerAirlineData empty, so
    // this is the test to make before any page is opened.
    if (!_playerAirlineData) return;
    // Told once: the panel lookup that follows would tell the same fault again.
    const std::vector<Tab> tabs = EnumValues<Tab>();
    if (std::ranges::find(tabs, tab) == tabs.end())
        return Logs::Airline.Error().Write("No such tab selected! {}", ToString(tab));
    OnTab(tab, true);
}

void UIAirlineProfile::OpenAirlinePassScroll(const Ref<paxhaven::Airline>& airline, int rank, bool inNewFlow) {
    OnOpen(airline, inNewFlow);
    if (!_playerAirlineData) return;
    // The rank must be handed over before the tab opens. Opening the page refreshes its list, and
    // that refresh takes the player's current rank unless one has been requested.
    _airlinePass.As<UIAirlineProfileAirlinePass>()->SetCurrentRankToScroll(rank);
    OnAirlinePassTabSelected(true);
}

void UIAirlineProfile::OnOpen(const Ref<paxhaven::Airline>& airline, bool inNewFlow) {
    // An explicit opening brings its own tab. The remembered one is dropped here, before
    // OpenActions could find it and open the old page as well.
    _tabWhenHidden.reset();
    // The window can still be open, perhaps for another airline. Its pages are cleared first so
    // that their rows do not double, and the current tab is reset because OnTab ignores a request
    // for the tab that is already current.
    if (_currentTab) {
        UnselectAllTabs();
        _currentTab.reset();
        _unlockedDisposable.Dispose();
    }
    _playerAirlineData = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*airline);
    if (!_playerAirlineData) return Logs::Airline.Error().Write("{} has no standing in this airport", airline->Id());
    // The tab opens now, and its panel must have made its items.
    InitializePanels();
    // The badge path holds both the airport's and the airline's id, so it is set anew at each
    // opening.
    _notificationAirlinePassKey->SetValue(
        NotificationBadgeTreeElement::GetPath(Airport::Current()->Id(), airline->Id()));
    Display(inNewFlow);
    if (const Ref<UIWindowContainer> container = Container())
        container->SetAirlineBackgroundImage(airline->BackgroundImage());
}

Ref<UIAirlineProfileSubPanel> UIAirlineProfile::GetPanelFromTab(Tab tab) const {
    switch (tab) {
        case Tab::Overview: return _overview;
        case Tab::Pax: return _pax;
        case Tab::AirlinePass: return _airlinePass;
        case Tab::Relationship: return _relationship;
        case Tab::Revenue: return _revenues;
        case Tab::Aircraft: return _aircraft;
    }
    // Reached by a value that no case names. The empty result makes OnTabSelected return without
    // doing anything.
    Logs::Airline.Error().Write("Could not find panel for tab {}", ToString(tab));
    return {};
}

void UIAirlineProfile::OnTab(Tab tab, bool selected) {
    if (selected) {
        // Asking for the open tab again does nothing, so a page is not built twice. Going from
        // Overview to Pax clears Overview, makes Pax current and then opens it.
        if (_currentTab == tab) return;
        // The old page is cleared while _currentTab still names it, so the header is drawn once
        // for the old tab and then again for the new one.
        if (_currentTab) OnTabSelected(GetPanelFromTab(*_currentTab), false);
        _currentTab = tab;
    }
    // Deselecting clears the page but leaves _currentTab alone; a caller that closes everything
    // must reset it itself.
    OnTabSelected(GetPanelFromTab(tab), selected);
}

void UIAirlineProfile::OnTabSelected(const Ref<UIAirlineProfileSubPanel>& panel, bool selected) {
    if (!panel) return;
    // Opening and clearing both end in a header refresh, because what the header shows depends on
    // the tab as well as on the airline.
    selected ? panel->Open(_playerAirlineData) : panel->Clear();
    _header->Refresh(_playerAirlineData, _currentTab);
}

void UIAirlineProfile::UnselectAllTabs() {
    // Goes through all six pages, not just the current one, so nothing stays visible if a page was
    // opened some other way. Both callers reset _currentTab straight afterwards.
    for (const Tab tab : {Tab::Overview, Tab::AirlinePass, Tab::Pax, Tab::Relationship, Tab::Revenue, Tab::Aircraft})
        OnTab(tab, false);
}

// Runs with the present value when OpenActions subscribes and again if the airline is unlocked
// while the window is shown. The toggle's style is then updated by hand to suit the new
// interactable state.
void UIAirlineProfile::OnAirlineUnlocked(bool unlocked) {
    _relationshipToggle->GetToggle()->SetInteractable(unlocked);
    if (const Ref<ToggleStyleSetter> style = _relationshipToggle->Style())
        style->UpdateStyle(_currentTab == Tab::Relationship);
}

void UIAirlineProfile::InitializeActions() {
    InitializePanels();
    UIWindow::InitializeActions();
}

void UIAirlineProfile::InitializePanels() {
    // Either OnOpen or InitializeActions may come first, and whichever does so makes the panels.
    // The flag is set before the work starts; a second run would subscribe the header's buttons
    // again and give the relationship and revenue pages a second set of rows.
    if (std::exchange(_panelsInitialized, true)) return;
    _header->Initialize(*this);
    for (const auto& panel : {_overview, _pax, _airlinePass, _relationship, _revenues, _aircraft}) panel->Initialize();
}

void UIAirlineProfile::OpenActions() {
    // Subscribed at each showing and disposed in CloseActions, so a hidden window does not react
    // to unlocks.
    if (_playerAirlineData)
        _unlockedDisposable =
            _playerAirlineData->IsUnlocked().Subscribe([this](bool unlocked) { OnAirlineUnlocked(unlocked); });
    UIWindow::OpenActions();
    // Shown again from the screen stack, such as back from the plane hangar or a photograph, the window has made
    // itself the container's current window, which puts the windows' own background back: the airline's comes again.
    if (const Ref<UIWindowContainer> container = Container(); container && _playerAirlineData)
        container->SetAirlineBackgroundImage(_playerAirlineData->GetAirline()->BackgroundImage());
    // Shown again from the screen stack, with no tab asked for, the page that was open opens again rather than none.
    if (const std::optional<Tab> hidden = std::exchange(_tabWhenHidden, std::nullopt);
        hidden && !_currentTab && _playerAirlineData)
        OnTab(*hidden, true);
    _header->Refresh(_playerAirlineData, _currentTab);
    // Only the tab group is brought into line here, as the page itself is already open. The toggle
    // is set without notifying, so that its callback does not ask for the page again. When no tab
    // is current yet, there is nothing to mark.
    if (_currentTab) {
        if (const TabPair* pair = _header->TabGroup()->GetPairAt(static_cast<int>(*_currentTab)))
            pair->tab->GetToggle()->SetIsOnWithoutNotify(true);
        _header->TabGroup()->Select(static_cast<int>(*_currentTab), false);
    }
}

void UIAirlineProfile::CloseActions() {
    UIWindow::CloseActions();
    // Must come before the reset below, or the tab would be lost and a return from the screen
    // stack would show no page.
    _tabWhenHidden = _currentTab;
    UnselectAllTabs();
    _currentTab.reset();
    _unlockedDisposable.Dispose();
}

// Overview.

void UIAirlineProfileOverview::Initialize() {
    _buildableShowcaseButton->OnClick().Subscribe([this] { OpenBuildableShowcasePopup(); }).AddTo(this);
    // The page at a glance is the window's: a page shown on its own has no way there.
    _generalButton->GetSceneObject().SetActive(static_cast<bool>(_general));
    _generalButton->OnClick().Subscribe([this] { OpenGeneral(); }).AddTo(this);
    if (_generalBackButton) _generalBackButton->OnClick().Subscribe([this] { CloseGeneral(); }).AddTo(this);
}

void UIAirlineProfileOverview::OpenGeneral() {
    // The flag stops a second opening, which would add the page's icons and liveries again beside
    // the first ones; they are removed only by its Clear.
    if (!_playerAirlineRow || !_general || _generalOpen) return;
    _generalOpen = true;
    Canvases::SetActive(_lockedCanvasGroup, false);
    Canvases::SetActive(_unlockedCanvasGroup, false);
    _general->Open(_playerAirlineRow);
}

void UIAirlineProfileOverview::CloseGeneral() {
    if (!_generalOpen) return;
    _generalOpen = false;
    _general->Clear();
    // The unlock state is read afresh instead of being restored from before, so the right half of
    // the overview appears even if the airline has been unlocked in the meantime.
    SetAirlineUnlocked(AirlineExtensions::IsUnlockedInCurrentAirport(*_playerAirlineRow->GetAirline()));
}

void UIAirlineProfileOverview::OpenBuildableShowcasePopup() {
    if (_playerAirlineRow) UIManager::Instance()->Get<UIBuildableShowcasePopup>()->Show(*_playerAirlineRow);
}

void UIAirlineProfileOverview::Open(const Ptr<PlayerAirline>& airline) {
    UIAirlineProfileSubPanel::Open(airline);
    // The selection is set before SetAirlineUnlocked enables one of the halves, so that what it
    // enables starts from this airline and not from the one chosen earlier.
    _selectedAirline->SetSelection(airline->GetAirline());
    _playerAirlineRow = airline;
    // Whenever the profile comes back into sight, the unlock state is read again, which picks up
    // an unlock made on a screen over it. Going out of sight is filtered out and changes nothing.
    _disposable = _airlineProfileScreenElement->IsVisible().WhereTrue().Subscribe([this] {
        SetAirlineUnlocked(AirlineExtensions::IsUnlockedInCurrentAirport(*_playerAirlineRow->GetAirline()));
    });
    // A window that is already in sight shows the page at once.
    if (_airlineProfileScreenElement->IsVisible().Value())
        SetAirlineUnlocked(AirlineExtensions::IsUnlockedInCurrentAirport(*airline->GetAirline()));
}

// Canvas group and component of each half are switched together, so the half that is out of sight
// is disabled as well as hidden. The card of the next rank is brought up to date only for an
// unlocked airline.
void UIAirlineProfileOverview::SetAirlineUnlocked(bool unlocked) {
    Canvases::SetActive(_unlockedCanvasGroup, unlocked);
    Canvases::SetActive(_lockedCanvasGroup, !unlocked);
    _overviewUnlocked->SetEnabled(unlocked);
    _overviewLocked->SetEnabled(!unlocked);
    if (unlocked) ShowNextRank();
}

// Chooses the reward for the card in one walk: the first uncollected one that can be taken now or,
// failing that, the first uncollected one above the current rank. At rank 5, with 1 to 3 collected
// and 4 and 5 ready, the answer is 4; once those two are collected it is 6. This relies on the
// rewards coming in rising order of rank. Without a pass, or with nothing left to show, the result
// is null.
Ptr<AirlinePassRankItemModel> UIAirlineProfileOverview::NextRank(const PlayerAirline& airline) {
    const Ptr<AirlinePassData>& pass = airline.PassData();
    if (!pass) return nullptr;
    Ptr<AirlinePassReward> ready, next;
    for (const auto& [rank, reward] : pass->PassRewardByLevel()) {
        if (reward->IsCollected().Value()) continue;
        if (!ready && pass->IsRewardToCollect(reward)) ready = reward;
        // An uncollected reward at or below the current rank that cannot be taken yet matches
        // neither test and is passed over.
        if (!next && rank > pass->PassCurrentRank().Value()) next = reward;
    }
    const Ptr<AirlinePassReward> shown = ready ? ready : next;
    if (!shown) return nullptr;
    const bool unlocked = airline.IsUnlocked().Value();
    // Locked outranks ready: before the partnership the card shows the locked look, even if a
    // reward counts as collectable.
    const AirlinePassRankItemStatus status = !unlocked ? AirlinePassRankItemStatus::AirlineLocked
                                             : ready   ? AirlinePassRankItemStatus::ReadyToCollect
                                                       : AirlinePassRankItemStatus::AirlineUnlocked;
    // The experience still needed is kept from going below 0, as it otherwise could for a rank
    // that has already been reached.
    return Make<AirlinePassRankItemModel>(pass, status, shown,
                                          std::max<std::int64_t>(0, pass->GetExperienceThresholdToRank(shown->Rank())),
                                          pass->GetExperienceRatioToRank(shown->Rank()));
}

void UIAirlineProfileOverview::ShowNextRank() {
    if (!_nextRank) return;
    const Ptr<AirlinePassRankItemModel> model = _playerAirlineRow ? NextRank(*_playerAirlineRow) : nullptr;
    _nextRank->GetSceneObject().SetActive(static_cast<bool>(model));
    // The watch on the previous reward ends before the card is replaced, so a reward that is no
    // longer shown cannot trigger another refresh.
    _nextRankCollected.Dispose();
    _nextRank->ReplaceImmediate(model ? std::vector{model} : std::vector<Ptr<AirlinePassRankItemModel>>{});
    if (!model) return;
    // Once its reward is collected the card moves on to the next rank, a frame later, out of the collection's own
    // handling.
    _nextRankCollected =
        model->AirlinePassReward()->IsCollected().WhereTrue().DelayFrame(1, FramePhase::EndOfFrame).Subscribe([this] {
            ShowNextRank();
        });
}

void UIAirlineProfileOverview::Clear() {
    // The page at a glance is closed directly and not through CloseGeneral, which would show one
    // half of the overview again on a page that is being hidden. Below, both halves are switched
    // off without asking which one was in use.
    if (_generalOpen) {
        _generalOpen = false;
        _general->Clear();
    }
    UIAirlineProfileSubPanel::Clear();
    _overviewLocked->SetEnabled(false);
    _overviewUnlocked->SetEnabled(false);
    Canvases::SetActive(_lockedCanvasGroup, false);
    Canvases::SetActive(_unlockedCanvasGroup, false);
}

// The airline at a glance.

std::string UIAirlineProfileGeneral::ContractTypesText(std::vector<AirlineContractTypeProbability> types) {
    if (types.empty()) return {};
    // The vector is the function's own copy, so sorting it leaves the airline's configuration
    // alone. Types with equal probability keep their configured order.
    std::ranges::stable_sort(types, std::ranges::greater{}, &AirlineContractTypeProbability::Probability);
    const AirlineContractTypeProbability& first = types.front();
    const std::string name = ContractInfo::ContractTypeToString(first.GetContractType());
    // A sole type, or one that is certain, is written with the full-type text and no figure. With
    // 0.75 and 0.25 the result is the first type's name followed by 75%.
    if (types.size() == 1 || first.Probability() == 1)
        return ReplaceAll(Translations::Translate("Menus/AirlineProfile/General/FullType"), "#TYPE", name);
    return Format("{0} {1}%", name, RoundToInt(first.Probability() * 100.0));
}

void UIAirlineProfileGeneral::Open(const Ptr<PlayerAirline>& airline) {
    UIAirlineProfileSubPanel::Open(airline);
    // Stored before anything else is built, because SetAircraftModel and SelectLivery below read
    // the relationship and the unlock state from it.
    _airline = airline;
    const paxhaven::Airline& config = *airline->GetAirline();
    _aircraftTypes->SetText(ContractTypesText(config.ContractTypeProbabilities()));
    for (const SlotTime slot : ProfileSlotTimes(config)) {
        const Ref<TimeSlotIcon> icon = Instantiate(_timeSlotIcon, &_timeSlotsLayout->GetSceneObject());
        // An instance takes over the active state of its template. Switching it on here lets the
        // template itself stay inactive in the scene.
        icon->GetSceneObject().SetActive(true);
        icon->Init(slot);
    }
    for (const AirlineServiceUnlockValue& value : config.AirlineServiceUnlockValues()) {
        // An unlock value may carry no service; it is left out instead of giving an empty item.
        if (!value.GetService()) continue;
        const Ref<UIContractServiceItem> item = Instantiate(_serviceItem, &_servicesLayout->GetSceneObject());
        item->GetSceneObject().SetActive(true);
        item->SetService(value.GetService()->GetIcon(), {}, {}, true, false);
    }
    const bool unlocked = airline->IsUnlocked().Value();
    _partnershipNeeded->SetText(
        unlocked ? std::string{}
                 : ReplaceAll(Translations::Translate("Menus/AirlineProfile/General/LiveryReq/SignPartnership"),
                              "#AIRLINE", config.BaseName()));
    _aircraftModelCount->SetText(std::to_string(config.AircraftModelProbabilities().size()));
    // A copy is sorted, which leaves the shared configuration in its own order. Probabilities of
    // 0.2, 0.5 and 0.3 put the liveries in the order 0.5, 0.3, 0.2, and ties stay as configured.
    std::vector<CommercialAircraftModelProbability> models = config.AircraftModelProbabilities();
    std::ranges::stable_sort(models, std::ranges::greater{}, &CommercialAircraftModelProbability::Probability);
    for (const CommercialAircraftModelProbability& entry : models) {
        if (!entry.GetAircraftModel()) continue;
        const Ref<AircraftLiveryProfile> livery = Instantiate(_livery, &_liveryList->GetSceneObject());
        livery->GetSceneObject().SetActive(true);
        livery->Init(entry.GetAircraftModel(), config, [this](const Ref<AircraftModel>& model) { SelectModel(model); });
        _aircraftLiveries.push_back(livery);
        // The first entry with a model, hence the likeliest, becomes the opening choice. Clear
        // empties _selectedModel, so the next airline does not begin with a model left over from
        // this one.
        if (!_selectedModel) _selectedModel = entry.GetAircraftModel();
    }
    SetTextColors(unlocked);
    if (_selectedModel) SetAircraftModel(_selectedModel, config);
    SelectLivery();
    // Both clicks are held in members and disposed in Clear; left alive, they would add a further
    // handler each time the page opens.
    _detailsClick = _aircraftDetailsButton->OnClick().Subscribe([this] { ShowAircraftDetails(); });
    _detailsBackClick = _aircraftDetailsBackButton->OnClick().Subscribe([this] { HideAircraftDetails(); });
}

void UIAirlineProfileGeneral::SetTextColors(bool unlocked) {
    const Color color = unlocked ? Color{1, 1, 1, 1} : _lockedColor;
    for (const Ref<Text>& text : {_aircraftTypes, _aircraftModelCount, _aircraftModelName, _skinName})
        text->SetColor(color);
    // The icon groups take over only the alpha of the text colour, so they fade along with the
    // texts but are not tinted.
    _timeSlotsCanvasGroup->SetAlpha(color.a);
    _servicesCanvasGroup->SetAlpha(color.a);
}

void UIAirlineProfileGeneral::SetAircraftModel(const Ref<AircraftModel>& model, const paxhaven::Airline& airline) {
    Ref<Livery> livery;
    // Finds the first default livery of the model that belongs to this airline, compared by id. If
    // there is none, the picture is left empty and no other airline's livery is shown.
    for (const Ref<Livery>& each : model->DefaultLiveries())
        if (each && each->GetAirline() && each->GetAirline()->Id() == airline.Id()) {
            livery = each;
            break;
        }
    _aircraftModelName->SetText(model->Name());
    _skinName->SetText(Format("{0} - {1}", model->Name(), airline.BaseName()));
    _aircraftSkin->SetSprite(livery ? livery->Sprite3D() : Ref<Sprite>{});
    // The charges below are worked out for the player's present relationship with the airline, so
    // they can differ from one opening to the next for the same model.
    const int relationship = _airline->Relationship().Value();
    const double factor = airline.RewardPerTakeoffAndPaxFactor();
    // Looks a service up by its id and asks it for the amount that this model needs at this
    // relationship. An id that is not in the game data gives 0, so the row is still filled in.
    const auto requirement = [&](const char* id) {
        const auto found = std::ranges::find_if(GameData::Get().AllServices,
                                                [&](const Ref<Service>& each) { return each && each->Id() == id; });
        return found != GameData::Get().AllServices.end() ? (*found)->GetServiceRequirement(*model, relationship) : 0;
    };
    const auto tinted = [](int value, int sprite) {
        return std::to_string(value) + " " + TextIconSheetExtensions::ToSpriteTag(sprite);
    };
    const auto detail = [](const Ref<UIAirlineProfileAircraftDetailsItem>& item, const char* icon, const char* title,
                           const std::string& description) {
        item->Init(icon, Translations::Translate(title), description);
    };
    // A model passed in here must have an aircraft type, which is also read for the inspection
    // data further down. Only the haul information may be missing, and then the description is
    // empty.
    const Ref<HaulTypeInfo>& haul = model->GetAircraftType()->GetHaulTypeInfo();
    detail(_aircraftDetailsHaulType, "SP_Icon_Regular", "Menus/AirlineProfile/AircraftDetails/HaulType",
           haul ? haul->Name() : std::string{});
    detail(_aircraftDetailsAircraftCharges, "SP_Icon_AircraftCharges", "Menus/AirlineProfile/AircraftDetails/Charges",
           Utils::DisplayDollarValue(ContractInfo::GetFlightReward(*model, relationship, factor, 1, 1),
                                     AbbreviationMode::None));
    detail(_aircraftDetailsSeats, "SP_Icon_Pax2", "Menus/AirlineProfile/AircraftDetails/Seats",
           std::to_string(model->Pax()));
    // The reward for one passenger is multiplied by the seats before rounding down, so that
    // fractions add up first. With 12.75 and 150 seats the product is 1912.5 and 1912 is
    // displayed; rounding first would give 1800.
    detail(_aircraftDetailsPaxCharges, "SP_Icon_PaxCharges", "Menus/AirlineProfile/AircraftDetails/PAXCharges",
           Utils::DisplayDollarValue(
               FloorToInt(ContractInfo::GetPAXReward(*model, relationship, factor, 1, 1) * model->Pax()),
               AbbreviationMode::None));
    detail(_aircraftDetailsRequiredData, "SP_Icon_Inspection", "Menus/AirlineProfile/AircraftDetails/RequiredData",
           tinted(model->GetAircraftType()->InspectionDataAmount(), 7));
    // Fuel, catering and luggage go through the service lookup and are given the relationship.
    // Inspection data and cabin cleaning are read straight from the model or its type.
    detail(_aircraftDetailsRequiredFuel, "SP_Icon_Fuel", "Menus/AirlineProfile/AircraftDetails/RequiredFuel",
           tinted(requirement("fuel"), 3));
    detail(_aircraftDetailsRequiredDishes, "SP_Icon_Catering", "Menus/AirlineProfile/AircraftDetails/RequiredDishes",
           tinted(requirement("catering"), 8));
    detail(_aircraftDetailsRequiredLuggages, "SP_Icon_Luggage", "Menus/AirlineProfile/AircraftDetails/RequiredLuggages",
           Utils::AppendSprite(std::to_string(requirement("luggage")), 38, " "));
    detail(_aircraftDetailsRequiredCabinCleaning, "SP_Icon_CabinCleaning",
           "Menus/AirlineProfile/AircraftDetails/RequiredCabinCleaning", tinted(model->GarbageCapacity(), 59));
}

void UIAirlineProfileGeneral::SelectLivery() {
    const bool unlocked = _airline && _airline->IsUnlocked().Value();
    // Goes over the whole list and not just the new choice, so that the livery chosen before loses
    // its mark.
    for (const Ref<AircraftLiveryProfile>& livery : _aircraftLiveries)
        if (livery) livery->SetVisualState(livery->AircraftModel() == _selectedModel, unlocked);
}

void UIAirlineProfileGeneral::SelectModel(const Ref<AircraftModel>& model) {
    SetAircraftModel(model, *_airline->GetAirline());
    // Has to be set before SelectLivery, which compares each livery's model with it.
    _selectedModel = model;
    SelectLivery();
}

void UIAirlineProfileGeneral::ShowAircraftDetails() {
    _aircraftSkinParent->SetActive(false);
    _aircraftDetailsParent->SetActive(true);
}

void UIAirlineProfileGeneral::HideAircraftDetails() {
    _aircraftSkinParent->SetActive(true);
    _aircraftDetailsParent->SetActive(false);
}

void UIAirlineProfileGeneral::Clear() {
    UIAirlineProfileSubPanel::Clear();
    // These calls destroy all that lies under the three layouts, so the templates must be kept
    // somewhere else.
    DestroyChildren(_timeSlotsLayout);
    DestroyChildren(_servicesLayout);
    DestroyChildren(_liveryList);
    // The entries refer to the objects just destroyed; left in place, they would pile up with each
    // opening and SelectLivery would walk over them.
    _aircraftLiveries.clear();
    _selectedModel = {};
    _detailsClick.Dispose();
    _detailsBackClick.Dispose();
    // Puts the aircraft's picture back, so that the next opening does not start on the details.
    HideAircraftDetails();
}

// Aircraft.

void UIAirlineProfileAircraft::OnCreate() {
    UIAirlineProfileSubPanel::OnCreate();
    // The page shares the hangar's choice of airline and model, which the hangar changes on its own: the page follows
    // it only while the profile is in sight, so that it never asks for a model that the airline does not fly.
    SetAircraftStatus(false);
    _airlineProfileScreenElement->IsInStack()
        .WhereFalse()
        .Subscribe([this] {
            // The visibility watch goes first, so that it cannot switch the binders on again after
            // the profile has left the stack. A profile that is only covered by another screen
            // keeps the watch, and Open's handler deals with it.
            _serialDisposable.Dispose();
            SetAircraftStatus(false);
        })
        .AddTo(this);
}

void UIAirlineProfileAircraft::Open(const Ptr<PlayerAirline>& airline) {
    UIAirlineProfileSubPanel::Open(airline);
    _airline = airline->GetAirline();
    SelectAirlineAndModel();
    // The plane hangar, opened over the profile, moves the shared choice on to its own airlines and models, such as a
    // long-haul model that this airport has no figures for: back in sight, the page takes its airline's again.
    _serialDisposable = _airlineProfileScreenElement->IsVisible().Subscribe([this](bool visible) {
        // The order matters: the shared choice is put right before the binders are enabled, so
        // they do not build their rows from a model that the hangar left behind.
        if (visible) SelectAirlineAndModel();
        SetAircraftStatus(visible);
    });
}

void UIAirlineProfileAircraft::SelectAirlineAndModel() {
    if (!_airline) return;
    const paxhaven::Airline& config = *_airline;
    _selectedAirline->SetSelection(_airline);
    const Ref<AircraftModel> selected = _selectedAircraft->Value();
    const auto& models = config.AircraftModelProbabilities();
    // A model that is already chosen stays if this airline flies it, compared by id. A player who
    // comes from a model that both airlines use therefore keeps it.
    const bool flown = selected && std::ranges::any_of(models, [&](const auto& entry) {
                           return entry.GetAircraftModel() && entry.GetAircraftModel()->Id() == selected->Id();
                       });
    // Otherwise the first default model is taken. An airline without one leaves the shared choice
    // as it was.
    if (!flown && !config.DefaultAircraftModels().empty() && config.DefaultAircraftModels().front())
        _selectedAircraft->SetSelection(config.DefaultAircraftModels().front());
}

void UIAirlineProfileAircraft::SetAircraftStatus(bool on) {
    // The profile's tabs are cleared as it is torn down, when its binders may already be gone.
    if (_aircraftTabBinder) _aircraftTabBinder->SetEnabled(on);
    if (_aircraftServiceBinder) _aircraftServiceBinder->SetEnabled(on);
    if (_aircraftFilterAdapter) _aircraftFilterAdapter->SetEnabled(on);
}

void UIAirlineProfileAircraft::Clear() {
    UIAirlineProfileSubPanel::Clear();
    SetAircraftStatus(false);
}

// Passengers.

void UIAirlineProfilePax::Open(const Ptr<PlayerAirline>& airline) {
    UIAirlineProfileSubPanel::Open(airline);
    const Ref<AirlinePaxSatisfaction>& satisfaction = airline->GetAirline()->PaxSatisfaction();
    // An airline without satisfaction data shows the opened page with no steps or services in it.
    if (!satisfaction) return;
    // A step for each tenth of what a passenger can give, as the overview's score rows show it.
    const auto steps = [this, &satisfaction](int points, const Ref<Transform>& parent) {
        // Integer division drops an unfinished step: 380 on the score scale gives 3 steps.
        // IsPointShown counts the same way, lighting indices 0 to 2 for 380, so this page and the
        // overview agree.
        for (int i = 0; i < PointsOnScoreScale(points, *satisfaction) / 100; ++i)
            Instantiate(_stepRequired, &parent->GetSceneObject())->SetActive(true);
    };
    steps(satisfaction->PointsTerminal(), _terminalStepRequiredParent);
    steps(satisfaction->PointsServices(), _paxExpectationsStepRequiredParent);
    const auto perMinute = [](int minutes) {
        return ReplaceAll(Translations::Translate("Menus/AirlineProfile/PaxPerMin"), "#TIME", std::to_string(minutes));
    };
    _signRanking->SetText(perMinute(satisfaction->GetLooselyExpectedTimeForPathfindingInMinutes()));
    _delayRanking->SetText(perMinute(satisfaction->GetLooselyExpectedTimeForDelayInMinutes()));
    _densityRanking->SetText(Format("{0}<sprite=11>", satisfaction->GetLooselyExpectedDensity()));
    for (const auto& expectation : satisfaction->Expectations()) {
        // An expectation without a service has nothing to name or picture, so it gets no row.
        if (!expectation.PaxService()) continue;
        const Ref<UIAirlineProfilePaxService> item =
            Instantiate(_service, &_paxExpectationsServicesParent->GetSceneObject());
        item->GetSceneObject().SetActive(true);
        item->Init(expectation.GetDisplayIndicatorPercentage(), *expectation.PaxService());
    }
}

void UIAirlineProfilePax::Clear() {
    UIAirlineProfileSubPanel::Clear();
    // As these three parents are emptied completely, the step and service templates must not be
    // placed under them.
    DestroyChildren(_terminalStepRequiredParent);
    DestroyChildren(_paxExpectationsStepRequiredParent);
    DestroyChildren(_paxExpectationsServicesParent);
}

// Relationship.

std::vector<int> UIAirlineProfileRelationship::SampleIndices(int n) {
    std::vector<int> indices;
    if (n < 1) return indices;
    // At most seven contracts are sampled, spaced by a rounded step. For n = 20 the step is
    // round(20 / 7) = 3 and the indices are 3, 6, 9, 12, 15, 18 and 19. No contracts give an empty
    // list, and a single one gives just index 0.
    const int m = std::min(n, 7);
    const int step = RoundToInt(static_cast<double>(n) / m);
    int previous = 0;
    for (int i = 1; i <= m; ++i) {
        // The last sample is pinned to n - 1, so the curve ends at the newest row in the list.
        // When the step was rounded up, the end comes early and is repeated: n = 11 has step 2 and
        // gives 2, 4, 6, 8, 10, 10, 10. No index can go past the list.
        const int next = i == m || previous + step >= n ? n - 1 : previous + step;
        indices.push_back(next);
        previous = next;
    }
    return indices;
}

float UIAirlineProfileRelationship::IndicatorX(int finished, float width) {
    // Mapping n from [0, n] has no value at n = 0: the marker then waits at the start.
    return finished < 1 ? 0 : width;
}

void UIAirlineProfileRelationship::Initialize() {
    using Type = UIAirlineProfileRelationshipItem::ItemType;
    const auto make = [this] {
        const Ref<UIAirlineProfileRelationshipItem> item = Instantiate(_item, &_parent->GetSceneObject());
        item->GetSceneObject().SetActive(true);
        return item;
    };
    // The rows are made once, in the order in which they are to stand, and last as long as the
    // page. Open fills them again for each airline, and Clear leaves them in place.
    _aircraftDelay = make();
    _condition = make();
    _fuel = make();
    _catering = make();
    _objective = make();
    _inspection = make();
    _luggage = make();
    _cabinCleaning = make();
    (void)Type::PAX;
    _relationshipGraph->Init();
}

void UIAirlineProfileRelationship::Open(const Ptr<PlayerAirline>& airline) {
    UIAirlineProfileSubPanel::Open(airline);
    using Type = UIAirlineProfileRelationshipItem::ItemType;
    const Airline& config = *airline->GetAirline();
    // A service counts when the airline's unlock values name one of that type and it is also
    // available. Values without a service are ignored.
    const auto offered = [&](ServiceType type) {
        return std::ranges::any_of(config.AirlineServiceUnlockValues(), [&](const AirlineServiceUnlockValue& value) {
            return value.GetService() && value.GetService()->Type() == type &&
                   ServiceExtensions::IsAvailable(value.GetService());
        });
    };
    const int relationship = airline->Relationship().Value();
    _goalRanking->SetText(ToString(PerformanceUtils::GetMinimumRequiredRanking(relationship)));
    _aircraftDelay->Init(*airline, Type::Delay);
    _condition->Init(*airline, Type::Condition);
    const bool unlocked = airline->IsUnlocked().Value();
    _relationshipIndicator->SetActive(unlocked);
    if (unlocked)
        _currentRelationship->SetText(Format("{0}{1}", relationship, TextIconSheetExtensions::ToSpriteTag(25)));
    const std::array<std::tuple<Ref<UIAirlineProfileRelationshipItem>, ServiceType, Type>, 5> services = {{
        {_fuel, ServiceType::Fuel, Type::Fuel},
        {_catering, ServiceType::Catering, Type::Catering},
        {_inspection, ServiceType::Inspection, Type::Inspection},
        {_luggage, ServiceType::Luggage, Type::Luggage},
        {_cabinCleaning, ServiceType::CabinCleaning, Type::CabinCleaning},
    }};
    for (const auto& [item, service, type] : services) {
        const bool shown = offered(service);
        // Rows are shared between airlines, so they must be switched off as well as on. A hidden
        // row is not filled and keeps its old contents until an airline offers the service again.
        item->GetSceneObject().SetActive(shown);
        if (shown) item->Init(*airline, type);
    }
    _objective->Init(*airline, Type::Objective);
    UpdateGraph(*airline);
}

void UIAirlineProfileRelationship::UpdateGraph(const PlayerAirline& airline) {
    std::vector<Ptr<PlayerContractRow>> finished;
    for (const auto& [id, row] : PlayerContractManager::Instance().SignedContracts()) {
        // Contracts that are still running are left out; cancelled ones count as finished just
        // like completed ones.
        if (!row->Completed && !row->Cancelled) continue;
        const Ref<Airline> owner = row->GetAirline();
        // Owners are compared by id, and a row whose airline cannot be found is skipped. Rows keep
        // the order in which SignedContracts yields them, and that order becomes the graph's
        // horizontal axis.
        if (owner && owner->Id() == airline.AirlineId()) finished.push_back(row);
    }
    const int n = static_cast<int>(finished.size());
    const int maximum = PlayerAirlineManager::RelationshipInfo().MaxRelationship();
    // With no contract the axis still spans one step, so that its ticks do not all read 0.
    _relationshipGraph->SetXRange(0, std::max(n, 1));
    _relationshipGraph->SetYRange(0, maximum);
    if (n >= 1) {
        // The curve starts at the origin, and each sample stands at its own index with the
        // relationship stored in its row. Three contracts sample the indices 1, 2 and 2, so the
        // points lie at x = 0, 1, 2 and 2.
        std::vector<Vector2> points = {{0, 0}};
        for (const int index : SampleIndices(n))
            points.emplace_back(static_cast<float>(index),
                                static_cast<float>(finished[static_cast<std::size_t>(index)]->Relationship));
        _relationshipGraph->Draw(std::move(points));
    } else {
        _relationshipGraph->Clear();
    }
    const Vector2 size = _container->Size();
    // The height is the relationship's share of the maximum: 50 out of 200 in a container 400 high
    // gives 100. A maximum of 0 puts the marker at the bottom and avoids a division by zero.
    const float y = maximum > 0 ? size.y * static_cast<float>(airline.Relationship().Value()) / maximum : 0;
    _indicatorRectTransform->SetAnchoredPosition({IndicatorX(n, size.x), y});
}

void UIAirlineProfileRelationship::Clear() {
    UIAirlineProfileSubPanel::Clear();
    _relationshipGraph->Clear();
}

// Revenue.

void UIAirlineProfileRevenue::Initialize() {
    const auto make = [this] {
        const Ref<UIAirlineProfileRevenueItem> item = Instantiate(_item, &_parent->GetSceneObject());
        item->GetSceneObject().SetActive(true);
        return item;
    };
    // Made once, in the order in which the rows stand on the page. Open fills them in a slightly
    // different order, which does not move them.
    _takeOffReward = make();
    _paxTickets = make();
    _cateringRevenues = make();
    _fuelRevenues = make();
    _luggageRevenues = make();
    _signingBonus = make();
}

void UIAirlineProfileRevenue::Open(const Ptr<PlayerAirline>& airline) {
    UIAirlineProfileSubPanel::Open(airline);
    using Type = UIAirlineProfileRevenueItem::RevenueType;
    // The items must be filled before the label at the end of this method is written, because it
    // reads their MaxRevenue.
    _takeOffReward->Init(*airline, Type::TakeOffReward);
    _paxTickets->Init(*airline, Type::PaxTickets);
    _cateringRevenues->Init(*airline, Type::CateringRevenues);
    _fuelRevenues->Init(*airline, Type::FuelRevenues);
    _signingBonus->Init(*airline, Type::SigningBonus);
    _luggageRevenues->Init(*airline, Type::LuggageRevenues);
    _minRevenueLabel->SetText(Translations::Translate(airline->IsUnlocked().Value()
                                                          ? "Menus/AirlineProfile/Revenue/CurrentRevenue"
                                                          : "Menus/AirlineProfile/Revenue/MinRevenue"));
    const std::int64_t total = static_cast<std::int64_t>(_takeOffReward->MaxRevenue()) + _paxTickets->MaxRevenue() +
                               _cateringRevenues->MaxRevenue() + _fuelRevenues->MaxRevenue() +
                               _signingBonus->MaxRevenue();
    _maxRevenueLabel->SetText(ReplaceAll(Translations::Translate("Menus/AirlineProfile/Revenue/MaxRevenue"), "#REVENUE",
                                         Utils::DisplayDollarValue(total, AbbreviationMode::None)));
}

// The pass.

float UIAirlineProfileAirlinePass::ScrollDuration(int position) {
    // Longer ways take longer, with a floor of 1. Position 5 would give 0.45 and is raised to 1,
    // while position 30 gives 2.7; the floor applies up to position 11.
    return std::max(1.F, 0.09F * position);
}

void UIAirlineProfileAirlinePass::OnCreate() {
    UIAirlineProfileSubPanel::OnCreate();
    // Scrolling starts a frame after the adapter reports its update, not in the middle of it.
    // Updates for an airline without a pass are filtered out, since they have no rank to go to.
    // The subscription belongs to the component, so it outlasts a Clear.
    _airlinePassAdapter->AirlinePassUpdated()
        .Where([this](Unit) { return _currentAirline && _currentAirline->PassData(); })
        .DelayFrame(1)
        .Subscribe([this] { _scrollDisposable = ScrollToPosition().Subscribe(); })
        .AddTo(this);
}

// Call this before the page opens. _rankRequested makes the next RefreshAdapter keep this rank in
// place of the player's own, and _scrollToRank makes ScrollToPosition aim for it and not for a
// reward that is ready.
void UIAirlineProfileAirlinePass::SetCurrentRankToScroll(int rank) {
    _currentRank = rank;
    _scrollToRank = true;
    _rankRequested = true;
}

void UIAirlineProfileAirlinePass::Open(const Ptr<PlayerAirline>& airline) {
    UIAirlineProfileSubPanel::Open(airline);
    _currentAirline = airline;
    // StartWith fills the list at once, and a later unlock fills it again at the end of that
    // frame. SkipFirst drops the value delivered on subscribing; without it an airline that is
    // already unlocked would have its list built twice.
    _refreshDisposable =
        airline->IsUnlocked().SkipFirst().WhereTrue().ThrottleToEndOfFrame().AsUnit().StartWith(Unit{}).Subscribe(
            [this] { RefreshAdapter(); });
}

void UIAirlineProfileAirlinePass::RefreshAdapter() {
    // Cleared before the pass is tested, so that an airline without one does not show the rows of
    // the airline before it.
    _airlinePassAdapter->ClearModels();
    if (!_currentAirline->PassData()) return;
    CreateAirlinePassItemRank();
    // A requested rank holds for one refresh. The next one, such as after an unlock, goes to the
    // player's current rank again.
    if (!_rankRequested) _currentRank = _currentAirline->PassData()->PassCurrentRank().Value();
    _rankRequested = false;
    // Set before the models are handed over, because the adapter's update leads to
    // ScrollToPosition, which reads this flag.
    _scrollToRank = true;
    _airlinePassAdapter->SetModels(_items, _segmentModels);
}

void UIAirlineProfileAirlinePass::CreateAirlinePassItemRank() {
    _items.clear();
    // The watches on the previous rewards go with their rows; otherwise each rebuild would leave
    // old ones behind that also refresh the adapter.
    _collectDisposable.Clear();
    const PlayerAirline& airline = *_currentAirline;
    const Ptr<AirlinePassData>& pass = airline.PassData();
    const int reach = airline.GetMaxCurrentRank();
    for (const auto& [rank, reward] : pass->PassRewardByLevel()) {
        // The last argument tells whether the rank is within reach: with a reach of 10, rank 10 is
        // and rank 11 is not.
        const auto model = Make<AirlinePassRewardModel>(pass, reward, reach >= reward->Rank());
        _items.push_back(model);
        // Only a reward that can be taken now is watched. Its first report of being collected
        // refreshes the list, and Take then ends the watch.
        if (model->Status() == AirlinePassRewardStatus::ReadyToCollect)
            reward->IsCollected()
                .WhereTrue()
                .Take(1)
                .Subscribe([this] { _airlinePassAdapter->Refresh(); })
                .AddTo(_collectDisposable);
    }
    _segmentModels.clear();
    // Leaves the segment list empty once the last segment has been reached, so only the rewards
    // are shown.
    if (airline.HasReachedMaxSegment()) return;
    const Airline& config = *airline.GetAirline();
    // Starts at the first segment that the player does not have yet: with 1 unlocked out of 3,
    // models are made for the indices 1 and 2.
    for (int i = airline.TotalAirlinesUnlockedCountWithExtraSegments(); i < airline.AirlinePassSegmentCount(); ++i) {
        const AirlinePassSegment* segment = pass->GetSegment(i);
        if (!segment) continue;
        // Segment 0 is sold at the first airport's price and currency, and later ones at those for
        // subsequent airports.
        const bool first = i == 0;
        _segmentModels.push_back(Make<AirlinePassSegmentModel>(
            _currentAirline, i, segment->RankStart, segment->RankEnd,
            first ? config.UnlockPriceFirstAirport() : config.UnlockPriceSubsequentAirports(),
            first ? config.UnlockCurrencyFirstAirport() : config.UnlockCurrencySubsequentAirports()));
    }
}

Observable<Unit> UIAirlineProfileAirlinePass::ScrollToPosition() {
    Ptr<AirlinePassRewardModel> target;
    // After a refresh or a request the target is the row of _currentRank. At other times, such as
    // after collecting a reward, it is the first row that is ready to collect or, if there is
    // none, the last one collected.
    if (_scrollToRank) {
        const auto found = std::ranges::find_if(_items, [&](const auto& each) { return each->Rank() == _currentRank; });
        if (found != _items.end()) target = *found;
    } else {
        const auto ready = std::ranges::find_if(
            _items, [](const auto& each) { return each->Status() == AirlinePassRewardStatus::ReadyToCollect; });
        if (ready != _items.end()) {
            target = *ready;
        } else {
            // There is no break on purpose of the result: the walk goes on so that target ends up
            // as the last collected row.
            for (const auto& each : _items)
                if (each->Status() == AirlinePassRewardStatus::Collected) target = each;
        }
    }
    const auto index = std::ranges::find(_items, target);
    // With no matching row, for example when no reward exists at the current rank, nothing scrolls
    // and _scrollToRank stays set for the next update.
    if (!target || index == _items.end()) return Observable<Unit>::Empty();
    const int position = static_cast<int>(index - _items.begin());
    // _scrollToRank is dropped only when the animation delivers its last value. If the page is
    // cleared on the way, the flag stays set and the next update still aims for the rank.
    return _airlinePassAdapter->GetRecyclerView()
        ->GetScroller()
        .AnimateToCenteredPosition(position, 0, ScrollDuration(position))
        .Last()
        .Do([this](float) { _scrollToRank = false; })
        .AsUnit();
}

void UIAirlineProfileAirlinePass::Clear() {
    UIAirlineProfileSubPanel::Clear();
    // The running scroll, the unlock watch and the reward watches all end here, so nothing goes on
    // working on the list of a hidden page. Open sets them up again.
    _scrollDisposable.Dispose();
    _refreshDisposable.Dispose();
    _collectDisposable.Clear();
}

}  // namespace paxhaven
