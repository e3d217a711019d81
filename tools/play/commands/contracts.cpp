#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "foundation/helpers/time/times.h"
#include "play/command.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven::play {
namespace {

void GrantContract(Player&, Arguments& arguments) {
    const std::int64_t firstLanding = GameDate::Now() + arguments.Integer() * 60;
    for (const Ptr<EngineRamp>& ramp : SimulationEngineData::Instance().EngineRamps) {
        if (!ramp->Planning.Flights().IsEmpty()) continue;
        for (const Ptr<ContractInfo>& contract : ContractManager::Instance()->GetAvailableContracts()) {
            if (!contract->IsOfHaulType(ramp->GetHaulType())) continue;
            PlayerContractManager::Instance().AddSignedContract(*contract);
            for (int day = 0; day < contract->GetTotalFlightCount(); ++day) {
                ramp->Planning.AddNewFlightsToPlanning(
                    {Make<CommercialFlight>(ramp->UID(), contract, firstLanding + day * Times::OneDayInSeconds)});
            }
            return;
        }
    }
    throw Failure("no offer fits a ramp without flights");
}

void SignContract(Player&, Arguments& arguments) {
    const bool regular = arguments.Accept("regular");
    if (!regular && !arguments.Accept("charter")) throw Failure("a contract is regular or charter");
    for (const Ptr<ContractInfo>& contract : ContractManager::Instance()->GetAvailableContracts()) {
        if (contract->ContractIsRegular() != regular || !contract->IsOfHaulType(HaulType::ShortHaul)) continue;
        PlayerContractManager::Instance().AddSignedContract(*contract);
        return;
    }
    throw Failure("no such offer");
}

void ExpectFlights(Player&, Arguments& arguments) {
    int planned = 0;
    for (const Ptr<EngineRamp>& ramp : SimulationEngineData::Instance().EngineRamps)
        planned += ramp->Planning.Flights().Count();
    if (planned != arguments.Integer()) throw Failure(fmt::format("{} are planned", planned));
}

const Command signContract("sign-contract", "regular|charter", "Signs the first such short-haul offer", SignContract);
const Command expectFlights("expect-flights", "N", "The ramps hold that many flights", ExpectFlights);
const Command grantContract("grant-contract", "MINUTES",
                            "Signs an offer and plans it daily, from that many game minutes on", GrantContract);

}  // namespace
}  // namespace paxhaven::play
