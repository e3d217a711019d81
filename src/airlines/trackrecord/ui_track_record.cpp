/*
 * Runs the window that lists signed contracts and the details window that opens from one of its
 * rows. Contracts pass the airline, outcome, reward and flight filters in FilterContracts, are put
 * in order by insertion and land in _contractsToDisplay, the collection that the adapter shows as
 * recycled rows. Choosing a filter or opening the window rebuilds that list, while a newly loaded
 * flight performance can insert a single contract. A click on a row's button passes the row to the
 * details window, which serves its tables the contract, its past flights and their liveries.
 * Callbacks are wired in InitializeActions, and closing empties the list, so each opening has to
 * fill it again.
 */
#include "airlines/trackrecord/ui_track_record.h"

#include <fmt/format.h>

#include <algorithm>

#include "airlines/contracts/contract_displays.h"
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/trackrecord/table.h"
#include "airlines/trackrecord/track_record_tables.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/airline.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/constants/feature_ids.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/player/player_data.h"
#include "planning/trackrecord/track_record_rows.h"
#include "progression/tutorial/funnel_ui_components.h"
#include "save/gateway/save_table.h"
#include "save/gateway/user_save_manager.h"
#include "save/player.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/used_feature_table.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

REFLECT(UITrackRecordContract, OPTIONAL(_timeliness), _detailsButton, _airlineIcon, _contractId, _contractType,
        _flightsCount, _flightType, _timeSlotColor);
REFLECT(ContractRelationshipDisplay, _relationshipStatus, _relationshipScore);
REFLECT(UITrackRecordAdapter, _inProgressItem, _completedItem);
REFLECT(UITrackRecordAirlineFilter, _icon, _toggle);
REFLECT(UITrackRecordAirlineFilterGroup, _filterTemplate, _filterAll, _container);
// _outcomeTabs is optional, which is why OpenActions tests it before use.
REFLECT(UITrackRecord, _adapter, _airlineFilterGroup, _details, _signedContractsRecapText, _noSignedContractToShowText,
        OPTIONAL(_outcomeTabs), METHOD(ResetFilter), METHOD(FilterByGood), METHOD(FilterByAverage),
        METHOD(FilterByPoor), METHOD(FilterByBreakdown), METHOD(FilterByInProgress));
REFLECT(UITrackRecordDetails, _tableGroup, _generalTable, _objectiveTable, _serviceTable, _timelinessTable,
        _comfortTable, _contractStateDisplay, _servicesTab);

// A row of the list.

void UITrackRecordContract::BindData(const AnyModel& item) {
    // The value is stored before the null check, so binding a null item also drops the contract
    // that a recycled row held before. The row's texts and icons are then left as they were.
    _contract.SetValue(item.As<PlayerContractRow>());
    const Ptr<PlayerContractRow>& contract = _contract.Value();
    if (!contract) return Log::Error("Contract data is Null");
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*this, AdapterPosition(), contract->ContractId);
    GetSceneObject().SetName(contract->ContractId);
    Initialize();
    SetContractInfo(*contract, *contract->Info);
}

void UITrackRecordContract::SetContractInfo(const PlayerContractRow& playerContractSave,
                                            const ContractInfo& contractInfo) {
    _airlineIcon->SetSprite(contractInfo.GetAirline()->GetLogoSmall());
    _contractId->SetText(contractInfo.GameId);
    _contractType->SetText(ContractInfo::ContractTypeToString(contractInfo.GetContractType()));
    // Shows flights done against flights agreed: 3 completed out of 10 gives "3/10".
    _flightsCount->SetText(
        fmt::format("{}/{}", playerContractSave.CompletedFlightsCount, contractInfo.GetTotalFlightCount()));
    _flightType->SetSprite(HaulTypeExtensions::GetRampIcon(contractInfo.GetHaulType()));
    _timeSlotColor->SetColor(UserInterfaceUtils::GetTimeSlotColor(contractInfo.GetSlotTime()));
}

void UITrackRecordContract::SetButtonAction(Function<void(const Ref<UITrackRecordContract>&)> onSelect) {
    // The callback receives the row and not the contract, so whoever handles the click reads the
    // contract that the row holds at that moment. The subscription is kept in a member because a
    // recycled row is given an action on each bind.
    _previousAction = _detailsButton->OnClick().Subscribe([this, onSelect] { onSelect(this); });
}

// The relationship of a finished contract.

