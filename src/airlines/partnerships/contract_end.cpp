/*
 * Settles a contract when it ends and pays out its reward later, as two separate steps. At the
 * end, four terms are judged against the relationship as it stood before, and their sum is stored
 * in the contract row, added to the airline's relationship and used to count the contract as a
 * success or a failure. The airline is then saved, or just noted in the pending result while a
 * simulation is being caught up. CollectReward is the second step: it turns the contract's flight
 * earnings into experience for both the player's level and the airline's pass, and adds a bonus
 * for a perfect contract.
 */
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation_config.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airlines/scoring/score_computers.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "economy/rewards/contract_bonus_reward_settings.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/locale/format.h"
#include "foundation/events/messenger_events.h"
#include "foundation/logging/color_log.h"
#include "liveops/events/live_event_manager.h"
#include "save/tables/airline_tables.h"
#include "save/tables/contract_tables.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

// How an airline judges a contract that ends, and what the player then collects.

namespace {

/// One of the four things on which a contract is judged.
struct Term {
    // Signed points for the relationship; UpdateRelationshipByContract sums the four.
    int change;
    std::string reason;
};

// Looks up the history text for the name and puts the formatted value where the placeholder
// stands, such as "#WEAR" in the text for "Wear".
std::string Reason(std::string_view name, std::string placeholder, std::string value) {
    return LocalizedString::FromKey(fmt::format("Logs/AirlineRelationshipHistory/{}", name))
        .Replace(std::move(placeholder), std::move(value));
}

// Grades comfort, completion, services and timeliness, and turns each grade into a change. All
// four start from the same relationship, so their order affects the log but not the total.
std::array<Term, 4> Judge(const PlayerContractRow& contract, int relationship, bool isBreak) {
    // A broken contract gets the worst value for wear, completion and services, whatever its
    // flights achieved. The delay below stays the real average, and the break reaches the
    // timeliness ranking as a flag instead.
    const float wear = isBreak ? 1 : contract.GetAverageWear();
    const float completion = isBreak ? 0 : contract.GetMandatoryCompletion();
    const float services = isBreak ? 0 : contract.GetAverageServices();
    const float tardiness = contract.GetAverageDelay();

    const AirlineRelationshipInfo& info = PlayerAirlineManager::RelationshipInfo();
    const Airline& airline = *contract.GetAirline();
    const auto k = static_cast<float>(AirlineExtensions::CalculateSatisfactionFactor(airline, relationship));
    // The scale depends on the airline and, through k, on the current relationship, so the same
    // share can earn a different grade later on.
    const AirlineRelationshipInfo::Scale scale = AirlineRelationshipInfo::GenerateRankings(k, airline);
    const auto grade = [&](float share) {
        // Shares are graded as whole percentages: 0.876 is looked up as 88.
        return AirlineRelationshipInfo::GetRankingByValue(static_cast<float>(RoundToInt(share * 100)), scale);
    };
    // Comfort is all or nothing: the share is rounded before it becomes a percentage, so an average wear under a
    // half counts as 100 and a half or more as 0.
    const auto comfort = static_cast<float>(RoundToInt(1 - wear) * 100);
    // A single cancelled flight sets the same flag as a break.
    const Ranking timeliness = info.GetRankingByTardiness(tardiness, isBreak || contract.CancelledFlightsCount > 0, k);

    const auto current = static_cast<float>(relationship);
    return {{
        {info.GetComfortChange(current, AirlineRelationshipInfo::GetRankingByValue(comfort, scale)),
         Reason("Wear", "#WEAR", ToText(wear, "P"))},
        {info.GetMandatoryCompletionChange(current, grade(completion)),
         Reason("ContractCompletion", "#COMPLETION", ToText(completion, "P"))},
        {info.GetServicesChange(current, grade(services)), Reason("Services", "#SERVICES", ToText(services, "P"))},
        {info.GetTimelinessChange(current, timeliness), Reason("Timeliness", "#TIMELINESS", ToText(tardiness, "n0"))},
    }};
}

void LogRelationshipUpdate(int change, std::string_view reason) {
    // A term that changes nothing leaves no line. The sign is always written, so a gain of 3 reads
    // +3.
    if (change != 0)
        LogUtils::LogColor(fmt::format("{} → <b>{:+}</b>", reason, change), change > 0 ? "89DE21" : "CC2222");
}

// Call it after the relationship has changed, since it saves the airline as it stands.
void SaveRelationship(const PlayerAirline& airline) {
    // With a result pending, the airline's id is noted and nothing is written here; the global
    // relationship is not refreshed either.
    if (SimulationResult* result = LightSimulation::PendingResult()) {
        result->PlayerAirlinesToUpdate.insert(airline.AirlineId());
        return;
    }
    Saved<AirlineTables>().UpdateAirlineAfterContractCompletion(airline.Save());
    PlayerAirlineManager::UpdateGlobalRelationship();
}

// Adds event currency worth a multiple of the bonus's first currency: an amount of 50 with a
// multiplier of 3 adds 150. It needs a main event in progress that includes this airline at the
// current airport.
void AddEventTokens(ContractBonusRewardCollection& bonus, const Airline& airline, int multiplier) {
    const LiveEventManager& events = *LiveEventManager::Instance();
    if (!events.MainEventInProgress() || !events.MainEvent().Value()->ContainsAirlineForCurrentAirport(airline.Id()))
        return;
    const auto isToken = [](const auto& reward) { return reward->GetCurrencyInfo()->Type() == CurrencyType::Event; };
    // An empty bonus has no first amount to multiply, and one that already holds event currency
    // gets no more.
    if (bonus.Currencies().empty() || std::ranges::any_of(bonus.Currencies(), isToken)) return;
    bonus.AddCurrency(Make<CurrencyReward>(bonus.Currencies().front()->Amount() * multiplier,
                                           CurrencyManager::GetInfo(CurrencyType::Event)));
}

void CollectPerfectBonus(const PlayerContractRow& contract) {
    const ContractBonusRewardSettings& settings = *ContractManager::Settings().BonusRewards();
    std::optional<ContractBonusRewardCollection> bonus = settings.GetRewards(contract);
    if (!bonus) return;
    // The tokens have to be in the bonus before it is collected, so that they are granted and
    // shown with the rest.
    AddEventTokens(*bonus, *contract.GetAirline(), settings.EventTokenMultiplier());
    bonus->Collect();

    // These operations are built for the message below; the granting was done by Collect.
    std::vector<FinancialOperation> operations;
    for (const Ptr<CurrencyReward>& reward : bonus->Currencies())
        operations.push_back(*reward->ToFinancialOperation(FinancialOperationId::PerfectContractReward, false));
    MicroMessageUI::Instance()->DisplayMessage(LocalizedString::FromKey("UI/MicroMessage/PerfectReward"),
                                               "SP_Icon_RewardContract", operations);
}

}  // namespace

