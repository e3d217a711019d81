#pragma once

#include <map>
#include <optional>

#include "airlines/contracts/contract_status.h"
#include "airlines/flights/flight_completion_status.h"
#include "airlines/trackrecord/table.h"
#include "engine/animation/gradient.h"

namespace paxhaven {

class CanvasGroup;
class CommercialEngineAircraft;
class CommercialFlight;
class ContractInfo;
class Image;
class Service;
class Sprite;
class Text;
class UITrackRecordDetails;
class CustomToggleGroup;
struct FlightPerformanceRow;
struct PlayerContractRow;

/// Where a flight of the contract shown stands.
ENUM(ContractFlightState, Current, Cancelled, Planned, Unplanned, Past, Error);

/// One row of a track record table: a flight, the next planned one, all those still to plan, or an error.
struct TrackRecordTableRowData : TableRowData {
    /// The aircraft of a Current row.
    Ptr<CommercialEngineAircraft> currentFlight;
    /// The flight of the Planned row.
    Ptr<CommercialFlight> plannedFlight;
    ContractFlightState flightState = ContractFlightState::Past;
    Ptr<ContractInfo> contractInfo;
    std::optional<FlightCancelReason> cancelReason;
    /// The record of a Past or Cancelled row.
    Ptr<FlightPerformanceRow> pastFlight;
    /// From 1, in the order in which the refresh made the rows.
    int flightNumber = 0;
    /// Where an Unplanned or Error row goes.
    int forcedPriority = 0;
    Ptr<PlayerContractRow> contract;
    Ref<Sprite> LiverySprite2D;
    std::string error;

    /// Where the row goes in the table.
    int GetRowOrder() const;
};

/// The result icon of a row.
class FlightStatusDisplay final : public Behaviour {
    REFLECTED(FlightStatusDisplay, Behaviour);

public:
    struct StatusSpriteKeyValue {
        REFLECTED(StatusSpriteKeyValue);

        ContractStatus status = ContractStatus::None;
        Ref<Sprite> sprite;
    };

    void SetStatus(ContractStatus status);
    void SetCancelled();
    void SetContractBreak();
    void Hide();

private:
    void Show(const Ref<Sprite>& sprite);

    Ref<Image> _statusIcon;
    Ref<Sprite> _cancelledSprite, _contractBreakSprite;
    std::vector<StatusSpriteKeyValue> _sprites;
};

/// What the rows of the five tables share: their look for each flight state.
class TrackRecordTableRow : public TypedTableRow<TrackRecordTableRowData> {
    REFLECTED(TrackRecordTableRow, TableRow);

public:
    void SetState(ContractFlightState state);
    ContractFlightState FlightState() const { return _flightState; }

protected:
    void Initialize() override;
    virtual void SetCurrent();
    virtual void SetPast();
    virtual void SetPlanned();
    virtual void SetError();
    virtual void SetUnplanned();
    virtual void SetCancelled();

    void SetAircraftModel();
    void SetStatus(ContractStatus status);
    /// The colour of the row's gradient for a grade: the start for A and better.
    Color GradeColor(int grade) const;
    /// The row data as the concrete table made it.
    template <class T>
    const T& DataAs() const {
        return static_cast<const T&>(Data());
    }

    Ref<Image> _aircraftModel;
    Ref<FlightStatusDisplay> _flightStatus;
    Ref<Text> _flightNumber;
    Ref<Image> _maskOverlayImage;
    Ref<Text> _centeredText;
    Ref<SceneObject> _layoutParent;
    Gradient _colorGradient;

private:
    void ShowCells(bool show);
    void SetMask(Color mask);
    std::string CancellationText() const;
    std::string NextPlannedText() const;

    Ref<SceneObject> _goToPlanningButton, _calendarIcon, _breakdownIcon;
    Ref<CanvasGroup> _contentGroup;
    std::optional<FlightCancelReason> _cancelReason;
    ContractFlightState _flightState = ContractFlightState::Past;
    Color _redMask{0.431F, 0, 0, 0.5F};
    Color _inProgressMask{0.105F, 0.105F, 0.215F, 0.5F};
};

class TrackRecordTableHeader : public TableHeader {
    REFLECTED(TrackRecordTableHeader, TableHeader);

public:
    void SetTrackRecord(const Ref<UITrackRecordDetails>& trackRecord) { _trackRecord = trackRecord; }
    /// The airline's small logo.
    void Refresh() override;

protected:
    const PlayerContractRow& Contract() const;