void ContractRelationshipDisplay::Initialize(const PlayerContractRow& contract) {
    const bool broke = contract.GetState() == contracts::ContractState::Breakdown;
    // The arrow carries the sign, so the number is shown as an absolute value. A relationship of
    // 40 after a change of -3 reads as 40, then a down arrow and 3 in brackets; a change of 0
    // reads "(-0)".
    const std::string change =
        fmt::format("({}{})", GetSpriteKey(contract.RelationshipChange), std::abs(contract.RelationshipChange));
    // A breakdown overrides the completion status, both in this colour and in the status text
    // below.
    const Color color =
        broke ? Colors::NegativeValue : ContractStatusUtility::GetNegativeColor(contract.GetCompletionStatus());
    _relationshipScore->SetText(
        fmt::format("{} {}", contract.Relationship, StringExtensions::ToColored(change, color)));
    _relationshipStatus->SetText(broke ? StringExtensions::ToColored("Breakdown", Colors::NegativeValue)
                                       : ContractStatusUtility::ToColoredString(contract.GetCompletionStatus()));
}

std::string ContractRelationshipDisplay::GetSpriteKey(int relationshipChange) {
    if (relationshipChange == 0) return "-";
    return TextIconSheetExtensions::ToSpriteTag(relationshipChange > 0 ? TextIconSheet::ArrowUp
                                                                       : TextIconSheet::ArrowDown);
}

void ContractRelationshipDisplay::ResetTexts() {
    _relationshipStatus->SetText("");
    _relationshipScore->SetText("");
}

// The list.

void UITrackRecordAdapter::OnCreate() {
    Adapter::OnCreate();
    // Starts with an empty list of its own, so the adapter has something to count before
    // SetContent replaces it.
    _contractsList = Make<ReactiveCollection<Ptr<PlayerContractRow>>>();
    _funnelComponent = GetComponent<FunnelUIScrollView>();
}

void UITrackRecordAdapter::SetContent(const Ptr<ReactiveCollection<Ptr<PlayerContractRow>>>& contracts,
                                      Function<void(const Ref<UITrackRecordContract>&)> actionOnSelect) {
    // Must come before NotifyDataSetChanged: the loading has to be started and the hook for its
    // end registered before the update that they measure.
    ListenToListContentLoaded();
    // Keeps the caller's collection and not a copy of its items, so later changes by the window
    // show up in Count and GetItemAt.
    _contractsList = contracts;
    _actionOnSelect = std::move(actionOnSelect);
    NotifyDataSetChanged();
}

void UITrackRecordAdapter::ListenToListContentLoaded() {
    // Without a funnel component or a recycler view nothing is started, so no loading is left open
    // without an end.
    if (!_funnelComponent || !GetRecyclerView()) return;
    _funnelComponent->StartListLoading();
    // The lambda holds the component's reference and not the adapter. It runs after the views have
    // been updated, so it checks the reference again.
    GetRecyclerView()->AddPostUpdateViewsCall([funnel = _funnelComponent] {
        if (funnel) funnel->EndListLoading();
    });
}

int UITrackRecordAdapter::Count() const {
    // A missing list counts as empty. The position-based methods below have no such check and rely
    // on positions lying under this count.
    return _contractsList ? _contractsList->Count() : 0;
}

std::uint32_t UITrackRecordAdapter::GetItemViewType(int position) const {
    const PlayerContractRow& contract = *(*_contractsList)[position];
    // Completed and cancelled contracts share the completed template; the rest use the in-progress
    // one.
    const bool ended = contract.Completed || contract.Cancelled;
    return (ended ? _completedItem : _inProgressItem)->GetViewType();
}

Ref<ViewHolder> UITrackRecordAdapter::GetTemplateForType(std::uint32_t viewType) const {
    // The type numbers come from the templates themselves in GetItemViewType, so each template's
    // view type has to equal its ContractType value. Any other number is logged and ends in an
    // exception, as there is no row to fall back on.
    if (viewType == static_cast<std::uint32_t>(ContractType::Completed)) return _completedItem;
    if (viewType == static_cast<std::uint32_t>(ContractType::InProgress)) return _inProgressItem;
    Log::Error(fmt::format("No track record row for view type {}", viewType));
    throw std::out_of_range("viewType");
}

AnyModel UITrackRecordAdapter::GetItemAt(int position) const {
    return (*_contractsList)[position];
}

