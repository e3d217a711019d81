/*
 * Signs contracts and improves partnerships without the game's screens, and counts the flights
 * planned. One way to sign takes an offer as it stands and puts its flights on a ramp; the other
 * builds a new contract from an offer's terms and leaves the planning alone. The commands for
 * airlines share one lookup, which fails for an airline that the current airport doesn't have.
 */
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "engine/reflect/codec.h"
#include "foundation/helpers/time/times.h"
#include "play/command.h"
#include "save/rows/contract_rows.h"
#include "save/tables/contract_tables.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven::play {
namespace {

// Takes the first pair of a ramp without flights and an offer of the haul type that the ramp
// serves, then signs and plans it.
void GrantContract(Player&, Arguments& arguments) {
    // Game time is in seconds, so 90 minutes add 5400.
    const std::int64_t firstLanding = GameDate::Now() + arguments.Integer() * 60;
    const bool allServices = arguments.Accept("all-services");
    for (const Ptr<EngineRamp>& ramp : SimulationEngineData::Instance().EngineRamps) {
        // An empty ramp has nothing that the new flights could clash with.
        if (!ramp->Planning.Flights().IsEmpty()) continue;
        for (const Ptr<ContractInfo>& contract : ContractManager::Instance()->GetAvailableContracts()) {
            if (!contract->IsOfHaulType(ramp->GetHaulType())) continue;
            if (allServices) {
                // Writes into the offer itself, before it is signed, so that the contract and its
                // flights ask for these services.
                FromJson(
                    R"({"_necessaryServicesIds": ["fuel", "catering", "inspection", "luggage", "cabin_cleaning"]})",
                    *contract);
                // The offer is saved anew, so that the contract asks for them also after a restart.
                Saved<ContractTables>().RemoveAvailableContracts({contract->Id()});
                Saved<ContractTables>().AddGeneratedContractsToSave({contract->Save()}, RefreshEngineDate::No);
            }
            PlayerContractManager::Instance().AddSignedContract(*contract);
            // One flight a day at the same hour, the first on day 0: of seven flights, the last
            // lands six days after the first.
            for (int day = 0; day < contract->GetTotalFlightCount(); ++day) {
                ramp->Planning.AddNewFlightsToPlanning(
                    {Make<CommercialFlight>(ramp->UID(), contract, firstLanding + day * Times::OneDayInSeconds)});
            }
            return;
        }
    }
    // Reached when all ramps have flights, or when no offer suits one that has none.
    throw Failure("no offer fits a ramp without flights");
}

// Makes a contract of the wanted type, size and part of the day. It adds no flights to a ramp
// itself.
void SignContract(Player&, Arguments& arguments) {
    const auto type = ParseEnum<ContractType>(arguments.Text());
    const auto flights = static_cast<int>(arguments.Integer());
    const auto slot = ParseEnum<SlotTime>(arguments.Text());
    if (!type || !slot) throw Failure("no such type of contract, or part of the day");

    // Each takes its other terms from another offer.
    PlayerContractManager& player = PlayerContractManager::Instance();
    // A list of its own, so that erasing the other hauls below leaves the manager's offers as they
    // are.
    auto offers = ContractManager::Instance()->GetAvailableContracts();
    std::erase_if(offers, [](const Ptr<ContractInfo>& offer) { return !offer->IsOfHaulType(HaulType::ShortHaul); });
    if (offers.empty()) throw Failure("there is no short-haul offer");
    const int count = player.SignedContracts().Count();
    // The number of contracts signed so far picks the offer, going round: with three offers, the
    // counts 0, 1, 2, 3 take the first, second, third and first again. The check for an empty list
    // above also keeps this from dividing by zero.
    ContractInfoRow terms = offers[count % offers.size()]->Save();
    terms.ContractId = fmt::format("signed_{}", count);
    terms.ContractType = *type;
    terms.SlotTime = *slot;
    // The one number means flights for a charter and weeks for a regular contract: `Charter 8`
    // gives 8 flights and 1 week, `Regular 8` a flight count of 1 over 8 weeks.
    terms.FlightCount = type == ContractType::Regular ? 1 : flights;
    terms.RegularContractDurationInWeeks = type == ContractType::Regular ? flights : 1;
    // The changed row is loaded as a contract and passed through the generator before it is
    // signed.
    player.AddSignedContract(
        *ContractGeneration::Instance()->GenerateContract(*ContractInfo::LoadFromSerializer(terms)));
}

// Never returns null, so the commands below use the airline without a check.
Ptr<PlayerAirline> PartnerNamed(std::string_view airlineId) {
    Ptr<PlayerAirline> airline = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(airlineId);
    if (!airline) throw Failure(fmt::format("no airline {} at this airport", airlineId));
    return airline;
}

void GrantAirline(Player&, Arguments& arguments) {
    const Ptr<PlayerAirline> airline = PartnerNamed(arguments.Text());
    // An airline that is unlocked already is left alone, and the command still succeeds.
    if (!airline->IsUnlocked().Value()) PlayerAirlineManager::Instance()->Unlock(airline);
}

void GrantRelationship(Player&, Arguments& arguments) {
    const Ptr<PlayerAirline> airline = PartnerNamed(arguments.Text());
    PlayerAirlineManager::AddRelationship(airline, static_cast<int>(arguments.Integer()), "granted");
}

void GrantPassRanks(Player&, Arguments& arguments) {
    const Ptr<PlayerAirline> airline = PartnerNamed(arguments.Text());
    PlayerAirlineManager::Instance()->GiveAirlinePassRanks(*airline->GetAirline(),
                                                           static_cast<int>(arguments.Integer()));
}

// Adds up the flights of all ramps, so it doesn't tell which ramp holds them.
void ExpectFlights(Player&, Arguments& arguments) {
    int planned = 0;
    for (const Ptr<EngineRamp>& ramp : SimulationEngineData::Instance().EngineRamps)
        planned += ramp->Planning.Flights().Count();
    if (planned != arguments.Integer()) throw Failure(fmt::format("{} are planned", planned));
}

const Command signContract("sign-contract", "Regular|Charter FLIGHTS SLOT", "Signs such a short-haul contract",
                           SignContract);
const Command expectFlights("expect-flights", "N", "The ramps hold that many flights", ExpectFlights);
const Command grantAirline("grant-airline", "AIRLINE", "Makes that airline a partner, free and unchecked",
                           GrantAirline);
const Command grantRelationship("grant-relationship", "AIRLINE N", "Raises the relationship with a partner by N",
                                GrantRelationship);
const Command grantPassRanks("grant-pass-ranks", "AIRLINE N",
                             "Climbs a partner's pass by N ranks, within its open segments", GrantPassRanks);
const Command grantContract("grant-contract", "MINUTES [all-services]",
                            "Signs an offer and plans it daily, from that many game minutes on", GrantContract);

}  // namespace
}  // namespace paxhaven::play
