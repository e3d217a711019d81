/*
 * Copies what the boarding passengers of a flight went through into plain values, then condenses
 * them into the thoughts, spendings and needs of the flight's performance row. AddPassengers must
 * run first, since the three Aggregate methods read only what it stored. Each of them appends to
 * the row, so calling one twice on the same row would double its entries.
 */
#include "airlines/scoring/flight_report.h"

#include "airlines/contracts/flight_performance_row.h"
#include "airlines/flights/commercial_flight.h"
#include "foundation/constants/service_ids.h"
#include "foundation/logging/logs.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "simulation/passengers/pax_satisfaction.h"

namespace paxhaven {

namespace {

// Value divides by the count, so it needs at least one Add. The maps below keep to this by
// creating a Mean only in the expression that adds to it.
struct Mean {
    void Add(float value) {
        sum += value;
        ++count;
    }
    float Value() const { return static_cast<float>(sum / count); }

    double sum = 0;
    int count = 0;
};

/// The first band that reaches the value, or the last of several with one limit; 0 when none does.
int BandOf(float value, const std::vector<float>& limits) {
    const auto first = std::ranges::find_if(limits, [&](float limit) { return limit >= value; });
    if (first == limits.end()) return 0;
    // Searching from the back finds the last of equal limits, and the distance to rend is its
    // index plus one. For limits 20, 40, 40, 60 and a value of 35, the distance is 3 and the band
    // 2; a value of 70 has already returned 0.
    return static_cast<int>(limits.rend() - std::find(limits.rbegin(), limits.rend(), *first)) - 1;
}

PassengerReport ReportOf(const EnginePassenger& passenger) {
    const PAXSatisfaction& satisfaction = *passenger.Satisfaction();
    PassengerReport report{
        .PassedCheckIn = passenger.PassedCheckInDesk(),
        .PassedSecurity = passenger.PassedSecurityGate(),
        .PassedBoardingDesk = passenger.BoardingDesk.IsDone(),
        .CountAsBoarded = passenger.CountAsBoarded,
        .DensitySatisfaction = satisfaction.GetDensitySatisfaction(),
        .SpeedSatisfaction = satisfaction.GetSpeedSatisfaction(),
        .PathfindingSatisfaction = satisfaction.GetPathfindingSatisfaction(),
        .TotalSatisfaction = satisfaction.GetTotalSatisfaction(true),
    };
    for (const auto& [id, expectation] : satisfaction.Expectations())
        report.SatisfactionByService[id] = satisfaction.GetSatisfactionForEvent(*expectation.PaxService);
    for (const auto& [tag, dollars] : passenger.SpendingsByServiceTag()) report.SpendingsByServiceTag[tag] = dollars;
    for (const PAXSatisfactionRoll& roll : satisfaction.ServiceRolls())
        report.ServiceRolls.push_back({roll.TargetPaxService, roll.Score});
    for (const PAXSatisfactionEvent& event : satisfaction.EventsHistory()) {
        const std::optional<PaxThoughtTarget> target = event.GetThoughtTarget();
        // An emotion without a target or an area has no place in the counts by target and area, so
        // it is dropped here.
        if (event.GetThoughtState() == PaxThoughtState::EmotionResult && target && event.Area)
            report.Emotions.push_back({*target, *event.Area, event.Value});
    }
    return report;
}

}  // namespace

void FlightReport::AddPassengers(const CommercialFlight& flight) {
    for (const Ptr<EnginePassenger>& passenger : flight.BoardingPassengers())
        Passengers.push_back(ReportOf(*passenger));
    OverallHygiene = GamePaxSatisfaction::Instance()->GetOverallHygiene();
    const PaxSatisfactionStateThoughtConfig* emotions =
        GamePaxSatisfaction::Config().GetElement(PaxThoughtState::EmotionResult);
    // Only the bands stay empty then: spendings and needs can still be aggregated, as they don't
    // use them.
    if (!emotions) {
        return Logs::PAX.Error().Write(
            "The passengers' satisfaction settings have no EmotionResult state: flight {} records no thoughts",
            flight.FlightId());
    }
    // The position of a limit in this list is the band number that the thoughts are saved under,
    // so its order matters.
    for (const WeightedIconPerValue& icon : emotions->IconPerValues()) SatisfactionBands.push_back(icon.MaxValue);
}

void FlightReport::AggregatePaxThoughts(FlightPerformanceRow& flightSave) const {
    // Without the bands every thought would count as the worst.
    if (SatisfactionBands.empty()) return;
    // Number of thoughts by target, area and band.
    OrderedMap<PaxThoughtTarget, OrderedMap<Area, OrderedMap<int, int>>> counts;
    for (const PassengerReport& passenger : Passengers) {
        // Thoughts come from boarded passengers only, unlike spendings and needs, which take in
        // everyone in the report.
        if (!passenger.CountAsBoarded) continue;
        for (const auto& [target, area, value] : passenger.Emotions)
            ++counts[target][area][BandOf(value, SatisfactionBands)];
        // The rolls of one passenger are averaged per service first, so each passenger counts once
        // per service: scores of 40 and 80 become a single thought at 60. Rolls carry no area, so
        // they are filed under the gate.
        OrderedMap<Ref<PaxServiceConfig>, Mean> scores;
        for (const auto& [service, score] : passenger.ServiceRolls) scores[service].Add(score);
        for (const auto& [service, score] : scores)
            ++counts[service->ThoughtTargetType()][Area::Gate][BandOf(score.Value(), SatisfactionBands)];
    }
    for (const auto& [target, areas] : counts) {
        for (const auto& [area, bands] : areas) {
            // Bands that nobody fell into get no row.
            for (const auto& [band, count] : bands)
                flightSave.PaxThoughts.push_back({flightSave.FlightId, ToString(target), ToString(area), band, count});
        }
    }
}

void FlightReport::AggregatePaxSpendings(FlightPerformanceRow& flightSave) const {
    OrderedMap<std::string, std::int64_t> sums;
    for (const PassengerReport& passenger : Passengers) {
        for (const auto& [tag, amount] : passenger.SpendingsByServiceTag) sums[tag] += amount;
    }
    for (const auto& [tag, sum] : sums) flightSave.PaxSpendings.push_back({flightSave.FlightId, tag, sum});
}

void FlightReport::AggregatePaxNeeds(FlightPerformanceRow& flightSave, bool expectsHygiene) const {
    OrderedMap<std::string, Mean> scores;
    for (const PassengerReport& passenger : Passengers) {
        // Averages over rolls, not passengers: one with 40 and 80 and another with 90 give 70, so
        // whoever rolled more often weighs more.
        for (const auto& [service, score] : passenger.ServiceRolls) scores[service->Id()].Add(score);
        // Hygiene is one value for the whole flight, added once per passenger; a flight without
        // passengers therefore gets no hygiene row.
        if (expectsHygiene) scores[ServiceIds::HygienePaxServiceId].Add(OverallHygiene);
    }
    for (const auto& [id, score] : scores) flightSave.PaxNeeds.push_back({flightSave.FlightId, id, score.Value()});
}

}  // namespace paxhaven
