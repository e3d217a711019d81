/*
 * Declares the widgets and row data behind the details tables, where each table comes with the
 * row, header and sub-header classes it needs. The details window hands itself to a table through
 * SetTrackRecord and then has it filled through Refresh, so a Refresh can count on a track record
 * being there. A table's values travel in a row data struct, one per row, and the row class shows
 * them through its Initialize, SetCurrent and SetPast overrides. Tables whose rows carry more than
 * TrackRecordTableRowData extend that struct and override CreateRow or CreateRowData to match.
 */
#pragma once

#include "airlines/contracts/contract_status.h"
#include "airlines/trackrecord/track_record_table.h"
#include "save/tables/ranking.h"

namespace paxhaven {

class Airline;
class ContractObjectiveData;
class PerformanceDisplay;
class TrackRecordObjectiveTableRowValueDisplay;
class TrackRecordObjectiveTableSubHeaderObjective;
class UITrackRecordContract;
enum class ServiceType;

// The five tables of a contract's details. A grade shown against its requirement is graded for the relationship
// that the contract started from; its colour is the row's gradient at 1 - 1/grade.

// General: one grade for each family of the score.

struct TrackRecordGeneralTableRowData : TrackRecordTableRowData {
    // References to const data: a row can read the objectives but cannot alter them through this
    // list.
    std::vector<Ref<const ContractObjectiveData>> objectiveData;
    std::vector<Ref<Service>> services;

    /// 100 when the contract asks for no service; an unknown service counts as 0.
    int GetServiceTotalAverage() const;
};

// Overrides both SetCurrent and SetPast, as the timeliness row does; the other three rows override
// only SetPast and leave SetCurrent to the base.
class TrackRecordGeneralTableRow final : public TrackRecordTableRow {
    REFLECTED(TrackRecordGeneralTableRow, TrackRecordTableRow);

protected:
    void SetCurrent() override;
    void SetPast() override;

private:
    // Three families are shown as grades here, while timeliness is shown as a status text with a
    // delay, so it has no PerformanceDisplay in the row.
    Ref<PerformanceDisplay> _objectiveRating, _serviceRating, _comfortRating;
    Ref<Text> _timelinessStatus, _timelinessTotalDelay;
};

class TrackRecordGeneralTableSubHeader final : public TrackRecordTableSubHeader {
    REFLECTED(TrackRecordGeneralTableSubHeader, TrackRecordTableSubHeader);

public:
    /// The grades of the list's row, once the contract has ended.
    void SetContract(const UITrackRecordContract& item);

private:
    // Unlike the row, the sub-header holds a grade for timeliness too, which makes four displays.
    Ref<PerformanceDisplay> _objectiveRating, _serviceRating, _comfortRating, _timelinessRating;
};

class TrackRecordGeneralTable final : public TrackRecordTable<TrackRecordGeneralTableRowData> {
    // The reflected base is TrackRecordTableCore, although the class derives from the
    // TrackRecordTable template. The other four tables follow the same pattern, so a new table
    // should name the core as well.
    REFLECTED(TrackRecordGeneralTable, TrackRecordTableCore);

public:
    void Refresh() override;

protected:
    using TrackRecordTableCore::CreateRow;
    // Declaring this override would hide the base's other CreateRow overloads, which is why the
    // using declaration above brings them back. The init callback sees the row as a plain
    // TrackRecordTableRowData, so it cannot reach objectiveData or services without a cast.
    void CreateRow(const std::string& contractId, const std::string& flightId,
                   const Function<void(TrackRecordTableRowData&)>& init) override;
};

// Comfort: the wear of runway, taxiway and ramp.

class TrackRecordComfortTableRow final : public TrackRecordTableRow {
    REFLECTED(TrackRecordComfortTableRow, TrackRecordTableRow);

protected:
    void Initialize() override;
    void SetPast() override;

private:
    // The wear is optional, so a missing measurement stays distinct from a measured wear of 0.
    void ShowWear(const Ref<Text>& cell, std::optional<float> wear) const;

