/*
 * Turns figures of configurations and of placed buildables into the text that the player reads.
 * Upgradable figures go through Ends, which reads the first and the last level and rounds both
 * with Whole, while single figures are formatted directly. Nothing is cached or changed, so each
 * call reads its argument afresh.
 */
#include "airport/buildables/buildable_stat_extensions.h"

#include "airport/buildables/airside/ramp.h"
#include "airport/buildables/terminal/shop.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/equipment/airside_infos.h"
#include "app/config/equipment/terminal_infos.h"
#include "engine/locale/format.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/time/times.h"
#include "simulation/equipment/engine_equipment_with_queue.h"

namespace paxhaven::BuildableStatExtensions {
namespace {

// A half goes to the even neighbour: 2.5 gives "2" and 3.5 gives "4".
std::string Whole(double value) {
    return ToText(ToInt64(RoundHalfToEven(value)));
}

// The upgrade needs at least one level, as front and back of an empty list are undefined. With a
// single level, both ends are the same.
Range Ends(const auto& upgrade, auto valueOf) {
    const auto& levels = upgrade->UpgradeLevels();
    return {Whole(std::invoke(valueOf, levels.front())), Whole(std::invoke(valueOf, levels.back()))};
}

}  // namespace

// A level speed of 2 at 3 action points reads 2 * 3 * 60 = 360.
Range GetPaxProcessingSpeed(const EngineEquipmentWithQueue& equipment) {
    const auto points = static_cast<float>(equipment.ActionPoints().size());
    return Ends(equipment.GetEquipmentInfo().GetSpeedInfo(),
                [=](const SpeedUpgradeLevel& level) { return level.Speed() * points * 60; });
}

// Depends on the numeric order of HaulType: a haul with value 1 gives 8 - 2 * 1 = 6. General
// aviation has no such figure here and throws.
std::string GetMaxFlightCountLocalized(const Ramp& ramp) {
    if (ramp.RampHaul() == HaulType::GeneralAviation) throw std::out_of_range("ramp");
    return ToText(8 - 2 * static_cast<int>(ramp.RampHaul()));
}

std::string GetIncomeByPax(const ShopInfo& shop) {
    return Utils::DisplayDollarValue(shop.IncomeByPax().Value());
}

std::string GetRentRevenue(const Shop& shop) {
    return Utils::DisplayDollarValue(shop.RentEarnings());
}

std::string GetAttractivness(const ShopInfo& shop) {
    return ToText(shop.Attractiveness() * 100);
}

// Uses the middle of the two gaps: 100 and 300 count as one flight every 200 seconds.
std::string GetAverageFlightsGeneralAviationLocalized(const GeneralAviationInfo& info) {
    return Whole(Times::OneDayInSeconds / ((info.MinDelta() + info.MaxDelta()) * 0.5));
}

std::string GetAircraftTakeOffRevenueGeneralAviationLocalized(const GeneralAviationInfo& info) {
    return Utils::DisplayDollarValue(info.PaymentPerTakeOff());
}

std::string GetParkingRevenueGeneralAviationLocalized(const GeneralAviationInfo& info) {
    return Utils::DisplayDollarValue(info.ParkingFee());
}

Range GetFuelCapacityLocalized(const EngineFuelDepotInfo& depot) {
    return Ends(depot.GetCapacityInfo(), &CapacityUpgradeLevel::Capacity);
}

Range GetFuelRangeLocalized(const EngineFuelDepotInfo& depot) {
    return Ends(depot.GetAoEInfo(), &AoEUpgradeLevel::AoERadius);
}

Range GetCateringCapacityLocalized(const CateringService& service) {
    return Ends(service.CateringCapacity(), &CapacityUpgradeLevel::Capacity);
}

Range GetCateringProductionLocalized(const CateringService& service) {
    return Ends(service.ProductionInfo(), [](const ItemProductionUpgradeLevel& level) {
        return level.ProductionSpeed() * Times::OneDayInSeconds;
    });
}

// The amount is rounded down, so that 12.9 reads +12 and the bubble doesn't promise more than
// there is.
std::string GetStockBubble(float amount, bool needsCare, int icon) {
    return Format("<color={0}>+{1:n0}</color> <sprite={2}>", needsCare ? "#FF0000" : "#FFFFFF", FloorToInt(amount),
                  icon);
}

}  // namespace paxhaven::BuildableStatExtensions
