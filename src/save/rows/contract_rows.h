#pragma once

#include <vector>

#include "app/config/airlines/contract_type.h"
#include "engine/core/ref.h"
#include "save/rows/objective_rows.h"
#include "save/rows/stored_name.h"

namespace paxhaven {

class AircraftModel;
class Airline;

struct ContractPrerequisiteRow {
    REFLECTED(ContractPrerequisiteRow);

    std::string ContractId;
    std::string PrerequisiteId;
    int PrerequisiteValue = 0;
};

struct ContractServiceRow {
    REFLECTED(ContractServiceRow);

    std::string ContractId;
    std::string ServiceId;
};

/// The total delay of one flown flight, in game seconds.
struct ContractDelayRow {
    REFLECTED(ContractDelayRow);

    std::string ContractId;
    std::int64_t Delay = 0;
};

/// A contract that was generated, whether it is on offer or signed.
struct ContractInfoRow {
    REFLECTED(ContractInfoRow);

    /// These two are empty when the content no longer has them.
    Ref<Airline> GetAirline() const;
    Ref<AircraftModel> GetAircraftModel() const;

    std::string ContractId;
    /// The code that the player sees.
    std::string GameId;
    std::string AirlineId;
    StoredName<paxhaven::ContractType> ContractType;
    /// The model's saved name, which may differ from the one the player reads.
    std::string AircraftModelName;
    StoredName<paxhaven::SlotTime> SlotTime;
    /// Per week for a regular contract, in all for a charter.
    int FlightCount = 0;
    int RegularContractDurationInWeeks = 0;
    int PaymentPerTakeOff = 0;
    double PaymentPerPax = 0;
    int PaymentSigning = 0;
    int Difficulty = 0;
    bool IsNewModel = false;
    bool ShowTooltip = false;
    int AirportId = 0;

    /// These three have tables of their own.
    std::vector<ContractServiceRow> NecessaryServices;
    std::vector<ContractPrerequisiteRow> ContractPrerequisites;
    std::vector<ContractObjectiveDataRow> Objectives;
};

}  // namespace paxhaven
