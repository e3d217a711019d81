/*
 * Builds contracts in two ways: from scratch for an airline, by random draws weighted by its
 * settings and the player's standing with it, or from a template whose gaps are filled in.
 * Generate creates the contract and passes it through private steps that each write their part
 * into it, so later steps can read what earlier ones chose. Nothing is kept here between calls.
 * The code numbers come from ContractGeneration, and a result may be null or incomplete, which the
 * caller has to check.
 */
#include "airlines/generation/contract_generator.h"

#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "app/config/airlines/airline.h"
#include "app/content/service_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/guid.h"
#include "engine/core/random.h"
#include "foundation/constants/service_ids.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

namespace {

/// Takes one draw. Gives the enumeration's first value when the weights sum to less than the draw.
template <class Entry, class Value>
Value DrawWeighted(const std::vector<Entry>& entries, Value (Entry::*value)() const) {
    // The draw is compared with a running sum, and the weights are not normalised first. Weights
    // of 0.2, 0.5 and 0.3 with a draw of 0.6 give sums of 0.2 and 0.7, so the second entry is
    // taken.
    const float draw = Random::Value();
    float sum = 0;
    for (const Entry& entry : entries) {
        sum += entry.Probability();
        if (draw <= sum) return (entry.*value)();
    }
    return {};
}

// An empty list gives a default item, such as a null reference or an empty string, so callers that
// need a real one must test for it. The upper bound of Random::Range is exclusive, which keeps the
// index inside the list.
template <class Item>
Item DrawOne(const std::vector<Item>& items) {
    return items.empty() ? Item{} : items[Random::Range(0, static_cast<int>(items.size()))];
}

/// Takes one draw for each item that is kept.
template <class Item, class Keep>
std::vector<Item> Shuffled(const std::vector<Item>& items, Keep keep) {
    // Iterating the map goes by ascending draw, which is what makes the order random: A at 0.7, B
    // at 0.2 and C at 0.5 come out as B, C, A. It has to be a multimap, since a plain map would
    // drop an item whose draw equals an earlier one.
    std::multimap<float, Item> byDraw;
    for (const Item& item : items) {
        if (keep(item)) byDraw.emplace(Random::Value(), item);
    }
    std::vector<Item> shuffled;
    for (const auto& [draw, item] : byDraw) shuffled.push_back(item);
    return shuffled;
}

bool FitsAirport(const AircraftModel& model) {
    return HaulTypeExtensions::IsAvailable(model.GetHaulType());
}

// Joins the airline's short id and a number, as in "ABC-1234". The number is only read, not taken
// off the list, so later calls can draw it again until it is removed there.
std::string GenerateContractGameId(const Airline& airline) {
    return airline.ShortId() + "-" + DrawOne(ContractGeneration::Instance()->AvailableContractIds());
}

}  // namespace

Ptr<ContractInfo> ContractGenerator::Generate(const ContractGenerationConfig& config, const Ref<Airline>& airline,
                                              AirlineStanding standing, const Ref<AircraftModel>& model) {
    const auto contract = Make<ContractInfo>();
    contract->_id = NewGuid();
    contract->_airline = airline;
    contract->_slotTime = DrawWeighted(airline->SlotTimeProbabilities(), &AirlineSlotTimeProbability::GetSlotTime);
    // Taken from the argument and not from the final model, so a model drawn on the next lines
    // does not count as new.
    contract->_isNewModel = static_cast<bool>(model);
    contract->_showToolTip.SetValue(contract->_isNewModel);
    contract->_aircraftModel = model ? model : GetContractAircraftModel(*airline);
    // The steps below need a model, and GeneratePayments dereferences it without a test.
    if (!contract->_aircraftModel) return nullptr;

    contract->_contractType =
        DrawWeighted(airline->ContractTypeProbabilities(), &AirlineContractTypeProbability::GetContractType);
    // The order matters. The length and the payments depend on the contract type drawn above, the
    // prerequisites look at the services already chosen, and the payment at signing uses the total
    // flight count that the length determines.
    GenerateLength(*contract, standing.Relationship);
    GenerateServices(config, *contract, standing.Relationship);
    GeneratePrerequisites(config, *contract, standing);
    GenerateObjectives(*contract, standing);
    GeneratePayments(config, *contract, standing.Relationship);
    contract->_difficulty = 1;
    contract->GameId = GenerateContractGameId(*airline);
    return contract;
}

