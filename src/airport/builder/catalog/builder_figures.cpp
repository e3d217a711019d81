// The figures that the catalogue shows: of one kind, and of all that stand.
#include "airport/builder/catalog/builder_figures.h"

#include "airport/buildables/airside/general_aviation_ramp.h"
#include "airport/buildables/buildable_stat_extensions.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/services/service_buildings.h"
#include "airport/buildables/terminal/desks.h"
#include "airport/buildables/terminal/furniture.h"
#include "airport/buildables/terminal/shop.h"
#include "airport/builder/catalog/ui_builder.h"
#include "app/config/aircraft/aircraft_flow_info.h"
#include "app/config/aircraft/service.h"
#include "app/config/buildables/buildable_configuration.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/text/text_builders.h"
#include "simulation/aircraft/aircraft_config_data.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_desks.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {
namespace {

using namespace BuildableStatExtensions;

const GeneralAviationInfo& GeneralAviation() {
    return *AircraftConfigData::GetGeneralAviationInfo();
}

// When both ends are equal, the range wording is swapped for the #MIN marker, so this has to
// happen before the markers are filled. With "5" and "5" the phrase becomes #MIN and then 5.
std::string Fill(const std::string& key, const Range& values, int sprite) {
    std::string text = Translations::Translate(key);
    // A figure that no upgrade changes is one figure, not a range from it to itself.
    if (values.Minimum == values.Maximum)
        text = ReplaceAll(text, Translations::Translate("UI/BuilderUI/BuildableItem/Verso/Range"), "#MIN");
    text = ReplaceAll(text, "#SECOND_SPRITE", TextIconSheetExtensions::ToSpriteTag(TextIconSheet::Pax));
    text = ReplaceAll(text, "#SPRITE", TextIconSheetExtensions::ToSpriteTag(sprite));
    // #VALUE and #MIN both take the minimum, so a template for a single figure may use either.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "#VALUE", values.Minimum), "#MIN", values.Minimum), "#MAX",
                      values.Maximum);
}

// The name is the middle part of two translation keys, one ending in Title and one in Value; both
// texts are filled with the same figures.
BuildableFigure Row(std::string icon, const std::string& name, const Range& values, int sprite = TextIconSheet::Pax) {
    const std::string key = "UI/BuilderUI/BuildableItem/Verso/AdditionalInformation/" + name + "/Builder1.5/";
    // Compares the finished texts, not the numbers: two amounts that are displayed alike make a
    // row that isn't ranged.
    return {std::move(icon), Fill(key + "Title", values, sprite), Fill(key + "Value", values, sprite),
            values.Minimum != values.Maximum};
}

BuildableFigure Row(std::string icon, const std::string& name, const std::string& value,
                    int sprite = TextIconSheet::Pax) {
    // A single figure is passed as a range from itself to itself, which Fill then collapses.
    return Row(std::move(icon), name, Range{value, value}, sprite);
}

BuildableFigure Processing(const EquipmentWithQueue& model) {
    return Row("SP_Icon_Filter_PaxService", "PaxProcessingPerHour", GetPaxProcessingSpeed(model.Twin()));
}

BuildableFigure Trucks(const ServiceEquipment& model) {
    return Row("SP_Icon_Filter_Transport", "MaximumAmountOfTrucks", ToText(model.MaxTrucks()));
}