Ref<ViewHolder> UITrackRecordAdapter::OnCreateViewHolder(SceneNode parent, std::uint32_t viewType) {
    const Ref<ViewHolder> holder = Adapter::OnCreateViewHolder(parent, viewType);
    // Stamps the type on the new holder, so that it can be matched to positions of the same type.
    holder->SetViewType(viewType);
    return holder;
}

void UITrackRecordAdapter::OnBindViewHolder(ViewHolder& holder, int position) {
    holder.Bind(GetItemAt(position));
    // The action is set after the bind, so a click finds the row with its new contract. A holder
    // that is no UITrackRecordContract is bound but gets no action.
    if (auto* row = dynamic_cast<UITrackRecordContract*>(&holder)) row->SetButtonAction(_actionOnSelect);
}

void UITrackRecordAdapter::Clear() {
    // The collection is the one passed to SetContent, so this empties the window's
    // _contractsToDisplay as well.
    if (_contractsList) _contractsList->Clear();
    NotifyDataSetChanged();
}

// The airline filters.

void UITrackRecordAirlineFilter::OnEnable() {
    _toggle->OnValueChanged()
        .Where([](bool isOn) { return isOn; })
        .Subscribe([this](bool isOn) { OnToggleSelected(isOn); })
        .AddToOnDisable(this);
}

void UITrackRecordAirlineFilter::OnToggleSelected(bool) {
    // The "all" filter is given a callback but no airline, so it reports a null airline, which
    // ApplyAirlineFilter takes as no restriction.
    if (_callback) _callback(_airline);
}

void UITrackRecordAirlineFilter::SetAirline(const Ref<Airline>& airline) {
    _airline = airline;
    _icon->SetSprite(airline->GetLogoSmall());
}

void UITrackRecordAirlineFilter::Select() {
    // Goes through the toggle and does not call _callback directly, so the visible selection and
    // the reported airline stay together.
    _toggle->SetSelected(true, true);
}

// Meant to run once per group: it appends to _filters without clearing it, so a second run would
// create a second set of filters.
void UITrackRecordAirlineFilterGroup::Initialize(const Function<void(const Ref<Airline>&)>& filterSelectedCallback) {
    _filterAll->SetCallback(filterSelectedCallback);
    int index = 0;
    for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines())
        CreateFilter(airline->GetAirline(), filterSelectedCallback, index++);
    Refresh();
}

void UITrackRecordAirlineFilterGroup::CreateFilter(const Ref<Airline>& airline,
                                                   const Function<void(const Ref<Airline>&)>& callback, int index) {
    const Ref<UITrackRecordAirlineFilter> filter = Instantiate(_filterTemplate, _container);
    // Makes the copy visible even if the template itself is kept inactive.
    filter->GetSceneObject().SetActive(true);
    filter->SetCallback(callback);
    filter->SetAirline(airline);
    UserInterfaceUtils::InitializeFunnelInfoIfNeeded(*filter, index, airline->Id());
    _filters.push_back(filter);
}

void UITrackRecordAirlineFilterGroup::Select(const Ref<Airline>& airline) {
    // A null airline stands for all airlines, the same meaning that the filter callback gives it.
    if (!airline) return _filterAll->Select();
    const auto found = std::ranges::find_if(_filters, [&airline](const Ref<UITrackRecordAirlineFilter>& filter) {
        return filter->GetAirline()->Id() == airline->Id();
    });
    // An airline without a filter leaves the current selection as it is.
    if (found != _filters.end()) (*found)->Select();
}

void UITrackRecordAirlineFilterGroup::RefreshFilters() {
    for (const Ref<UITrackRecordAirlineFilter>& filter : _filters) {
        const Ptr<PlayerAirline> player =
            PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(filter->GetAirline()->Id());
        // Filters are created for all airlines of the airport and only shown or hidden here, so an
        // airline unlocked later appears at the next refresh without a new filter. An airline with
        // no player data is hidden too.
        filter->GetSceneObject().SetActive(player && player->IsUnlocked().Value());
    }
}

// The list window.

namespace {

std::vector<std::string> ContractsWithFlightPerformances() {
    // Without a loaded save the result is empty, which looks the same as a save with no flights.
    // ApplyLoadedFlightPerfs therefore checks the save again for itself.
    if (!UserSaveManager::UserSave()) return {};
    return Saved<FlightPerformanceQueries>().DistinctFlightPerformanceContracts();
}

bool IsListable(const PlayerContractRow& contract) {
    // A cancelled contract is listed only if it ended in a breakdown.
    return !contract.Cancelled || contract.GetState() == contracts::ContractState::Breakdown;
}

}  // namespace

