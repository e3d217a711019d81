/*
 * Scores flight records and turns the points into contract statuses. Services, comfort, timeliness
 * and objectives each have a static function that maps a record to points, and a status function
 * that hands those points to GetFamilyStatus; single measures go through StatusOfShare. The master
 * computer adds the four families up per flight, averages them over the flights and judges the
 * whole contract. It reads the other computers' configs through their Instance(), so those must be
 * available before it scores anything.
 */
#include "airlines/scoring/score_computers.h"

#include "airlines/contracts/airline_standing.h"
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/contract_manager.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/performance_utils.h"
#include "airlines/contracts/player_contract_row.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/scoring/score_computing.h"
#include "app/config/airlines/airline.h"
#include "engine/core/log.h"

namespace paxhaven {

REFLECT(ComfortScoreComputer, _config);
REFLECT(ObjectiveScoreComputer, _config);
REFLECT(ServiceScoreComputer, _config);
REFLECT(TimelinessScoreComputer, _config);
REFLECT(MasterContractScoreComputer, _config);

namespace {

/// A total beyond it can only come from a damaged record.
constexpr int kMostPointsOfAFlight = 100'000;

// Each flight adds at most 100,000 points either way, so an int holds the sum of up to 21,474
// flights.
int SumOfScores(const std::vector<FlightPerformanceRow>& flights) {
    int sum = 0;
    for (const FlightPerformanceRow& flight : flights)
        sum += MasterContractScoreComputer::GetFlightScoreAverage(flight);
    return sum;
}

/// Of a single measure, which has no history to weigh on it.
ContractStatus StatusOfShare(const Airline& airline, float share, int scoreMax, double kSatisfaction) {
    // The one score serves as both barometer and average: a share of 0.8 of 25 points gives 20 for
    // each. Unless the share is negative, the barometer rule stays out of play and the average
    // alone decides.
    const float score = static_cast<float>(scoreMax) * share;
    return ContractScoreComputer::GetStatus(airline, score, score, scoreMax, kSatisfaction);
}

}  // namespace

int ContractScoreComputer::GetMinimumPenaltyScore(const PlayerContractRow& contract) const {
    // With a relationship of 100, an effect of 500 and 40 penalty points, the minimum is (1 - 0.2)
    // * 40 = 32. It reaches 0 when the relationship equals the effect and turns negative beyond
    // it. The effect must not be 0.
    const auto relationship = static_cast<float>(AirlineStanding::Of(*contract.GetAirline()).Relationship);
    return RoundToInt((1 - relationship / static_cast<float>(Config().RelationshipEffect())) *
                      GetPenaltyPoints(contract));
}

float ContractScoreComputer::GetPenaltyPoints(const PlayerContractRow& contract) const {
    return PerformanceUtils::GetCurrentPenaltyFactor(contract) * static_cast<float>(Config().MaxScore());
}

int ContractScoreComputer::GetFlightBarometer(int earnedPoints, int flightCount, int penaltyScore) {
    return earnedPoints - flightCount * penaltyScore;
}

int ContractScoreComputer::CalculateObjectiveCompletion(const FlightPerformanceRow& flight, int maxCompletionScore) {
    // This test has to precede the one for an empty list, which would give a cancelled flight
    // without objectives the full score.
    if (flight.IsCancelled()) return 0;
    if (flight.ObjectiveCompletions.empty()) {
        if (ContractManager::GetContract(flight.ContractId)->HasAtLeastOneObjective())
            Log::Error("Flight " + flight.FlightId + " has no objectives!!");
        return maxCompletionScore;
    }
    double sum = 0;
    for (const auto& objective : flight.ObjectiveCompletions) sum += objective.Completion;
    return RoundToInt(static_cast<float>(sum / static_cast<double>(flight.ObjectiveCompletions.size())) *
                      static_cast<float>(maxCompletionScore));
}

int ContractScoreComputer::CalculateServiceCompletion(const FlightPerformanceRow& flight, int maxCompletionScore) {
    const auto count =
        static_cast<float>(ContractManager::GetContract(flight.ContractId)->NecessaryServicesIds().size());
    // A count of 0 must return before the divisions below. Unlike a flight without objectives, one
    // without necessary services gets no points.
    if (flight.IsCancelled() || count == 0) return 0;
    // The sum of the percentages over the count is their mean: four services at 1, 1, 1 and 0.2
    // give 0.8, or 80 points of 100. All six are added, so one that belongs to no necessary
    // service has to be 0 for the share to stay within 1.
    const float share = flight.InspectionPercentage / count + flight.FuelPercentage / count +
                        flight.CateringPercentage / count + flight.LuggagePercentage() / count +
                        flight.GiftsPercentage / count + flight.CabinCleaningPercentage / count;
    return RoundToInt(share * static_cast<float>(maxCompletionScore));
}

int ContractScoreComputer::CalculateComfort(const FlightPerformanceRow& flight, int maxScore) {
    // A record without wear would otherwise earn the full comfort score for a flight that was
    // cancelled.
    if (flight.IsCancelled()) return 0;
    return ScoreComputing::CalculateComfort(flight.TaxiwayWear, flight.RampWear, flight.RunwayWear, maxScore);
}

float ContractScoreComputer::GetTimeScore(int maxScore, int maxTime, std::int64_t delay) {
    // Falls in a straight line: with 20 points and a maximum time of 10, a delay of 5 gives 10,
    // one of 10 gives 0 and one of 15 gives -10. The maximum time must not be 0.
    return static_cast<float>(maxScore) / static_cast<float>(maxTime) * static_cast<float>(maxTime - delay);
}

int ContractScoreComputer::CalculateTimeliness(const FlightPerformanceRow& flight,
                                               const TimelinessComputerInfo& config) {
    if (flight.IsCancelled()) return 0;
    // Without passengers, nobody was left behind.
    const auto passed = [&](int score, int passengers) {
        return GetPAXScore(score, flight.DebarkedPAX == 0
                                      ? 1
                                      : static_cast<float>(passengers) / static_cast<float>(flight.DebarkedPAX));
    };
    // The terms are added as floats and rounded once, so their fractions are not lost one by one.
    // PaxOutScore goes in full to each flight that was not cancelled.
    return RoundToInt(GetTimeScore(config.LandingScore(), config.MaxLandingTime(), flight.ArrivalDelay) +
                      GetTimeScore(config.ParkingScore(), config.MaxParkingTime(), flight.GroundDelay) +
                      GetTimeScore(config.TakeOffScore(), config.MaxTakeoffTime(), flight.DepartureDelay) +
                      static_cast<float>(config.PaxOutScore()) +
                      passed(config.CheckInScore(), flight.CheckInDeskedPAX) +
                      passed(config.SecurityScore(), flight.SecurityGatedPAX) +
                      passed(config.BoardingScore(), flight.BoardingDeskedPAX));
}

ContractStatus ContractScoreComputer::GetStatus(const Airline& airline, float flightBarometer, float scoreAverage,
                                                int scoreMax, double kSatisfaction) {
    return ScoreComputing::GetContractStatus(airline.PerfectContractThreshold(), flightBarometer, scoreAverage,
                                             scoreMax, kSatisfaction);
}

ContractStatus ContractScoreComputer::GetFamilyStatus(const FlightPerformanceRow& flight,
                                                      const PlayerContractRow& contract, int points,
                                                      float kAdjustment) const {
    // The barometer looks at the contract's FlightScoreSum over FlightNumber flights, not at this
    // flight alone. When it is negative the status is VeryPoor, however many points this flight
    // earned.
    const int barometer =
        GetFlightBarometer(contract.FlightScoreSum, flight.FlightNumber, GetMinimumPenaltyScore(contract));
    // The adjustment lowers the target: a factor of 0.7 less 0.1 asks for 60 points of 100 instead
    // of 70.
    return GetStatus(*contract.GetAirline(), static_cast<float>(barometer), static_cast<float>(points),
                     Config().MaxScore(), PerformanceUtils::GetCurrentSatisfactoryFactor(contract) - kAdjustment);
}

ContractStatus ContractScoreComputer::GetPartStatus(float completion, int count, const Airline& airline,
                                                    int relationship) const {
    if (count == 0) return ContractStatus::None;
    const int scoreMax = RoundToInt(static_cast<float>(Config().MaxScore()) / static_cast<float>(count));
    return StatusOfShare(airline, completion, scoreMax,
                         AirlineExtensions::CalculateSatisfactionFactor(airline, relationship));
}

ContractStatus ComfortScoreComputer::GetSingleWearStatus(float wearPercentage, const Airline& airline) const {
    const auto k = static_cast<float>(
        AirlineExtensions::CalculateSatisfactionFactor(airline, AirlineStanding::Of(airline).Relationship));
    // Wear counts against the score, so a wear of 0.2 earns 0.8 of the partial maximum. With a
    // maximum of 30, k at 0.8 and an adjustment of 0.1, that is 24 points against a target of 21.
    return StatusOfShare(airline, 1 - wearPercentage, Config().PartialMaxScore(), k - Config().WearAdjustment());
}

ContractStatus ComfortScoreComputer::GetFlightComfortStatus(const FlightPerformanceRow& flight,
                                                            const PlayerContractRow& contract) const {
    return GetFamilyStatus(flight, contract, CalculateComfort(flight, Config().MaxScore()), Config().WearAdjustment());
}

ContractStatus ObjectiveScoreComputer::GetFlightObjectivesStatus(const FlightPerformanceRow& flight,
                                                                 const PlayerContractRow& contract) const {
    return GetFamilyStatus(flight, contract, CalculateObjectiveCompletion(flight, Config().MaxScore()));
}

ContractStatus ServiceScoreComputer::GetFlightServicesStatus(const FlightPerformanceRow& flight,
                                                             const PlayerContractRow& contract) const {
    return GetFamilyStatus(flight, contract, CalculateServiceCompletion(flight, Config().MaxScore()));
}

ContractStatus TimelinessScoreComputer::GetSpecificPAXStatus(int maxScore, float paxPercentage, const Airline& airline,
                                                             int relationship) {
    return StatusOfShare(airline, paxPercentage, maxScore,
                         AirlineExtensions::CalculateSatisfactionFactor(airline, relationship));
}

ContractStatus TimelinessScoreComputer::GetFlightTimelinessStatus(const FlightPerformanceRow& flight,
                                                                  const PlayerContractRow& contract) const {
    return GetFamilyStatus(flight, contract, CalculateTimeliness(flight, Config()));
}

int MasterContractScoreComputer::GetFlightScoreAverage(const FlightPerformanceRow& flight) {
    // The first term is 64 bits wide, which widens the whole sum, so extreme values cannot
    // overflow before the limit is checked.
    const std::int64_t points =
        std::int64_t{CalculateServiceCompletion(flight, ServiceScoreComputer::Instance()->Config().MaxScore())} +
        CalculateComfort(flight, ComfortScoreComputer::Instance()->Config().MaxScore()) +
        CalculateTimeliness(flight, TimelinessScoreComputer::Instance()->Config()) +
        CalculateObjectiveCompletion(flight, ObjectiveScoreComputer::Instance()->Config().MaxScore());
    return std::abs(points) > kMostPointsOfAFlight ? 0 : static_cast<int>(points);
}

int MasterContractScoreComputer::GetTotalScoreAverage(const std::vector<FlightPerformanceRow>& flights) {
    if (flights.empty()) return 0;
    return RoundToInt(static_cast<float>(SumOfScores(flights) / static_cast<double>(flights.size())));
}

ContractStatus MasterContractScoreComputer::GetStatus(const PlayerContractRow& contract,
                                                      const std::vector<FlightPerformanceRow>& flights) const {
    if (flights.empty()) return ContractStatus::None;
    const ComfortComputerInfo& comfort = ComfortScoreComputer::Instance()->Config();
    const int maxScore = Config().MaxScoreByContract(*contract.Info);
    const float satisfactory = PerformanceUtils::GetCurrentSatisfactoryFactor(contract);
    // Only comfort has a wear adjustment, so it is weighed by comfort's part of the total: 100
    // points of 400 and an adjustment of 0.08 lower a factor of 0.7 to 0.68.
    const float k =
        satisfactory - static_cast<float>(comfort.MaxScore()) / static_cast<float>(maxScore) * comfort.WearAdjustment();
    const auto average = static_cast<float>(GetTotalScoreAverage(flights));
    // With k at 0.68, a maximum of 400, a penalty factor of 0.35 and a satisfactory one of 0.7,
    // the target is 272 and an average of 136 or less is Poor. This is settled before the
    // barometer is looked at.
    if (average / (k * static_cast<float>(maxScore)) <=
        PerformanceUtils::GetCurrentPenaltyFactor(contract) / satisfactory)
        return ContractStatus::Poor;
    // The points come from the flights passed in and the count from the contract, so both have to
    // cover the same flights.
    const int barometer =
        GetFlightBarometer(SumOfScores(flights), contract.CompletedFlightsCount, GetMinimumPenaltyScore(contract));
    return ContractScoreComputer::GetStatus(*contract.GetAirline(), static_cast<float>(barometer), average, maxScore,
                                            k);
}

// GetMinimumPenaltyScore calls this override, which puts the minimum on the scale of all four
// families together, the same scale as the sums it is compared with.
float MasterContractScoreComputer::GetPenaltyPoints(const PlayerContractRow& contract) const {
    return PerformanceUtils::GetCurrentPenaltyFactor(contract) *
           static_cast<float>(Config().MaxScoreByContract(*contract.Info));
}

}  // namespace paxhaven
