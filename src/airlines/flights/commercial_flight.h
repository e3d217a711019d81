#pragma once

#include "airlines/flights/flight.h"
#include "engine/reactive/reactive_property.h"

namespace paxhaven {

class Livery;
class AircraftModel;
class Airline;
class ContractInfo;
class EnginePassenger;

/// One flight of a signed contract. RampPlanning brings it into the game.
class CommercialFlight final : public IFlight {
public:
    enum class LuggageUnloadStatus { Waiting, Started, Failed, Finished };

    /// A new flight, with an id that no planned or saved one has.
    CommercialFlight(std::string rampUid, Ptr<ContractInfo> contract, std::int64_t landingStartTime);
    /// A new flight that keeps the id it was shown with, unless a planned or saved flight holds that id already.
    CommercialFlight(std::string rampUid, Ptr<ContractInfo> contract, std::int64_t landingStartTime,
                     std::string_view wantedId);
    explicit CommercialFlight(const FlightRow& row);

    const Ptr<ContractInfo>& GetContractInfo() const { return _contractInfo; }
    const Ref<AircraftModel>& GetAircraftModel() const;
    const Ref<Airline>& GetAirline() const;
    HaulType GetHaulType() const;
    int MaxDelayBeforeFlightCancellation() const;
    /// How much of a service it needs, at the present relationship.
    int GetServiceRequirement(std::string_view serviceId) const;
    /// The one that it was planned with, by the save. It may be empty.
    Ref<Livery> GetLivery() const;

    const IAircraftModel& Model() const override;
    std::string GetContractId() const override;
    std::string ContractorName() const override;
    int GetTakeOffPayment() const override;
    int GetPaxChargesPayment() const;
    int GetFlightPayment() const;
    std::string GetFlightPaymentDescription() const;

    /// The departing passengers.
    const std::vector<Ptr<EnginePassenger>>& BoardingPassengers() const { return _boardingPassengers; }
    void AddBoardingPassenger(const Ptr<EnginePassenger>& passenger);
    void IncreaseBoardedPassengerCount() { BoardedPassengersCount.SetValue(BoardedPassengersCount.Value() + 1); }
    bool FullyBoarded() const;
    int ArrivedPassengersCount() const { return _arrival.spawned; }
    /// Ask before each new passenger, then report it: a full flight so gets exactly its luggage.
    bool ShouldGiveLuggageToPassenger(bool onDeparture) const;
    void PassengerAdded(bool onDeparture, bool hasLuggage);

    const ReadOnlyReactiveProperty<LuggageUnloadStatus>& CurrentLuggageUnloadStatus() const {
        return _luggageUnloadStatus;
    }
    void SetLuggageUnloadState(LuggageUnloadStatus status) { _luggageUnloadStatus.SetValue(status); }

    // These three read the save.
    /// Whether every flight of its contract is planned and scored.
    bool IsLastFlightInContract() const;
    /// From 1, by landing time; 0 when it is not saved.
    int GetFlightNumberInContract() const;
    /// Incomplete, with a logged error, until it is scored.
    FlightCompletionStatus GetFlightCompletionStatus() const;

    void Reset() override;
    void ClearValues() override;

    ReactiveProperty<int> BoardedPassengersCount;
    std::int64_t TheoreticalDisembarkationStartTime = 0, TheoreticalWaitingStartTime = 0, TheoreticalBoardingTime = 0;
    std::int64_t RealDisembarkationStartTime = 0, RealBoardingTime = 0;

private:
    struct Passengers {
        int spawned = 0, withLuggage = 0;
    };

    void InitFlightId(std::string_view wantedId = {});
    void Plan();
    void UpdateTimes() override;
    /// A flight not yet given a livery is saved with the one that it is shown with.
    std::string LiveryIdToSave() const override;

    Ptr<ContractInfo> _contractInfo;
    std::vector<Ptr<EnginePassenger>> _boardingPassengers;
    Passengers _arrival, _departure;
    ReactiveProperty<LuggageUnloadStatus> _luggageUnloadStatus;
    mutable std::optional<FlightCompletionStatus> _completionStatus;
};

}  // namespace paxhaven