    Ref<Text> _runwayWear, _taxiwayWear, _rampWear;
};

class TrackRecordComfortTableColumnHeader final : public TableColumnHeader {
    REFLECTED(TrackRecordComfortTableColumnHeader, TableColumnHeader);

public:
    void SetPerformance(Ranking performance, bool inProgress);
    void Clear();

private:
    Ref<PerformanceDisplay> _performance;
};

class TrackRecordComfortTableHeader final : public TrackRecordTableHeader {
    REFLECTED(TrackRecordComfortTableHeader, TrackRecordTableHeader);

public:
    /// The contract's comfort over its flights.
    void SetPerformance();
    void Clear() override;

private:
    // The header keeps no member for the column header; this lookup returns it as its concrete
    // type, which is what gives access to SetPerformance and Clear.
    Ref<TrackRecordComfortTableColumnHeader> FirstColumn() const;
};

class TrackRecordComfortTableSubHeader final : public TrackRecordTableSubHeader {
    REFLECTED(TrackRecordComfortTableSubHeader, TrackRecordTableSubHeader);

public:
    /// Shares from 0 to 1 of the least comfort that the airline accepts.
    void SetWearObjectives(float runway, float taxiway, float ramp);

private:
    Ref<Text> _runwayWearObjective, _taxiwayWearObjective, _rampWearObjective;
};

// Uses the common row data unchanged, so it needs no CreateRowData override. The same holds for
// the timeliness table.
class TrackRecordComfortTable final : public TrackRecordTable<TrackRecordTableRowData> {
    REFLECTED(TrackRecordComfortTable, TrackRecordTableCore);

public:
    void Refresh() override;
};

// Objectives: each objective of the contract, flight by flight.

struct TrackRecordObjectiveTableRowData : TrackRecordTableRowData {
    std::vector<Ref<const ContractObjectiveData>> objectiveData;
};

class TrackRecordObjectiveTableRow final : public TrackRecordTableRow {
    REFLECTED(TrackRecordObjectiveTableRow, TrackRecordTableRow);

protected:
    void Initialize() override;
    void SetPast() override;

private:
    // The number of objectives depends on the contract, so the cells are a list and not named
    // fields as in the comfort row.
    std::vector<Ref<TrackRecordObjectiveTableRowValueDisplay>> _objectiveValues;
};

class TrackRecordObjectiveTableColumnHeader final : public TableColumnHeader {
    REFLECTED(TrackRecordObjectiveTableColumnHeader, TableColumnHeader);

public:
    void SetTitle(const ContractObjectiveData& objectiveData, const PlayerContractRow& contract);
    void Clear();
    // Separate from SetTitle, so the progress state can change without the title being set again.
    void SetInProgress(bool inProgress);

private:
    Ref<Text> _title;
    Ref<Image> _stateIcon;
    // White at half alpha: compared with an opaque white tint, only the opacity differs.
    Color _inProgressAlpha{1, 1, 1, 0.5F};
    // There are sprites for success, failure and danger but none for a contract in progress, which
    // has the alpha above instead.
    Ref<Sprite> _successIcon, _failedIcon, _dangerIcon;
};

class TrackRecordObjectiveTableHeader final : public TrackRecordTableHeader {
    REFLECTED(TrackRecordObjectiveTableHeader, TrackRecordTableHeader);

public:
    void SetObjectives(const std::vector<Ref<const ContractObjectiveData>>& contractObjectives,
                       const PlayerContractRow& contract);
    void SetInProgress(bool inProgress);
};

class TrackRecordObjectiveTableSubHeader final : public TrackRecordTableSubHeader {
    REFLECTED(TrackRecordObjectiveTableSubHeader, TrackRecordTableSubHeader);

public:
    void Initialize(const Ptr<PlayerContractRow>& contract) override;

private:
    std::vector<Ref<TrackRecordObjectiveTableSubHeaderObjective>> _objectiveValueDisplays;
};

class TrackRecordObjectiveTable final : public TrackRecordTable<TrackRecordObjectiveTableRowData> {
    REFLECTED(TrackRecordObjectiveTable, TrackRecordTableCore);

public:
    void Refresh() override;

protected:
    // The rows read objectiveData, so the object returned here has to be a
    // TrackRecordObjectiveTableRowData even though the return type is the general TableRowData.
    Ptr<TableRowData> CreateRowData() override;
};

// Services: what each service delivered to each flight.

struct TrackRecordServiceTableRowData : TrackRecordTableRowData {
    std::vector<Ref<Service>> services;
};

class TrackRecordServiceTableRow final : public TrackRecordTableRow {
    REFLECTED(TrackRecordServiceTableRow, TrackRecordTableRow);

protected:
    void Initialize() override;
    void SetPast() override;

private:
    using ServiceDataFormatter = Function<std::string(const Service&)>;

    void DisplayServices();
    /// From 0 to 1.
    float GetProgress(const Service& service) const;
    // Takes a progress such as GetProgress returns, from 0 to 1, and not a raw amount. Passing a
    // percentage like 80 instead of 0.8 would break that range.
    ContractStatus GetStatus(float progress) const;
    std::string Format(const Service& service) const;