    Ref<UITrackRecordDetails> _trackRecord;

private:
    Ref<Image> _airlineIcon;
};

/// The line under the header: the contract's code and how many of its flights are done.
class TrackRecordTableSubHeader : public Behaviour {
    REFLECTED(TrackRecordTableSubHeader, Behaviour);

public:
    virtual void Initialize(const Ptr<PlayerContractRow>& contract);

protected:
    virtual void SetFlightColumnTitle();
    virtual void SetFlightCount();

    Ptr<PlayerContractRow> _contract;

private:
    Ref<Text> _flightCount, _flightTitle;
};

/// Every row, the successes, the flights in progress, the failures: the four toggles of a table.
class TrackRecordFilterGroup final : public TableFilterGroup {
    REFLECTED(TrackRecordFilterGroup, TableFilterGroup);

public:
    /// Applies the default filter again.
    void Refresh() override;

    static bool IsFlightSuccess(const TrackRecordTableRowData& data);
    static bool IsFlightNeutral(const TrackRecordTableRowData& data);
    static bool IsFlightFailure(const TrackRecordTableRowData& data);

private:
    void SetDelegates() override;

    Ref<CustomToggleGroup> _toggleGroup;
};

/// A table of the flights of the contract that the details window shows.
class TrackRecordTableCore : public TableCore {
    REFLECTED(TrackRecordTableCore, TableCore);

public:
    static constexpr char FlightsCancelledError[] = "Menus/TrackRecord/Details/FlightsCancelled";
    static constexpr char BreakdownError[] = "Menus/TrackRecord/Details/Breakdown";

    void SetTrackRecord(const Ref<UITrackRecordDetails>& trackRecord);
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void SetFlightType(const std::string& text);
    int GetNextFlightID() { return _lastFlightID++; }

    void Initialize() override;
    void Refresh() override;
    void Clear() override;

    /// The row data made since the last Clear, by state.
    const std::map<ContractFlightState, std::vector<Ptr<TrackRecordTableRowData>>>& Flights() const { return _flights; }
    static int CompareFlightOrder(const TableRowData& a, const TableRowData& b);

    // Where the rows come from, for the contract shown.
    std::vector<FlightPerformanceRow> GetPastFlightData() const;
    std::vector<Ptr<CommercialEngineAircraft>> GetCurrentFlightData() const;
    std::vector<Ptr<CommercialFlight>> GetPlannedFlightData() const;
    /// The cancelled flights of the save that have no record among `records`: a scored one is counted there.
    int GetCancelledFlightsCount(const std::vector<FlightPerformanceRow>& records) const;
    /// In the order of the content.
    static std::vector<Ref<Service>> GetContractServices(const ContractInfo& contract);

protected:
    using TableCore::CreateRow;
    Ptr<TableRowData> CreateRowData() override;
    /// `init` fills the row data; the contract and its terms are the window's.
    virtual void CreateRow(const std::string& contractId, const std::string& flightId,
                           const Function<void(TrackRecordTableRowData&)>& init);
    void SetLivery(TrackRecordTableRowData& data, const std::string& flightId) const;

    void AddPastFlights();
    void AddCurrentFlights();
    void AddPlannedFlights();
    void AddUnplannedFlights();

    const PlayerContractRow& Contract() const;
    const Ptr<PlayerContractRow>& ContractPtr() const;
    virtual Ptr<TrackRecordTableRowData> NewRowData() const { return Make<TrackRecordTableRowData>(); }

    Ref<UITrackRecordDetails> _trackRecord;
    template <class T>
    Ref<T> SubHeaderAs() const {
        return _subHeader.As<T>();
    }
    template <class T>
    Ref<T> HeaderAs() const {
        return Header().As<T>();
    }

private:
    Ref<Canvas> _displayLayer;
    Ref<TrackRecordTableSubHeader> _subHeader;
    Ref<Text> _flightTypeText;
    std::map<ContractFlightState, std::vector<Ptr<TrackRecordTableRowData>>> _flights;
    int _lastFlightID = 1;
};

/// The track record table whose rows show a `TRowData`.
template <class TRowData>
class TrackRecordTable : public TrackRecordTableCore {
protected:
    Ptr<TrackRecordTableRowData> NewRowData() const override { return Make<TRowData>(); }
};

}  // namespace paxhaven
