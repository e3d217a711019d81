#pragma once

#include <set>
#include "airlines/flights/flight_completion_status.h"
#include "app/config/airlines/flight_destination.h"
#include "engine/core/ptr.h"
#include "engine/reactive/subject.h"

namespace paxhaven {

class AirPathInfo;
class GeneralAviationAircraftModel;
class GeneralAviationInfo;
class IAircraftModel;
struct FlightRow;

/// The plan and the record of one aircraft's visit. Times are game times; a real one is 0 until it has happened.
class IFlight {
public:
    virtual ~IFlight() = default;

    /// It never changes, even when the flight is moved.
    const std::string& FlightId() const { return _flightId; }
    const std::string& RampUID() const { return _rampUid; }
    virtual const IAircraftModel& Model() const = 0;
    virtual std::string GetContractId() const = 0;
    virtual std::string ContractorName() const = 0;
    virtual int GetTakeOffPayment() const = 0;
    std::string GetTakeOffPaymentDescription() const;

    /// Any of the airport's, if it has none with the saved id.
    Ref<AirPathInfo> LandingAirPath() const;
    std::int64_t FinalApproachDuration() const {
        return TheoreticalLandingStartTime - TheoreticalFinalApproachStartTime;
    }
    /// Moves the whole plan, so that the landing starts then.
    void UpdateStartTime(std::int64_t landingStartTime);
    /// Moves only the engine action that makes it land.
    void DelayFlightAction(std::int64_t newTime) const;

    FlightRow CreateFlightSave() const;
    /// Forgets what happened on the ground, so that it can be flown again.
    virtual void Reset() {}
    /// Lets go of its passengers.
    virtual void ClearValues() {}

    std::optional<FlightDestinationData> DestinationData;
    bool IsCancelled = false;
    FlightCancelReason CancelReason{};
    /// From 0 to 1, as the aircraft found them.
    float RunwayWear = 0, TaxiwayWear = 0, RampWear = 0;
    std::string LiveryId;
    /// FlightPayments keeps them.
    std::set<std::string> PaidCharges;
    std::string LandingAirPathId;

    // The plan, which only the flight itself writes. For a light aircraft the inspection is its parking.
    std::int64_t TheoreticalFinalApproachStartTime = 0, TheoreticalLandingStartTime = 0;
    std::int64_t TheoreticalTaxiwayInStartTime = 0, TheoreticalInspectionStartTime = 0;
    std::int64_t TheoreticalTaxiwayOutStartTime = 0, TheoreticalTakeOffStartTime = 0, TheoreticalTakeOffEndTime = 0;

    // Written by the aircraft.
    std::int64_t RealFinalApproachStartTime = 0, RealLandingStartTime = 0, RealTaxiwayInStartTime = 0;
    std::int64_t RealInspectionStartTime = 0, RealTaxiwayOutStartTime = 0, RealTakeOffEndTime = 0;

protected:
    IFlight(std::string rampUid, std::int64_t landingStartTime);
    explicit IFlight(const FlightRow& row);

    /// Plans every phase after the landing's start.
    virtual void UpdateTimes() = 0;
    /// What its row keeps as its livery.
    virtual std::string LiveryIdToSave() const { return LiveryId; }
    /// "ramp_contract_time", with the counter before the time unless it is 0.
    std::string ComposeFlightId(int counter = 0) const;

    std::string _flightId;

private:
    std::string _rampUid;
};

/// A light aircraft's visit, which its ramp schedules by itself. Making one reseeds the shared generator.
class GeneralAviationFlight final : public IFlight {
public:
    static constexpr char ParkingDurationSeedKey[] = "Speed";

    /// `index` is the number of flights that the ramp had before it.
    GeneralAviationFlight(std::string rampUid, std::int64_t index, Ref<GeneralAviationAircraftModel> model,
                          Ref<GeneralAviationInfo> prices, std::int64_t landingStartTime);
    GeneralAviationFlight(const FlightRow& row, std::int64_t index, Ref<GeneralAviationAircraftModel> model,
                          Ref<GeneralAviationInfo> prices);

    const Ref<GeneralAviationAircraftModel>& GetAircraftModel() const { return _aircraftModel; }
    std::int64_t Index() const { return _index; }
    std::int64_t ParkingDuration() const { return _parkingDuration; }
    int GetGeneralAviationParkingPayment() const;

    const IAircraftModel& Model() const override;
    /// It has no contract: this is its model's name.
    std::string GetContractId() const override;
    std::string ContractorName() const override;
    int GetTakeOffPayment() const override;

private:
    void Plan();
    void UpdateTimes() override;

    Ref<GeneralAviationAircraftModel> _aircraftModel;
    Ref<GeneralAviationInfo> _prices;
    std::int64_t _index = 0;
    std::int64_t _parkingDuration = 0;
};

struct GameEvents {
    /// At the end of each climb, after the flight is scored and before its passengers are cleared.
    static Subject<Ptr<IFlight>>& FlightTookOff();
};

}  // namespace paxhaven
