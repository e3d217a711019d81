#pragma once

#include <string>

namespace paxhaven {

class CateringService;
class EngineEquipmentWithQueue;
class EngineFuelDepotInfo;
class GeneralAviationInfo;
class Ramp;
class Shop;
class ShopInfo;

/// The figures of a kind of buildable as the player reads them. A prefab serves as well as one that stands.
namespace BuildableStatExtensions {

/// At the first and at the last level of an upgrade.
struct Range {
    std::string Minimum, Maximum;
};

/// In an hour, at all its action points.
Range GetPaxProcessingSpeed(const EngineEquipmentWithQueue& equipment);
/// In a day.
std::string GetMaxFlightCountLocalized(const Ramp& ramp);

std::string GetIncomeByPax(const ShopInfo& shop);
std::string GetRentRevenue(const Shop& shop);
std::string GetAttractivness(const ShopInfo& shop);

std::string GetAverageFlightsGeneralAviationLocalized(const GeneralAviationInfo& info);
std::string GetAircraftTakeOffRevenueGeneralAviationLocalized(const GeneralAviationInfo& info);
std::string GetParkingRevenueGeneralAviationLocalized(const GeneralAviationInfo& info);

Range GetFuelCapacityLocalized(const EngineFuelDepotInfo& depot);
Range GetFuelRangeLocalized(const EngineFuelDepotInfo& depot);
Range GetCateringCapacityLocalized(const CateringService& service);
/// In a game day.
Range GetCateringProductionLocalized(const CateringService& service);

/// A stock in the bubble of the grey mode: red when it needs care, and followed by its icon.
std::string GetStockBubble(float amount, bool needsCare, int icon);

}  // namespace BuildableStatExtensions

}  // namespace paxhaven
