#pragma once

#include "airlines/contracts/contract_prerequisite.h"
#include "app/config/aircraft/haul_type.h"
#include "app/config/airlines/contract_type.h"
#include "engine/core/ptr.h"
#include "engine/reactive/reactive_property.h"
#include "platform/analytics/analytics_value.h"

namespace paxhaven {

class ContractObjectiveData;
class AircraftModel;
class Airline;
class AirlineServiceUnlockValue;
class ContractGenerationConfig;
struct ContractInfoRow;
class FlightDestination;
enum class ServiceType;

/// The target that a contract sets for one of the game's objectives.
struct ContractGoal {
    REFLECTED(ContractGoal);

    std::string ObjectiveId;
    float Goal = 0;
};

/// What an airline offers: one flight a day for some days, or a charter of some flights. Its terms never change.
/// Content can author one as a template, in a `Ptr` field.
class ContractInfo final : public IIdentifier {
    REFLECTED(ContractInfo);

public:
    const std::string& Id() const override { return _id; }
    const Ref<Airline>& GetAirline() const { return _airline; }
    const Ref<AircraftModel>& GetAircraftModel() const { return _aircraftModel; }
    HaulType GetHaulType() const;
    bool IsOfHaulType(HaulType haul) const { return GetHaulType() == haul; }
    ContractType GetContractType() const { return _contractType; }
    bool ContractIsRegular() const { return _contractType == ContractType::Regular; }
    SlotTime GetSlotTime() const { return _slotTime; }
    int Difficulty() const { return _difficulty; }

    /// In a day for a regular contract, in all for a charter.
    int FlightCount() const { return _flightCount; }
    int RegularContractDurationInDays() const { return _duration; }
    int GetTotalFlightCount() const { return ContractIsRegular() ? _flightCount * _duration : _flightCount; }
    int GetTotalPotentialPax() const;

    int PaymentPerTakeOff() const { return _paymentPerTakeOff; }
    double PaymentPerPax() const { return _paymentPerPax; }
    int PaymentAtContractSigning() const { return _paymentAtContractSigning; }
    /// For all its services, at the present relationship.
    int GetServiceChargePerFlight() const;
    /// Of full flights with all their services, in whole hundreds, without the signing bonus.
    int GetTotalProfitRounded() const;

    const std::vector<std::string>& NecessaryServicesIds() const { return _necessaryServicesIds; }
    bool HasServices() const { return !_necessaryServicesIds.empty(); }
    bool HasService(std::string_view serviceId) const;
    bool HasService(ServiceType type) const;
    bool AreServicesAvailable() const;
    static bool CanHaveService(const AirlineServiceUnlockValue& unlock, int relationship, int playerLevel);

    const std::vector<RequiredPrerequisite>& ContractPrerequisites() const { return _contractPrerequisites; }
    bool ArePrerequisitesFilled() const;

    const std::vector<ContractGoal>& Goals() const { return _objectives; }
    bool HasAtLeastOneObjective() const { return !_objectives.empty(); }
    /// One for each goal, with it as the target. An objective that the content no longer has is left out.
    std::vector<Ref<const ContractObjectiveData>> Objectives() const;

    /// It was generated for a model that had just been unlocked, and says so once.
    bool IsNewModel() const { return _isNewModel; }
    const ReadOnlyReactiveProperty<bool>& ShowToolTip() const { return _showToolTip; }
    void HideToolTip();

    /// Sets From and To, always to the same pair.
    void RefreshDestinationIfNeeded();
    std::string ToString() const;
    static std::string ContractTypeToString(ContractType type);

    /// 0 at the lowest relationship and 1 at the highest.
    static float GetRelationshipLerp(int relationship);
    /// Cut to one decimal.
    static double GetPAXReward(const AircraftModel& model, int relationship, double airlineFactor,
                               double contractTypeFactor, double slotTimeFactor);
    /// These two are rounded to hundreds.
    static int GetFlightReward(const AircraftModel& model, int relationship, double airlineFactor,
                               double contractTypeFactor, double slotTimeFactor);
    static int GetPaymentAtContractSigning(int totalFlights, const AircraftModel& model, int paymentPerTakeOff,
                                           double paymentPerPax, double airlineFactor, double contractTypeFactor);

    // What the airport earns for serving one flight.
    static int GetFuelPricePerFlight(const AircraftModel& model, int relationship,
                                     const ContractGenerationConfig& config);
    static int GetCateringPricePerFlight(const AircraftModel& model, int relationship,
                                         const ContractGenerationConfig& config);
    static int GetInspectionPricePerFlight(const AircraftModel& model);
    static int GetLuggagePricePerFlight(const ContractGenerationConfig& config);
    static int GetCabinCleaningPricePerFlight(const AircraftModel& model);

    /// Its row in the current airport.
    ContractInfoRow Save() const;
    /// Leaves out a prerequisite that the content no longer has.
    static Ptr<ContractInfo> LoadFromSerializer(const ContractInfoRow& row);

    AnalyticsParameters GetBaseAnalyticsParameters() const;
    AnalyticsParameters GetAnalyticsParametersContractOpened() const;
    AnalyticsParameters GetAnalyticsParametersContractSigned() const;

    /// The code that the player sees, such as "LUM-4027".
    std::string GameId;
    Ref<FlightDestination> From, To;

private:
    friend class ContractGenerator;

    std::string _id;
    Ref<Airline> _airline;
    int _difficulty = 0;
    Ref<AircraftModel> _aircraftModel;
    int _paymentPerTakeOff = 0;
    double _paymentPerPax = 0;
    int _paymentAtContractSigning = 0;
    ContractType _contractType{};
    std::vector<ContractGoal> _objectives;
    SlotTime _slotTime{};
    std::vector<std::string> _necessaryServicesIds;
    std::vector<RequiredPrerequisite> _contractPrerequisites;
    int _flightCount = 0;
    int _duration = 0;
    bool _isNewModel = false;
    ReactiveProperty<bool> _showToolTip;
};

namespace StateOfTheDayMethods {
/// The hours of a slot time, as the player reads them.
std::string GetHours(SlotTime slotTime);
}  // namespace StateOfTheDayMethods

}  // namespace paxhaven