void PlayerAirlineManager::AddRelationship(const Ptr<PlayerAirline>& airline, int amount, std::string_view message) {
    // A missing or locked airline is passed over without a log line or a save.
    if (!airline || !airline->IsUnlocked().Value()) return;
    airline->AddRelationship(amount);
    LogRelationshipUpdate(amount, message);
    SaveRelationship(*airline);
}

void PlayerAirlineManager::UpdateRelationshipIfNeeded(const CommercialFlight& flight) const {
    // The flight may have just broken its contract, or another caller may have ended it.
    if (PlayerContractManager::Instance().GetContractSaveById(flight.GetContractId())->Completed) return;
    if (!flight.IsLastFlightInContract()) return;
    const std::int64_t endDate =
        flight.RealTakeOffEndTime != 0 ? flight.RealTakeOffEndTime : flight.TheoreticalLandingStartTime;
    UpdateRelationshipByContract(*flight.GetContractInfo(), endDate, false, 0);
    // This counts a contract that ran to its last flight, even if the judgement lowered the
    // relationship.
    if (SimulationResult* result = LightSimulation::PendingResult()) ++result->ContractsSucceeded;
}

// Expects the contract to have a saved row and its airline to have player data in the current
// airport, as both are used unchecked. The order matters: judge, store the end, change the
// relationship, set the status, then complete and save.
void PlayerAirlineManager::UpdateRelationshipByContract(const ContractInfo& contract, std::int64_t endDate,
                                                        bool isBreak, int cancelledFlightsCount) const {
    const PlayerContractManager& contracts = PlayerContractManager::Instance();
    const Ptr<PlayerAirline> airline = GetAirlinePlayerDataInCurrentAirport(*contract.GetAirline());
    const Ptr<PlayerContractRow> row = contracts.GetContractSaveById(contract.Id());
    const std::vector<FlightPerformanceRow> flights = PlayerContractManager::GetContractFlightSaves(contract.Id());

    // Read before anything changes, because both the judgement and the stored result start from
    // this value.
    const int current = airline->Relationship().Value();
    int total = 0;
    for (const Term& term : Judge(*row, current, isBreak)) {
        LogRelationshipUpdate(term.change, term.reason);
        // Changes of +3, -2, 0 and +1 make a total of 2.
        total += term.change;
    }
    // The row keeps the clamped relationship next to the unclamped total, so the two need not
    // differ by exactly what was earned.
    row->SaveContractEnd(isBreak, endDate, ClampRelationship(current + total), total, cancelledFlightsCount);
    airline->AddRelationship(total);
    // The status has to be set before CompleteContract, which hands the row to analytics and to
    // the listeners of ContractCompleted.
    row->CompletionStatus = MasterContractScoreComputer::Instance()->GetStatus(*row, flights);
    airline->CompleteContract(row, total, isBreak, flights);

    UIManager::Instance()->OpenGenericFeedbackPopup(
        LocalizedString::FromKey("FloatingText/AirlineRelationship")
            .Replace("#AIRLINE", contract.GetAirline()->BaseName())
            .Replace("#RELATIONSHIP", ToText(airline->Relationship().Value())));
    SaveRelationship(*airline);
    VelkorAnalytics::LogEvent("airlines_satisfaction", true, false,
                              {{"satisfaction_score", _globalSatisfaction.Value()},
                               {"airline_contract_signed", contracts.SignedContracts().Count()},
                               {"airline_contract_completed", contracts.CompletedContracts().Count()}});
}