// Keeps the template's airline and model where it has them and draws the missing ones, but always
// replaces the code. Services, prerequisites and payments stay as the template has them, because
// the steps of Generate are not run. The result can still lack an airline or a model.
Ptr<ContractInfo> ContractGenerator::GenerateFromConfig(const ContractInfo& config) {
    const auto contract = Make<ContractInfo>(config);
    if (!contract->_airline) contract->_airline = GetRandomUnlockedAirline();
    // With no airline to offer it there is nothing to draw: the caller turns it down.
    if (!contract->_airline) return contract;
    const Airline& airline = *contract->_airline;
    contract->GameId = GenerateContractGameId(airline);
    if (!contract->_aircraftModel) contract->_aircraftModel = GetContractAircraftModel(airline);
    (contract->ContractIsRegular() ? contract->_flightCount : contract->_duration) = 1;
    for (ContractGoal& goal : contract->_objectives) {
        const auto& known = airline.ContractObjectiveParameters();
        const auto parameters =
            std::ranges::find(known, goal.ObjectiveId, &AirlineContractObjectiveParameters::ObjectiveId);
        // Goals are recalculated for the present relationship with the airline. An objective the
        // airline has no parameters for keeps the template's goal.
        if (parameters != known.end()) goal.Goal = parameters->GetVariable(AirlineStanding::Of(airline).Relationship);
    }
    return contract;
}

// Draws among the airline's models that fit the airport and are unlocked. Only when none is left
// does it turn to the default models, which must fit the airport but are not tested for being
// unlocked. Null means that no model could be chosen.
Ref<AircraftModel> ContractGenerator::GetContractAircraftModel(const Airline& airline) {
    const float draw = Random::Value();
    std::vector<CommercialAircraftModelProbability> candidates = airline.AircraftModelProbabilities();
    std::erase_if(candidates, [&](const auto& entry) {
        return !FitsAirport(*entry.GetAircraftModel()) ||
               !AircraftModelExtensions::IsUnlocked(*entry.GetAircraftModel(), airline);
    });
    // Dividing by the total makes up for the models filtered out. If 0.2 and 0.6 remain, the total
    // is 0.8 and the shares are 0.25 and 0.75, so a draw of 0.5 takes the second.
    float total = 0, sum = 0;
    for (const auto& entry : candidates) total += entry.Probability();
    for (const auto& entry : candidates) {
        sum += entry.Probability() / total;
        if (sum >= draw) return entry.GetAircraftModel();
    }
    // Shares that fall short of the draw by rounding leave the contract without a model: it is not drawn.
    if (!candidates.empty()) return nullptr;

    std::vector<Ref<AircraftModel>> defaults = airline.DefaultAircraftModels();
    std::erase_if(defaults, [](const Ref<AircraftModel>& model) { return !FitsAirport(*model); });
    if (defaults.empty())
        Logs::Contracts.Error().Write("No eligible aircraft model found for airline ({}).", airline.Id());
    return DrawOne(defaults);
}

// Null when no airline is active, which GenerateFromConfig checks for.
Ref<Airline> ContractGenerator::GetRandomUnlockedAirline() {
    return DrawOne(AirlineStanding::ActiveAirlines());
}

// Note that the maximum comes before the minimum. With a minimum of 10, a maximum of 30 and a
// relationship halfway, the length is 20 plus delta: a delta of 4 gives 24, while -15 gives 5,
// which is raised to 10. Limiting before rounding is enough because both bounds are whole numbers.
int ContractGenerator::GetContractDuration(int maximum, int minimum, int relationship, int delta) {
    const auto low = static_cast<float>(minimum), high = static_cast<float>(maximum);
    const float length = Lerp(low, high, ContractInfo::GetRelationshipLerp(relationship)) + static_cast<float>(delta);
    return RoundToInt(std::max(std::min(length, high), low));
}