    std::vector<Ref<Text>> _serviceDisplays;
};

class TrackRecordServiceTableColumnHeader final : public TableColumnHeader {
    REFLECTED(TrackRecordServiceTableColumnHeader, TableColumnHeader);

public:
    void SetService(const Service& service, const PlayerContractRow& contract);
    void Clear();
    void SetPerformance(Ranking performance, bool inProgress);

private:
    Ref<Image> _image;
    // White at 0.3 alpha, fainter than the 0.5 that the objective column header uses for its
    // in-progress state.
    Color _disabledColor{1, 1, 1, 0.3F};
    Ref<PerformanceDisplay> _performance;
};

class TrackRecordServiceTableHeader final : public TrackRecordTableHeader {
    REFLECTED(TrackRecordServiceTableHeader, TrackRecordTableHeader);

public:
    void SetServices(const std::vector<Ref<Service>>& services);
};

class TrackRecordServiceTableSubHeader final : public TrackRecordTableSubHeader {
    REFLECTED(TrackRecordServiceTableSubHeader, TrackRecordTableSubHeader);

public:
    void SetServices(const std::vector<Ref<Service>>& services);

private:
    // Needs the contract as well as the service, unlike the row's Format, which works from the
    // service alone.
    std::string Format(const Service& service, const ContractInfo& contract) const;

    std::vector<Ref<Text>> _serviceDisplays;
};

class TrackRecordServiceTable final : public TrackRecordTable<TrackRecordServiceTableRowData> {
    REFLECTED(TrackRecordServiceTable, TrackRecordTableCore);

public:
    // The details window calls this on opening even when the contract needs no service and the tab
    // is disabled, so an empty service list is a normal case here.
    void Refresh() override;

protected:
    Ptr<TableRowData> CreateRowData() override;

private:
    // Held by the table itself, apart from the services list that each row data carries.
    std::vector<Ref<Service>> _services;
};

// Timeliness: arrival, parking and departure, and the passengers at each step.

/// A time of day and the delay behind it.
class FlightDelayDisplay final : public Behaviour {
    REFLECTED(FlightDelayDisplay, Behaviour);

public:
    void SetInfo(std::int64_t time, std::int64_t delay, Color color, float satisfactionFactor, const Airline& airline);
    // Static, so a delay text can be built for a plain Text that has no FlightDelayDisplay behind
    // it.
    static std::string GetFormattedDelayText(std::int64_t delay, float satisfactionFactor, const Airline& airline);
    void Clear();

private:
    Ref<Text> _time, _delay;
};

/// A header's title, with an icon for the contract's outcome.
class ColumnHeaderState final : public Behaviour {
    REFLECTED(ColumnHeaderState, Behaviour);

public:
    // Four states against three sprites below: InProgress is the one without a sprite of its own.
    NESTED_ENUM(State, Failed, Succeeded, InProgress, Danger);

    void Initialize(const std::string& title, contracts::ContractState contractState);
    // Static and dependent on the contract state alone, so a caller can work out the icon state
    // without a header at hand.
    static State GetState(contracts::ContractState state);
    void SetTitle(const std::string& title, float alpha);

private:
    Ref<Image> _icon;
    Ref<Text> _title;
    float _inProgressAlpha = 1;
    Ref<Sprite> _successIcon, _failedIcon, _dangerIcon;
};

class TrackRecordTimelinessTableRow final : public TrackRecordTableRow {
    REFLECTED(TrackRecordTimelinessTableRow, TrackRecordTableRow);

protected:
    void SetCurrent() override;
    void SetPast() override;

private:
    // Writes into the display it is given and leaves the row unchanged, so one method can serve
    // arrival, parking and departure. The display is a reference, so the caller has to have a
    // non-null one.
    void SetTimeDisplay(std::int64_t time, std::int64_t delay, FlightDelayDisplay& display) const;
    void SetPAXDisplay(int pax, Text& label) const;

    Ref<Text> _ramp;
    Ref<FlightDelayDisplay> _arrival, _parking, _departure;
    Ref<Text> _debarking, _police, _checkIn, _security, _embarking;
};

class TrackRecordTimelinessTableHeader final : public TrackRecordTableHeader {
    REFLECTED(TrackRecordTimelinessTableHeader, TrackRecordTableHeader);

public:
    /// In whole minutes.
    void SetAverageDelay(int delay);
    // Takes a fraction, as SetPaxIn does, whereas SetAverageDelay takes whole minutes. The three
    // values end up in the same kind of header, so the units are easy to mix up.
    void SetPaxOut(float fraction);
    void SetPaxIn(float fraction);
    void SetTimeslotColor(Color color);

private:
    Ref<Image> _timeslotIcon;
    Ref<ColumnHeaderState> _averageDelay, _paxOut, _paxIn;
};

class TrackRecordTimelinessTableSubHeader final : public TrackRecordTableSubHeader {
    REFLECTED(TrackRecordTimelinessTableSubHeader, TrackRecordTableSubHeader);

public:
    void Initialize(const Ptr<PlayerContractRow>& contract) override;

private:
    std::vector<Ref<Text>> _paxAmounts;
};

class TrackRecordTimelinessTable final : public TrackRecordTable<TrackRecordTableRowData> {
    REFLECTED(TrackRecordTimelinessTable, TrackRecordTableCore);

public:
    void Refresh() override;
    /// The mean of the contract's stored delays in whole minutes; 0 when it has none.
    static int AverageDelayInMinutes(const PlayerContractRow& contract);
};

}  // namespace paxhaven