// Counts the outcome, moves the global satisfaction, files the contract and then announces it. The
// relationship already includes the change by now, but the airline is saved only after this
// returns.
void PlayerAirline::CompleteContract(const Ptr<PlayerContractRow>& contract, int relationshipChange, bool isBroken,
                                     const std::vector<FlightPerformanceRow>& flights) {
    // A total of 0 counts as a failure: the relationship has to rise by at least 1 for a success.
    if (relationshipChange < 1) {
        ++_failedContractCount;
        PlayerAirlineManager::Instance()->LoseSatisfaction(_relationship.Value());
    } else {
        ++_successfulContractCount;
        PlayerAirlineManager::Instance()->GainSatisfaction(_relationship.Value());
    }
    PlayerContractManager::Instance().AddCompletedContract(contract, isBroken);
    VelkorAnalytics::LogEvent(AirlineContractCompletionEvent, true, false,
                              contract->GetAnalyticsParametersContractCompleted(flights));
    // Sent last, so listeners find the counters updated and the contract filed.
    Messenger::Broadcast(MessengerEvents::ContractCompleted, *contract);
}

void PlayerAirline::CollectReward(PlayerContractRow& contract) {
    // Worked out once, so the player's level and the pass receive the same amount.
    const std::int64_t experience = CalculateExperienceReward(contract);
    if (experience > 0)
        PlayerLevelManager::Instance()->GrantExperience(experience, LevelingOperation::AirlineContractCompleted);
    if (contract.GetCompletionStatus() == ContractStatus::Perfect) {
        CollectPerfectBonus(contract);
    } else if (contract.GetState() == contracts::ContractState::Breakdown) {
        MicroMessageUI::Instance()->DisplayMessage(LocalizedString::FromKey("UI/MicroMessage/ContractBreakdown"));
    }
    // Set before the row is written, so that the saved contract carries the mark.
    contract.RewardCollected.SetValue(true);
    Saved<ContractTables>().UpdateContractReward(contract);
    if (experience > 0) UpdatePassExperience(experience);
}

// Earnings of 10,000 with a factor of 0.01 give 100 experience, and a multiplier of 0.5 for a poor
// contract would make that 50. Losing flights lower the sum, and CollectReward grants nothing for
// a result of 0 or less.
std::int64_t PlayerAirline::CalculateExperienceReward(const PlayerContractRow& contract) {
    std::int64_t earnings = 0;
    for (const FlightPerformanceRow& flight : PlayerContractManager::GetContractFlightSaves(contract.ContractId))
        earnings += flight.TotalEarnings;

    const AirlineRelationshipInfo& info = PlayerAirlineManager::RelationshipInfo();
    float experience = static_cast<float>(earnings) * info.MoneyToExperienceFactor();
    // The comparison relies on the order of ContractStatus, where Poor and whatever ranks below it
    // take the multiplier. A breakdown takes it whatever its status.
    if (contract.GetState() == contracts::ContractState::Breakdown ||
        contract.GetCompletionStatus() <= ContractStatus::Poor)
        experience *= info.ExperienceMultiplierForPoorOrWorse();
    // Rounding up means that any positive fraction still earns a point: 0.2 gives 1, while -2.5
    // gives -2.
    return CeilToInt(experience);
}

}  // namespace paxhaven