// A chance from 0 to 1 at most. An airline that does not offer the service, or a relationship or
// player level that does not allow it yet, is an ordinary 0. A service or haul type absent from
// the config is also 0, but is logged as a gap in the content.
double ContractGenerator::GetServiceChance(const Airline& airline, HaulType haul, int relationship,
                                           const std::string& serviceId, const ContractGenerationConfig& config) {
    const auto& unlocks = airline.AirlineServiceUnlockValues();
    const auto unlock =
        std::ranges::find_if(unlocks, [&](const auto& each) { return each.GetService()->Id() == serviceId; });
    if (unlock == unlocks.end()) return 0;
    if (!ContractInfo::CanHaveService(*unlock, relationship, PlayerLevelManager::Instance()->CurrentLevel())) return 0;

    const auto& services = config.ServiceProbabilities();
    const auto service =
        std::ranges::find_if(services, [&](const auto& each) { return each.Service->Id() == serviceId; });
    if (service == services.end()) {
        Logs::Contracts.Error().Write("Contract service probability not found for service ({}).", serviceId);
        return 0;
    }
    const auto chance =
        std::ranges::find(service->Probabilities, haul, &ContractServiceProbabilitiesHaulType::HaulType);
    if (chance == service->Probabilities.end()) {
        Logs::Contracts.Error().Write("Contract service probability not found for service {} with haul type {}",
                                      serviceId, ToString(haul));
        return 0;
    }
    // With a base of 0.3, an increase of 0.02 and a minimum relationship of 20, a relationship of
    // 35 has 15 points and a chance of 0.6. At 60 the sum would be 1.1 and is capped at 1.
    const int points = std::max(0, relationship - unlock->MinRelationship());
    return std::min(chance->BaseServiceChance + chance->ServiceChanceIncreasePerRelationship * points, 1.0);
}

void ContractGenerator::GenerateLength(ContractInfo& contract, int relationship) {
    const Airline& airline = *contract._airline;
    // The offset can go either way. The upper bound of Range is exclusive, so a delta of 5 shifts
    // the length by at most 4.
    const int sign = Random::Value() < 0.5F ? -1 : 1;
    // Only one of the two is then overwritten: a regular contract varies its duration, any other
    // its flight count, and the other factor stays 1.
    contract._flightCount = contract._duration = 1;
    if (contract.ContractIsRegular()) {
        contract._duration =
            GetContractDuration(airline.MaxFlightsPerContractRegular(), airline.MinFlightsPerContractRegular(),
                                relationship, sign * Random::Range(0, airline.FlightCountDeltaRegular()));
    } else {
        contract._flightCount =
            GetContractDuration(airline.MaxFlightsPerContractCharter(), airline.MinFlightsPerContractCharter(),
                                relationship, sign * Random::Range(0, airline.FlightCountDeltaCharter()));
    }
}

void ContractGenerator::GenerateServices(const ContractGenerationConfig& config, ContractInfo& contract,
                                         int relationship) {
    for (const AirlineServiceUnlockValue& unlock : contract._airline->AirlineServiceUnlockValues()) {
        if (!ServiceExtensions::IsAvailable(unlock.GetService())) continue;
        const std::string& id = unlock.GetService()->Id();
        const double chance = GetServiceChance(*contract._airline, contract.GetHaulType(), relationship, id, config);
        // The first test keeps a service with no chance out even when the draw is exactly 0, and
        // spends no draw on it.
        if (chance > 0 && chance >= Random::Value()) contract._necessaryServicesIds.push_back(id);
    }
}