// The first type that matches decides, and its rows are returned in the order in which they are to
// stand. A model of none of these types yields no rows.
std::vector<BuildableFigure> OwnFigures(const Ref<const Buildable>& model) {
    if (const auto gate = model.As<const SecurityGate>()) return {Processing(*gate)};
    if (const auto service = model.As<const PAXService>()) return {Processing(*service)};
    if (const auto station = model.As<const FuelStation>()) return {Trucks(*station)};
    if (const auto kitchen = model.As<const CateringBuilding>()) {
        // Its meals are counted only when it serves meals; its trucks always are.
        const Ref<CateringService> catering = kitchen->GetService().As<CateringService>();
        if (!catering) return {Trucks(*kitchen)};
        return {Row("SP_Icon_Filter_Catering", "Catering/Production", GetCateringProductionLocalized(*catering),
                    TextIconSheet::Catering),
                Row("SP_Icon_Filter_Cargo", "StartingCapacity", GetCateringCapacityLocalized(*catering),
                    TextIconSheet::Catering),
                Trucks(*kitchen)};
    }
    if (const auto depot = model.As<const FuelDepot>()) {
        // A cast to a reference: a depot whose info is of another type throws std::bad_cast here
        // instead of giving null.
        const auto& info = dynamic_cast<const EngineFuelDepotInfo&>(depot->Info());
        return {Row("SP_Icon_Filter_Fuel", "StartingCapacity", GetFuelCapacityLocalized(info), TextIconSheet::Fuel),
                Row("SP_Icon_Move", "FuelDepot/Range", GetFuelRangeLocalized(info))};
    }
    if (model.Is<GeneralAviationRamp>()) {
        // These figures come from the shared general aviation settings and not from the model, so
        // all ramps of this type show the same.
        const GeneralAviationInfo& info = GeneralAviation();
        return {Row("SP_Icon_Filter_Ramp", "GeneralAviationRamp/AverageFlights",
                    GetAverageFlightsGeneralAviationLocalized(info), TextIconSheet::Flight),
                Row("SP_Icon_AircraftCharges", "GeneralAviationRamp/AircraftCharges",
                    GetAircraftTakeOffRevenueGeneralAviationLocalized(info), TextIconSheet::Flight),
                Row("SP_Icon_Filter_Parking", "GeneralAviationRamp/ParkingCharges",
                    GetParkingRevenueGeneralAviationLocalized(info))};
    }
    if (const auto ramp = model.As<const Ramp>())
        return {
            Row("SP_Icon_Filter_Ramp", "MaxFlightsPerDay", GetMaxFlightCountLocalized(*ramp), TextIconSheet::Flight)};
    if (const auto shop = model.As<const Shop>()) {
        const ShopInfo& info = shop->Twin().GetShopInfo();
        return {Row("SP_Icon_IncomeRent", "Shop/RentRevenue", GetRentRevenue(*shop)),
                Row("SP_Icon_IncomePAX", "Shop/IncomeByPax", GetIncomeByPax(info)), Processing(*shop),
                Row("SP_Icon_Filter_Luxury", "Shop/Attractiveness", GetAttractivness(info))};
    }
    if (const auto seats = model.As<const SeatPackage>()) {
        // The sitting time is divided by 3600 to get hours. With 20 seats and a time of 900, that
        // is 20 / 0.25 = 80 per hour.
        const double perHour =
            static_cast<double>(seats->Seats().size()) / (seats->Twin().SeatPackageInfo().TimeToSit() / 3600.0);
        // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
        return {Row("SP_Icon_Filter_Comfort", "PaxProcessingPerHour/Seats", ToText(RoundHalfToEven(perHour)))};
    }
    return {};
}

// Adds up one number for each building of the type that the engine's manager holds; without any,
// the sum is 0.
template <class Kind>
double Sum(auto valueOf) {
    double sum = 0;
    for (const Ref<Kind>& each : GameEngine::BuildableManager().All<Kind>()) sum += valueOf(*each);
    return sum;
}

/// Each agent of a desk serves at the desk's speed, as the desk's own card counts them.
template <class Desk>
double PaxPerHour() {
    // Speed times the number of action points, times 60 to get from minutes to an hour. A desk
    // with speed 2 and 3 action points adds 60 * 2 * 3 = 360. The speed is read for the current
    // game time, so the total can change without anything being built.
    return 60 * Sum<Desk>([](const Desk& desk) {
               return desk.PAXSpeed(GameEngine::GetTime()) * static_cast<double>(desk.Twin().ActionPoints().size());
           });
}

double AircraftPerDay() {
    // Uses the number behind the haul type: 0 gives 8 aircraft, 1 gives 6 and 2 gives 4.
    // Reordering or inserting haul types would change these totals.
    return Sum<Ramp>([](const Ramp& ramp) { return 8 - 2 * static_cast<int>(ramp.RampHaul()); }) +
           Sum<GeneralAviationRamp>([](const auto&) {
               // A day's 86,400 seconds divided by the mean gap between flights. Gaps of 3000 and
               // 4200 average 3600, which gives 24. Each ramp is rounded before the sum, so the
               // total is a multiple of one ramp's rounded figure.
               return RoundHalfToEven(86'400 / ((GeneralAviation().MinDelta() + GeneralAviation().MaxDelta()) / 2.0));
           });
}

std::string Details(const std::string& name, double value, int sprite) {
    // A total has no upgrade range, so only the minimum is given; it fills both #VALUE and #MIN.
    return Fill("UI/BuilderUI/BuildableSubCategory/Details/" + name, {ToText(value, "n0"), {}}, sprite);
}

}  // namespace

