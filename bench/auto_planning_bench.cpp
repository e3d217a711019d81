/*
 * Times one pass of the auto-planner over an invented airport, using the rules and stay durations
 * from the booted game's own assets. The rules, stays and airport are prepared once before the
 * timed loop and only read inside it. Each pass first has the simple placer turn the ramps'
 * existing flights into free slots, then hands those slots to the complete placer, which puts
 * contracts in them. The contracts placed in the last pass are counted, both as a reported figure
 * and as a check that the planner did any work.
 */
#include <benchmark/benchmark.h>

#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/aircraft_type_info.h"
#include "app/config/settings/planning_settings.h"
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "planning/autoplanning/engine_placer_complete.h"
#include "planning/autoplanning/engine_placer_simple.h"
#include "planning/autoplanning/ramp_rules.h"
#include "running_game.h"

namespace paxhaven {
namespace {

/// Twelve ramps of the three hauls, each with one flight a day from two days back to the end of next week, and thirty
/// signed contracts, regular and charter, of every part of the day; planned for a Wednesday from the day before.
struct Airport {
    RampModelList ramps;
    std::vector<ContractModel> contracts;
    DateTime day = DateTime::Utc(2026, 3, 4);
};

Airport MakeAirport(const std::map<HaulType, TimeSpan>& stays) {
    const char* aircraft[] = {"tessaro_30", "corvane_120", "aldermoor_260"};
    // The fixed seed gives the same landing hours in each run, so that timings can be compared.
    RandomGenerator random(7);
    Airport airport;
    for (int index = 0; index < 12; ++index) {
        // The hauls take turns, four ramps each. `stays` must hold all three, since `at` throws
        // for a missing one.
        const auto haul = static_cast<HaulType>(index % 3);
        const std::string uid = "ramp" + std::to_string(index);
        std::vector<FlightModel> flights;
        for (int day = 0; day < 12; ++day) {
            // Day 0 starts 48 hours before the planned day and day 2 at its midnight (2 * 24 - 48
            // = 0); the random hours then spread the landing over that day.
            const DateTime landing = airport.day.AddHours(day * 24 - 48 + random.Range(0, 24));
            // "planned" matches none of the contract ids c0 to c29, so these flights occupy the
            // ramps without counting as flights of a contract to be placed.
            flights.push_back(FlightModel{.Id = uid + "_" + std::to_string(day),
                                          .RampUid = uid,
                                          .StayDuration = stays.at(haul),
                                          .ContractId = "planned"}
                                  .LandingAt(landing));
        }
        airport.ramps.push_back(Make<RampModel>(RampModel{
            .Id = index + 1, .RampUid = uid, .Name = uid, .BoardDeskAmount = 1, .Haul = haul, .Flights = flights}));
    }
    for (int index = 0; index < 30; ++index) {
        const std::string id = "c" + std::to_string(index);
        const ContractType type = index % 2 ? ContractType::Regular : ContractType::Charter;
        const int flights = 3 + index % 5;
        // Contract 8, for example, is a charter with slot time 3, the third aircraft, a profit of
        // 100 and 3 + 8 % 5 = 6 flights, all still remaining; its duration stays 0 because only
        // regular contracts have one.
        airport.contracts.push_back({.Id = id,
                                     .GameId = id,
                                     .ContractType = type,
                                     .SlotTime = static_cast<SlotTime>(index % 5),
                                     .AircraftModel = Assets::Load<AircraftModel>(aircraft[index % 3]),
                                     .TotalProfitRounded = 100 * (index % 7),
                                     .RemainingFlights = flights,
                                     .FlightCount = flights,
                                     .RegularContractDurationInDays = type == ContractType::Regular ? flights : 0});
    }
    return airport;
}

/// One day auto-planned as the screen does it, from the free slots of the ticked ramps to the contracts placed in
/// them, with the game's own rules and stays. Under 20 ms of processor time.
void AutoPlanningDay(benchmark::State& state) {
    // Declared before `data`, so the folder is destroyed after it.
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    if (BootGame() == 0) return state.SkipWithError("the game did not get ready");
    const AutoPlanningConfig& config = *Assets::Load<AutoPlanningConfig>("AutoPlanningConfig");
    const std::map<HaulType, TimeSpan> stays =
        Assets::Load<CommercialAircraftTypeInfoList>("AutoPlanningAircraftTypes")->StayDurationByHaulType();
    std::vector<const IRampRule*> rampRules;
    for (const Ref<ARampRule>& rule : config.RampRules()) rampRules.push_back(rule.Get());
    std::vector<const ISortRule<ContractModel>*> sortRules;
    for (const auto& rule : config.ContractSortRules()) sortRules.push_back(rule.Get());
    const Airport airport = MakeAirport(stays);
    const TimeSpan offset = TimeSpan::FromMinutes(10);

    std::size_t placed = 0;
    for (auto _ : state) {
        EnginePlacerSimple simple;
        // The planner's present is 24 hours before the planned day. The callback copies all 144
        // flights (12 ramps of 12) whenever it is called, and that copying is part of the measured
        // time.
        simple.Init(
            airport.day, airport.day.AddHours(-24), config.SafeTimeBufferInMinute(), config.StepSizeInMinutes(),
            [&airport] {
                std::vector<FlightModel> all;
                for (const auto& ramp : airport.ramps)
                    all.insert(all.end(), ramp->Flights.begin(), ramp->Flights.end());
                return all;
            },
            rampRules, stays, airport.contracts);
        simple.SetSelectedRamps(airport.ramps);
        simple.SetParameters(offset, offset, 3);
        simple.SetSelectedContractType(true, true);
        const RampSlotsByUid slots = simple.GenerateSlots();
        EnginePlacerComplete complete(slots, airport.ramps, airport.contracts, sortRules, stays,
                                      {{ContractType::Regular, true}, {ContractType::Charter, true}}, true, offset);
        const RampSlotsByUid result = complete.PlaceContracts();
        // Reset in each pass, so the counter gives one plan's contracts and not the sum of 50.
        placed = 0;
        for (const auto& [uid, infos] : result)
            if (infos.ContractsPlaced) placed += infos.ContractsPlaced->size();
        benchmark::DoNotOptimize(placed);
    }
    // An empty plan would give a flatteringly short time, so it is reported as an error.
    if (placed == 0) state.SkipWithError("no contract was placed");
    state.counters["ramps"] = static_cast<double>(airport.ramps.size());
    state.counters["contracts"] = static_cast<double>(airport.contracts.size());
    state.counters["placed"] = static_cast<double>(placed);
    // Quits while the temporary data folder still exists, as the locals are destroyed only on
    // return.
    Engine::Quit();
}
BENCHMARK(AutoPlanningDay)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace paxhaven