void UITrackRecord::OnCreate() {
    // The collection is created before the base class runs, so it exists by the time
    // InitializeActions passes it to the adapter.
    _contractsToDisplay = Make<ReactiveCollection<Ptr<PlayerContractRow>>>();
    UIWindow::OnCreate();
}

void UITrackRecord::InitializeActions() {
    _airlineFilterGroup->Initialize([this](const Ref<Airline>& airline) { OnAirlineFilterSelected(airline); });
    _flightPerformances = PlayerContractManager::Instance().OnNewFlightPerformance.Subscribe(
        [this](const Ptr<FlightPerformanceRow>& flight) { OnFlightPerformanceLoaded(flight); });
    _adapter->SetContent(_contractsToDisplay,
                         [this](const Ref<UITrackRecordContract>& item) { OpenTrackRecordDetails(item); });
    // Passes changes of the collection on to the adapter, so FilterContracts and
    // OnFlightPerformanceLoaded only have to edit the collection.
    AttachToAdapter(*_contractsToDisplay, _adapter).AddTo(this);
}

void UITrackRecord::OpenActions() {
    _airlineFilterGroup->RefreshFilters();
    // A contract's details left the filter on All under another outcome's tab: the tab is chosen as a tap would.
    if (_completionFilter == CompletionFilter::All && _outcomeTabs && !_outcomeTabs->IsDefaultSelected())
        _outcomeTabs->ResetDefaultSelected(true);
    // Needed on each opening because CloseActions empties the list.
    FilterContracts();
    UpdateSignedContractsRecapText();
    _details->Hide();
}

void UITrackRecord::CloseActions() {
    _adapter->Clear();
}

void UITrackRecord::OnAirlineFilterSelected(const Ref<Airline>& airline) {
    _activeAirline = airline;
    FilterContracts();
}

void UITrackRecord::SetActiveAirline(const Ref<Airline>& airline) {
    _airlineFilterGroup->Select(airline);
}

void UITrackRecord::SetCompletionFilter(CompletionFilter filter) {
    _completionFilter = filter;
    FilterContracts();
}

void UITrackRecord::OpenTrackRecordDetails(const Ref<UITrackRecordContract>& item) {
    // Only the field is reset here and the list is not rebuilt, so it still shows the earlier
    // outcome until OpenActions or another filter runs FilterContracts.
    _completionFilter = CompletionFilter::All;
    // The details read their contract through the chosen row, so the row has to be passed on
    // before the window is displayed.
    _details->Refresh(item);
    _details->Display(false);
}

void UITrackRecord::FilterContracts() {
    _contractsToDisplay->Clear();
    const PlayerContractManager::Contracts& signedContracts = PlayerContractManager::Instance().SignedContracts();
    if (signedContracts.Count() > 0) {
        // Both lists are fetched once before the loop, since each call reads the flight
        // performances from the save; inside the loop it would do so for each contract.
        const std::vector<Ptr<PlayerContractRow>> withoutFlights = GetContractsWithoutFlights();
        const std::vector<std::string> withFlights = ContractsWithFlightPerformances();
        std::vector<Ptr<PlayerContractRow>> shown;
        for (const auto& [id, contract] : signedContracts) {
            if (ApplyAirlineFilter(*contract) && ApplyCompletionFilter(*contract) &&
                FilterAllOrNotCollectible(*contract) && IsListable(*contract) &&
                ApplyLoadedFlightPerfs(*contract, withoutFlights, withFlights))
                shown.push_back(contract);
        }
        // The comparer is no strict weak order (ties on aircraft and end dates): insertion keeps it sound.
        std::vector<Ptr<PlayerContractRow>> sorted;
        sorted.reserve(shown.size());
        for (const Ptr<PlayerContractRow>& contract : shown) {
            // Finds the first listed contract that the new one must precede. Take A, B and C in
            // that order, where B ties with A and C comes before A: the list grows from A to A, B,
            // because a result of 0 is not below 0, and then to C, A, B. Ties thus keep the order
            // in which they were found.
            const auto after = std::ranges::find_if(sorted, [&contract](const Ptr<PlayerContractRow>& listed) {
                return UITrackRecordContractComparer::Compare(*contract, *listed) < 0;
            });
            sorted.insert(after, contract);
        }
        for (const Ptr<PlayerContractRow>& contract : sorted) _contractsToDisplay->Add(contract);
    }
    // Runs outside the count check, so the message also appears when no contract is signed at all.
    _noSignedContractToShowText->GetSceneObject().SetActive(_contractsToDisplay->Count() == 0);
}