std::vector<BuildableFigure> GetBuildableFigures(const Buildable& model) {
    std::vector<BuildableFigure> figures = OwnFigures(&model);
    // Only equipment has a twin with daily costs. Anything else is done with its own rows.
    const auto* equipment = dynamic_cast<const Equipment*>(&model);
    if (!equipment) return figures;
    // The upgrades are created on the twin itself, even though the model is const, and they have
    // to exist before the maximum cost is read below. The test for emptiness keeps a later call
    // from creating them a second time.
    EngineEquipment& twin = equipment->Twin();
    // The highest cost is that of all its upgrades, which a prefab's twin has not made. Its copies do not take them.
    if (twin.Upgrades().empty()) twin.InitializeUpgrades();
    // One cost above zero is enough: a building that is free at first but costs 50 after its
    // upgrades still gets the row. It goes in front of the model's own figures.
    if (twin.MinimumDailyCost() > 0 || twin.MaximumDailyCost() > 0) {
        figures.insert(figures.begin(), Row("SP_Icon_DailyCost", "DailyCost",
                                            Range{Utils::DisplayDollarValue(twin.MinimumDailyCost()),
                                                  Utils::DisplayDollarValue(twin.MaximumDailyCost())}));
    }
    return figures;
}

// Gives the line over the cards, a total over everything that stands and not over the cards
// listed. UIBuilder asks for it on each selection and again every half second while it is shown,
// so it should stay cheap.
std::string UIBuilder::ComputeSubCategoryDetails(BuildableSubCategory subCategory) {
    using enum BuildableSubCategory;
    // Generic, because depots and catering buildings share no type here, only a Capacity method.
    const auto capacity = [](const auto& building) { return building.Capacity(); };
    switch (subCategory) {
        case CheckIn: return Details("PaxPerHour", PaxPerHour<CheckInDesk>(), TextIconSheet::Pax);
        case Boarding: return Details("PaxPerHour", PaxPerHour<BoardingDesk>(), TextIconSheet::Pax);
        case Security:
            // Two separate building types do security work, so their sums are added.
            return Details("PaxPerHour", PaxPerHour<SecurityGate>() + PaxPerHour<PoliceControl>(), TextIconSheet::Pax);
        case Ramp: return Details("AircraftPerDay", AircraftPerDay(), TextIconSheet::Flight);
        case Fuel: return Details("Capacity", Sum<FuelDepot>(capacity), TextIconSheet::Fuel);
        case Catering: return Details("Capacity", Sum<CateringBuilding>(capacity), TextIconSheet::Catering);
        case Shop:
        case Restaurant:
        case Fashion:
        case Luxury:
            // These four sub-categories share one class, so every shop is visited and those of
            // another sub-category add 0. The class name is qualified because the enumerator Shop,
            // brought in above, hides it.
            return Details("RevenuePerPax", Sum<paxhaven::Shop>([=](const paxhaven::Shop& shop) {
                               return shop.Configuration()->SubCategory() == subCategory
                                          ? static_cast<double>(shop.Twin().GetShopInfo().IncomeByPax().Value())
                                          : 0;
                           }),
                           TextIconSheet::Dollar);
        // No button offers these: asking for them is a fault of the caller.
        case Worksite:
        case WorksiteExterior: throw std::out_of_range("subCategorySelected: " + std::string(ToString(subCategory)));
        default:
            // Tells two cases apart: a real sub-category without a total gets an empty text, while
            // a number that is no enumerator throws.
            if (std::ranges::count(EnumValues<BuildableSubCategory>(), subCategory) == 0)
                throw std::out_of_range("subCategorySelected: " + std::to_string(static_cast<int>(subCategory)));
            return {};
    }
}

}  // namespace paxhaven
