#pragma once

#include "airlines/contracts/flight_performance_row.h"
#include "engine/reactive/reactive_collection.h"
#include "engine/reactive/reactive_property.h"
#include "save/tables/ranking.h"
#include "ui/framework/lists/adapters/adapter.h"
#include "ui/shell/ui_screen.h"
#include "ui/widgets/custom_toggle.h"

namespace paxhaven {

class Airline;
class Button;
class ContractInfo;
class ContractStateDisplay;
class FunnelUIScrollView;
class Image;
class Livery;
class TableGroup;
class Text;
class TrackRecordComfortTable;
class TrackRecordGeneralTable;
class TrackRecordObjectiveTable;
class TrackRecordServiceTable;
class TrackRecordTimelinessTable;
class UITrackRecordContract;
class UITrackRecordDetails;
struct FlightPerformanceRow;
struct PlayerContractRow;

/// One row of the track record's list: a signed contract, whose details button opens its flights.
class UITrackRecordContract : public ViewHolder {
    REFLECTED(UITrackRecordContract, ViewHolder);

public:
    static constexpr char InProgress[] = "Menus/TrackRecord/InProgress";
    static constexpr char Cancelled[] = "Menus/TrackRecord/Timeliness/Cancelled";
    static constexpr char OnTime[] = "Menus/TrackRecord/Timeliness/OnTime";
    static constexpr char Delayed[] = "Menus/TrackRecord/Timeliness/Delayed";
    static constexpr char Completed[] = "Menus/TrackRecord/Completion";

    const ReadOnlyReactiveProperty<Ptr<PlayerContractRow>>& Contract() const { return _contract; }
    const Ref<Text>& Timeliness() const { return _timeliness; }
    /// Each binding replaces the action of the last one.
    void SetButtonAction(Function<void(const Ref<UITrackRecordContract>&)> onSelect);
    void SetContractInfo(const PlayerContractRow& playerContractSave, const ContractInfo& contractInfo);

    // Set by the row of a finished contract, read by the general table.
    Ranking ObjectiveRanking = Ranking::A;
    Ranking ServiceRanking = Ranking::A;
    Ranking ComfortRanking = Ranking::A;
    Ranking TimelinessRanking = Ranking::A;

protected:
    void BindData(const AnyModel& item) override;
    virtual void Initialize() = 0;

    Ref<Text> _timeliness;
    Ref<Button> _detailsButton;

private:
    Ref<Image> _airlineIcon;
    Ref<Text> _contractId, _contractType, _flightsCount;
    Ref<Image> _flightType, _timeSlotColor;
    Subscription _previousAction;
    ReactiveProperty<Ptr<PlayerContractRow>> _contract;
};

/// The relationship that a finished contract left, with its change and the contract's grade.
class ContractRelationshipDisplay final : public Behaviour {
    REFLECTED(ContractRelationshipDisplay, Behaviour);

public:
    void Initialize(const PlayerContractRow& contract);
    static std::string GetSpriteKey(int relationshipChange);
    void ResetTexts();

private:
    Ref<Text> _relationshipStatus, _relationshipScore;
};

/// The signed contracts of the track record, with one kind of row for those that run and one for those that ended.
class UITrackRecordAdapter final : public Adapter {
    REFLECTED(UITrackRecordAdapter, Adapter);

public:
    NESTED_ENUM(ContractType, InProgress, Completed);

    void SetContent(const Ptr<ReactiveCollection<Ptr<PlayerContractRow>>>& contracts,
                    Function<void(const Ref<UITrackRecordContract>&)> actionOnSelect);
    int Count() const override;
    std::uint32_t GetItemViewType(int position) const override;
    std::vector<std::uint32_t> GetItemViewTypes() const override { return {0, 1}; }
    Ref<ViewHolder> GetTemplateForType(std::uint32_t viewType) const override;
    AnyModel GetItemAt(int position) const override;
    Ref<ViewHolder> OnCreateViewHolder(SceneNode parent, std::uint32_t viewType) override;
    void OnBindViewHolder(ViewHolder& holder, int position) override;
    void Clear();

private:
    void OnCreate() override;
    void ListenToListContentLoaded();

    Ref<UITrackRecordContract> _inProgressItem, _completedItem;
    Ptr<ReactiveCollection<Ptr<PlayerContractRow>>> _contractsList;
    Function<void(const Ref<UITrackRecordContract>&)> _actionOnSelect;
    Ref<FunnelUIScrollView> _funnelComponent;
};

/// A toggle that keeps the list to one airline's contracts; without an airline, to every airline's.
class UITrackRecordAirlineFilter final : public Behaviour {
    REFLECTED(UITrackRecordAirlineFilter, Behaviour);

public:
    const Ref<Airline>& GetAirline() const { return _airline; }
    void SetAirline(const Ref<Airline>& airline);
    void SetCallback(Function<void(const Ref<Airline>&)> callback) { _callback = std::move(callback); }
    void Select();
    void OnToggleSelected(bool selected);

private:
    void OnEnable() override;