std::vector<Ptr<PlayerContractRow>> UITrackRecord::GetContractsWithoutFlights() {
    const std::vector<std::string> withFlights = ContractsWithFlightPerformances();
    std::vector<Ptr<PlayerContractRow>> contracts;
    for (const auto& [id, contract] : PlayerContractManager::Instance().SignedContracts()) {
        // Suppose only c1 has stored flights. An unfinished c2 is then returned, while a completed
        // c3 with no stored flights is not, so c3 stays off the list. If no contract has stored
        // flights, all signed contracts are returned, whether completed or not.
        if (withFlights.empty() || (!contract->Completed && std::ranges::count(withFlights, id) == 0))
            contracts.push_back(contract);
    }
    return contracts;
}

bool UITrackRecord::ApplyAirlineFilter(const PlayerContractRow& contract) const {
    // Compares ids and not references, so two objects for the same airline count as equal.
    return !_activeAirline || contract.GetAirline()->Id() == _activeAirline->Id();
}

bool UITrackRecord::ApplyCompletionFilter(const PlayerContractRow& contract) const {
    // Good and Poor compare the status as a number, so they depend on the order of the values in
    // ContractStatus; inserting a value there would shift both. Average looks at the relationship
    // change instead.
    const int status = static_cast<int>(contract.GetCompletionStatus());
    // A breakdown is kept out of Good, Average and Poor even when the contract is marked as
    // completed.
    const bool endedWell = contract.Completed && contract.GetState() != contracts::ContractState::Breakdown;
    switch (_completionFilter) {
        case CompletionFilter::All: return true;
        case CompletionFilter::Good: return status >= 3 && endedWell;
        case CompletionFilter::Average: return contract.RelationshipChange == 0 && endedWell;
        case CompletionFilter::Poor: return status < 2 && endedWell;
        case CompletionFilter::Breakdown: return contract.GetState() == contracts::ContractState::Breakdown;
        case CompletionFilter::InProgress: return !contract.Completed;
    }
    return false;
}

bool UITrackRecord::FilterAllOrNotCollectible(const PlayerContractRow& contract) const {
    // A contract whose reward can still be collected appears only while the outcome filter is All.
    return _completionFilter == CompletionFilter::All || !contract.CanCollectReward();
}

bool UITrackRecord::ApplyLoadedFlightPerfs(const PlayerContractRow& contractRow,
                                           const std::vector<Ptr<PlayerContractRow>>& contractsWithoutFlights,
                                           const std::vector<std::string>& contractIdsWithFlightPerformances) {
    if (!UserSaveManager::UserSave()) return false;
    if (contractIdsWithFlightPerformances.empty() && contractsWithoutFlights.empty()) return false;
    // Stored flights are enough to pass. Otherwise the contract has to be in the list from
    // GetContractsWithoutFlights, matched by id.
    if (std::ranges::count(contractIdsWithFlightPerformances, contractRow.ContractId) > 0) return true;
    return std::ranges::any_of(contractsWithoutFlights, [&contractRow](const Ptr<PlayerContractRow>& contract) {
        return contract->ContractId == contractRow.ContractId;
    });
}

void UITrackRecord::OnFlightPerformanceLoaded(const Ptr<FlightPerformanceRow>& flightPerformanceRow) {
    const Ptr<PlayerContractRow> contract =
        PlayerContractManager::Instance().GetContractSaveById(flightPerformanceRow->ContractId);
    if (!contract) return;
    const std::vector<std::string> withFlights = ContractsWithFlightPerformances();
    // The Contains check keeps a contract from being listed twice: a further flight of a listed
    // contract changes nothing here. As it comes first, it also spares the other checks.
    if (_contractsToDisplay->Contains(contract) || !ApplyAirlineFilter(*contract) ||
        !ApplyCompletionFilter(*contract) ||
        !ApplyLoadedFlightPerfs(*contract, GetContractsWithoutFlights(), withFlights) || !IsListable(*contract))
        return;
    int index = 0;
    // Moves past entries that sort before the contract or tie with it, the same rule as in
    // FilterContracts, so a contract added later lands where a full rebuild would put a late tie.
    // If it precedes none, index ends at Count and it goes last.
    while (index < _contractsToDisplay->Count() &&
           UITrackRecordContractComparer::Compare(*contract, *(*_contractsToDisplay)[index]) >= 0)
        ++index;
    _contractsToDisplay->Insert(index, contract);
}

