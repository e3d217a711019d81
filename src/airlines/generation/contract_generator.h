#pragma once

#include "airlines/contracts/airline_standing.h"
#include "airlines/contracts/contract_info.h"

namespace paxhaven {

/// Draws one contract with the shared random generator. It neither registers nor saves it.
class ContractGenerator {
public:
    /// Without a model it draws one, and gives nothing when the airport can take none of the airline's.
    static Ptr<ContractInfo> Generate(const ContractGenerationConfig& config, const Ref<Airline>& airline,
                                      AirlineStanding standing, const Ref<AircraftModel>& model = {});
    /// Keeps the template's id and terms, and draws the airline and the model if it names none.
    static Ptr<ContractInfo> GenerateFromConfig(const ContractInfo& config);

    static Ref<AircraftModel> GetContractAircraftModel(const Airline& airline);
    static Ref<Airline> GetRandomUnlockedAirline();
    static int GetContractDuration(int maximum, int minimum, int relationship, int delta);
    static double GetServiceChance(const Airline& airline, HaulType haul, int relationship,
                                   const std::string& serviceId, const ContractGenerationConfig& config);

private:
    static void GenerateLength(ContractInfo& contract, int relationship);
    static void GenerateServices(const ContractGenerationConfig& config, ContractInfo& contract, int relationship);
    static void GeneratePrerequisites(const ContractGenerationConfig& config, ContractInfo& contract,
                                      AirlineStanding standing);
    static void GenerateObjectives(ContractInfo& contract, AirlineStanding standing);
    static void GeneratePayments(const ContractGenerationConfig& config, ContractInfo& contract, int relationship);
};

}  // namespace paxhaven