    Ref<Image> _icon;
    Ref<CustomToggle> _toggle;
    Function<void(const Ref<Airline>&)> _callback;
    Ref<Airline> _airline;
};

class UITrackRecordAirlineFilterGroup final : public CustomToggleGroup {
    REFLECTED(UITrackRecordAirlineFilterGroup, CustomToggleGroup);

public:
    /// One filter for each airline of the airport, made once.
    void Initialize(const Function<void(const Ref<Airline>&)>& filterSelectedCallback);
    void Select(const Ref<Airline>& airline);
    /// Shows only the filters of the airlines that are unlocked here.
    void RefreshFilters();

private:
    void CreateFilter(const Ref<Airline>& airline, const Function<void(const Ref<Airline>&)>& callback, int index);

    Ref<UITrackRecordAirlineFilter> _filterTemplate;
    Ref<UITrackRecordAirlineFilter> _filterAll;
    Ref<RectTransform> _container;
    std::vector<Ref<UITrackRecordAirlineFilter>> _filters;
};

/// The history of the contracts signed at this airport, by airline and by outcome.
class UITrackRecord final : public UIWindow {
    REFLECTED(UITrackRecord, UIWindow);

public:
    NESTED_ENUM(CompletionFilter, All, Good, Average, Poor, Breakdown, InProgress);

    void OnAirlineFilterSelected(const Ref<Airline>& airline);
    /// Does nothing for an airline that has no filter.
    void SetActiveAirline(const Ref<Airline>& airline);
    void SetCompletionFilter(CompletionFilter filter);
    void ResetFilter() { SetCompletionFilter(CompletionFilter::All); }
    void FilterByGood() { SetCompletionFilter(CompletionFilter::Good); }
    void FilterByAverage() { SetCompletionFilter(CompletionFilter::Average); }
    void FilterByPoor() { SetCompletionFilter(CompletionFilter::Poor); }
    void FilterByBreakdown() { SetCompletionFilter(CompletionFilter::Breakdown); }
    void FilterByInProgress() { SetCompletionFilter(CompletionFilter::InProgress); }
    void OpenTrackRecordDetails(const Ref<UITrackRecordContract>& item);

    const ReactiveCollection<Ptr<PlayerContractRow>>& ContractsToDisplay() const { return *_contractsToDisplay; }
    CompletionFilter GetCompletionFilter() const { return _completionFilter; }

    void FilterContracts();
    static std::vector<Ptr<PlayerContractRow>> GetContractsWithoutFlights();
    bool ApplyAirlineFilter(const PlayerContractRow& contract) const;
    bool ApplyCompletionFilter(const PlayerContractRow& contract) const;
    bool FilterAllOrNotCollectible(const PlayerContractRow& contract) const;
    static bool ApplyLoadedFlightPerfs(const PlayerContractRow& contractRow,
                                       const std::vector<Ptr<PlayerContractRow>>& contractsWithoutFlights,
                                       const std::vector<std::string>& contractIdsWithFlightPerformances);
    void OnFlightPerformanceLoaded(const Ptr<FlightPerformanceRow>& flightPerformanceRow);
    void UpdateSignedContractsRecapText();

protected:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    void OnCreate() override;

    Ref<UITrackRecordAdapter> _adapter;
    Ref<UITrackRecordAirlineFilterGroup> _airlineFilterGroup;
    Ref<UITrackRecordDetails> _details;
    Ref<Text> _signedContractsRecapText, _noSignedContractToShowText;
    /// The outcome filters' tabs, which follow the filter when a contract's details set it back to All.
    Ref<CustomToggleGroup> _outcomeTabs;
    Ref<Airline> _activeAirline;
    CompletionFilter _completionFilter = CompletionFilter::All;
    Ptr<ReactiveCollection<Ptr<PlayerContractRow>>> _contractsToDisplay;
    Subscription _flightPerformances;
};

/// The flights of one contract, in five tables behind tabs.
class UITrackRecordDetails final : public UIWindow {
    REFLECTED(UITrackRecordDetails, UIWindow);

public:
    Ref<UITrackRecordContract> ContractItem;
    const Ptr<PlayerContractRow>& Contract() const;
    void Refresh(const Ref<UITrackRecordContract>& item) { ContractItem = item; }

    const Ref<TableGroup>& Tables() const { return _tableGroup; }
    /// The records of the contract's flights, read once a frame for all five tables.
    const std::vector<FlightPerformanceRow>& PastFlights() const;
    /// The livery that a flight of the contract flew with, looked up once a frame for all five tables.
    Ref<Livery> LiveryOfFlight(const std::string& flightId) const;

protected:
    void InitializeActions() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    Ref<TableGroup> _tableGroup;
    Ref<TrackRecordGeneralTable> _generalTable;
    Ref<TrackRecordObjectiveTable> _objectiveTable;
    Ref<TrackRecordServiceTable> _serviceTable;
    Ref<TrackRecordTimelinessTable> _timelinessTable;
    Ref<TrackRecordComfortTable> _comfortTable;
    Ref<ContractStateDisplay> _contractStateDisplay;
    Ref<CustomToggle> _servicesTab;
    mutable std::vector<FlightPerformanceRow> _pastFlights;
    mutable std::string _pastFlightsContract;
    mutable std::int64_t _pastFlightsFrame = -1;
    mutable std::unordered_map<std::string, Ref<Livery>> _liveries;
    mutable std::int64_t _liveriesFrame = -1;
};

}  // namespace paxhaven