void UITrackRecord::UpdateSignedContractsRecapText() {
    const PlayerContractManager& contracts = PlayerContractManager::Instance();
    const int amount = contracts.SignedActiveContractsAmount();
    const std::string recap = fmt::format("{}/{}", amount, contracts.SignedContractsLimit());
    // The text turns red once the limit is reached: with a limit of 5, "4/5" stays plain and "5/5"
    // is red.
    _signedContractsRecapText->SetText(
        amount < contracts.SignedContractsLimit() ? recap : StringExtensions::ToColored(recap, Color{1, 0, 0, 1}));
}

// The details window.

const Ptr<PlayerContractRow>& UITrackRecordDetails::Contract() const {
    // Reads the row at each call and keeps no copy. ContractItem must hold a contract by then,
    // because the callers below dereference the result without a check.
    return ContractItem->Contract().Value();
}

const std::vector<FlightPerformanceRow>& UITrackRecordDetails::PastFlights() const {
    const PlayerContractRow& contract = *Contract();
    // The query result is kept for one frame and one contract, so several tables asking on frame
    // 120 cost one query. Frame 121 or another contract id fetches it again, which lets newly
    // saved flights in.
    if (_pastFlightsFrame != Time::FrameCount() || _pastFlightsContract != contract.ContractId) {
        _pastFlights = UserSaveManager::UserSave()
                           ? Saved<FlightPerformanceQueries>().GetFlightPerformances(contract.ContractId, true)
                           : std::vector<FlightPerformanceRow>{};
        _pastFlightsContract = contract.ContractId;
        _pastFlightsFrame = Time::FrameCount();
    }
    // Returned by reference to the cache: the next refill replaces its contents, so a caller must
    // not hold on to it beyond the current frame.
    return _pastFlights;
}

Ref<Livery> UITrackRecordDetails::LiveryOfFlight(const std::string& flightId) const {
    // The cache is emptied at the first request of a new frame. Its key is the flight id alone, so
    // within a frame it relies on a flight id belonging to one contract.
    if (_liveriesFrame != Time::FrameCount()) {
        _liveries.clear();
        _liveriesFrame = Time::FrameCount();
    }
    const auto [entry, isNew] = _liveries.try_emplace(flightId);
    // try_emplace has already added an empty entry for a new flight, which is filled here. A
    // lookup that finds no livery is remembered as well and not repeated in the same frame.
    if (isNew) {
        const ContractInfo& contract = *Contract()->Info;
        entry->second = PlayerLiveryManager::GetLiveryByFlight(flightId, contract.GetAirline()->Id(),
                                                               contract.GetAircraftModel()->Id());
    }
    return entry->second;
}

void UITrackRecordDetails::InitializeActions() {
    // Each table gets its source of data before the group is initialized and before any of them is
    // filled.
    _generalTable->SetTrackRecord(this);
    _objectiveTable->SetTrackRecord(this);
    _serviceTable->SetTrackRecord(this);
    _timelinessTable->SetTrackRecord(this);
    _comfortTable->SetTrackRecord(this);
    _tableGroup->Initialize();
}

void UITrackRecordDetails::OpenActions() {
    const PlayerContractRow& contract = *Contract();
    _contractStateDisplay->SetState(contract.GetState(), contract.GetCompletionStatus());
    // Always opens on the first tab, whichever one was shown last. The contract has to be set by
    // now, as the tab fills its table from it.
    _tableGroup->NavigateTo(0);
    // The feature is marked as used only if the player data has a row for it; otherwise this step
    // is skipped.
    if (const Ptr<UsedFeature> feature = Player::Data().GetFeatureRow(FeatureIds::TrackRecordDetailsId))
        feature->SetUsed();
    // The first table has just been filled by its tab.
    for (const Ref<Table>& table : {Ref<Table>(_objectiveTable), Ref<Table>(_serviceTable),
                                    Ref<Table>(_timelinessTable), Ref<Table>(_comfortTable)})
        table->Refresh();
    // With no necessary services the tab cannot be chosen, though its table has been refreshed
    // along with the others.
    _servicesTab->SetInteractable(!contract.Info->NecessaryServicesIds().empty());
}

void UITrackRecordDetails::CloseActions() {
    // Clears the tables through their group; the next OpenActions fills them again.
    _tableGroup->Clear();
}

}  // namespace paxhaven
