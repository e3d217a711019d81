/*
 * Builds the record of values that the player tunes for auto-planning and turns its models into
 * streams of changes. The starting numbers come from the player's stored preferences, while the
 * bounds and the minute step come from the game config. Nothing here stores a changed value again.
 */
#include "planning/autoplanning/auto_planning_settings.h"

#include "app/config/settings/planning_settings.h"
#include "app/content/game_data_initializer.h"
#include "engine/reactive/combine.h"
#include "planning/autoplanning/auto_planning_utils.h"

namespace paxhaven {

AutoPlanningSettings AutoPlanningSettings::Default() {
    // Neither the game data nor its config is checked for null here, so both must be loaded before
    // the first call.
    const AutoPlanningConfig& config = *GameDataInitializer::Instance()->GetAutoPlanningConfig();
    using namespace AutoPlanningPlayerPrefUtils;
    const int step = config.StepSizeInMinutes();
    // The values fill the struct's fields by position, so their order must follow the declaration.
    // Stored numbers go in unclamped: a stored 50 with a maximum of 45 and a step of 5 stays 50
    // until the first step, up or down, brings it to 45.
    return {Make<MinMaxSettingModel>(CounterSettingType::FlightsOffset, FlightOffsetPlayerPref().Value(),
                                     config.MinimumFlightOffsetInMinute(), config.MaximumFlightOffsetInMinute(), step),
            Make<MinMaxSettingModel>(CounterSettingType::RampsOffset, RampOffsetPlayerPref().Value(),
                                     config.MinimumRampOffsetInMinute(), config.MaximumRampOffsetInMinute(), step),
            Make<MinMaxSettingModel>(CounterSettingType::ConcurrentFlights, ConcurrentFlightsPlayerPref().Value(),
                                     config.MinimumConcurrentFlightsInInterval(),
                                     config.MaximumConcurrentFlightsInInterval(), 1),
            Make<FlightTypeModel>(ContractType::Regular, true, true),
            Make<FlightTypeModel>(ContractType::Charter, true, true)};
}

Observable<std::tuple<int, int, int>> AutoPlanningSettings::ObserveMinMaxParameters() const {
    // Filtering each source drops repeats, such as an increase at the maximum that sets the same
    // number again.
    return CombineLatest(FlightIntervalInMinute->ReactiveValue().DistinctUntilChanged(),
                         RampOffsetInMinute->ReactiveValue().DistinctUntilChanged(),
                         ConcurrentFlightsInInterval->ReactiveValue().DistinctUntilChanged())
        .Select([](int flights, int ramps, int concurrent) { return std::tuple(flights, ramps, concurrent); });
}

Observable<std::pair<bool, bool>> AutoPlanningSettings::ObserveFlightTypeParameters() const {
    // The two boxes do not look at each other, so (false, false) is a possible value.
    return CombineLatest(PlanRegular->Selected().DistinctUntilChanged(), PlanCharter->Selected().DistinctUntilChanged())
        .Select([](bool regular, bool charter) { return std::pair(regular, charter); });
}

}  // namespace paxhaven