void ContractGenerator::GeneratePrerequisites(const ContractGenerationConfig& config, ContractInfo& contract,
                                              AirlineStanding standing) {
    const Airline& airline = *contract._airline;
    std::vector<RequiredPrerequisite>& prerequisites = contract._contractPrerequisites;
    // The + 1 makes the maximum itself a possible count.
    const int count = Random::Range(airline.MinContractPrerequisites(), airline.MaxContractPrerequisites() + 1);
    // A prerequisite whose value is 0 or less at this relationship would ask for nothing, so it is
    // left out before the shuffle.
    const auto applies = [&](const AirlineContractPrerequisiteParameters& each) {
        return each.GetVariable(standing.Relationship) > 0 && each.MinimumAirlineRank() <= standing.PassRank &&
               each.MinimumAirlineRelationship() <= standing.Relationship;
    };
    for (const auto& each : Shuffled(airline.ContractPrerequisiteParameters(), applies)) {
        if (std::ssize(prerequisites) < count)
            prerequisites.push_back({each.GetContractPrerequisite(), each.GetVariable(standing.Relationship)});
    }

    // From here on the prerequisites are fixed by the haul and come on top of the drawn count.
    // With a count of 2, a medium-haul contract with luggage service, from an airline that also
    // flies short haul, can end up with 5.
    if (!contract.IsOfHaulType(HaulType::MediumHaul) && !contract.IsOfHaulType(HaulType::LongHaul)) return;
    if (contract.HasService(ServiceIds::LuggageServiceId))
        prerequisites.push_back({config.OwnBeltLoadersPrerequisite(), 1});
    if (airline.HasShortHaul() && (airline.HasMediumHaul() || airline.HasLongHaul())) {
        prerequisites.push_back({config.OwnStairTrucksContractPrerequisite(), 1});
        prerequisites.push_back({config.OwnPassportCheckpointContractPrerequisite(), 1});
    }
}

void ContractGenerator::GenerateObjectives(ContractInfo& contract, AirlineStanding standing) {
    const Airline& airline = *contract._airline;
    auto candidates = Shuffled(airline.ContractObjectiveParameters(),
                               [&](const auto& each) { return each.RequiredRank() <= standing.PassRank; });
    // Sorting in descending order puts the objectives marked as always selected first, and a
    // stable sort keeps the shuffled order within each group. If B and D are marked, A, B, C, D
    // becomes B, D, A, C, and a count of 3 takes B, D and A. The count limits marked objectives
    // too.
    std::ranges::stable_sort(candidates, std::greater(), &AirlineContractObjectiveParameters::IsAlwaysSelected);
    const int count = Random::Range(airline.MinContractObjectives(), airline.MaxContractObjectives() + 1);
    for (const auto& each : candidates) {
        if (std::ssize(contract._objectives) < count)
            contract._objectives.push_back({each.ObjectiveId(), each.GetVariable(standing.Relationship)});
    }
}

void ContractGenerator::GeneratePayments(const ContractGenerationConfig& config, ContractInfo& contract,
                                         int relationship) {
    const AircraftModel& model = *contract._aircraftModel;
    const double byAirline = contract._airline->RewardPerTakeoffAndPaxFactor();
    const double byType = config.GetContractTypeFactorOnTakeoffAndPax(contract.ContractIsRegular());
    const double bySlot = config.GetSlotTimeFactorOnTakeoffAndPax(contract._slotTime);
    // Both payments have to be set before the one at signing, which is worked out from them and
    // the total number of flights.
    contract._paymentPerPax = ContractInfo::GetPAXReward(model, relationship, byAirline, byType, bySlot);
    contract._paymentPerTakeOff = ContractInfo::GetFlightReward(model, relationship, byAirline, byType, bySlot);
    contract._paymentAtContractSigning = ContractInfo::GetPaymentAtContractSigning(
        contract.GetTotalFlightCount(), model, contract._paymentPerTakeOff, contract._paymentPerPax,
        contract._airline->RewardOnSignFactor(),
        config.GetContractTypeFactorOnSigningReward(contract.ContractIsRegular()));
}

}  // namespace paxhaven
