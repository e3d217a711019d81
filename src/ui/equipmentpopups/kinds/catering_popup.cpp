/*
 * Fills the popup of a catering building with its meal stock, its production, the figures of its
 * trucks and the totals of the whole airport. One Initialize call sets up the upgrades and then
 * the bindings, whose lambdas read the simulation again whenever they run. Production speeds are
 * kept in meals per second and turned into meals per day only when they are shown. The airport
 * totals go through the simulation's list of catering buildings, so they include the building on
 * show.
 */
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airport/buildables/services/service_buildings.h"
#include "app/config/equipment/vehicle_upgrade.h"
#include "engine/core/math.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/time/times.h"
#include "simulation/core/game_date.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "ui/equipmentpopups/assign_counter.h"
#include "ui/equipmentpopups/framework/detail_popup_info.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/equipmentpopups/kinds/service_popup_info.h"
#include "ui/equipmentpopups/kinds/stock_display.h"
#include "ui/shell/assets/text_icon_sheet.h"

namespace paxhaven {

namespace {

using namespace PopupTexts;

class CateringPopupInfo final : public DetailPopupInfo<CateringBuilding, ServicePopupInfo> {
    REFLECTED(CateringPopupInfo, ServicePopupInfo);

    // The base class is initialized first, and the upgrades and bindings of this building are
    // added to it.
    void Initialize() override {
        ServicePopupInfo::Initialize();
        const Ref<CateringBuilding> kitchen = Shown();
        CreateUpgrade(*kitchen->CurrentStock().CapacityUpgrade());
        CreateUpgrade(*kitchen->Twin().EngineCateringProductionSpeed());
        CreateUpgrade(*kitchen->Twin().Flow());
        CreateTruckCountUpgrade();

        // Meals are made in fractions, and only finished ones are shown: 49.8 reads as 49. The low
        // mark still goes by the unrounded amount.
        const auto describe = [](StockLevel meals) {
            return StockText(std::floor(meals.Amount), meals.Capacity, meals.IsLow(), TextIconSheet::Catering);
        };
        _dishStock->Bind(
            _bindings,
            [kitchen] { return StockLevel{kitchen->CurrentStock().Value(), kitchen->CurrentStock().Capacity()}; },
            describe);
        _dishAirportCapacity->Bind(_bindings, AirportMeals, [](StockLevel meals) {
            // Here it is the whole meals that are compared.
            const double whole = std::floor(meals.Amount);
            // Low means fewer whole meals than a fifth of the capacity. With room for 500, a stock
            // of 99.6 counts as 99 and is low, while 101 is not.
            return StockText(whole, meals.Capacity, meals.Capacity * 0.2F > whole, TextIconSheet::Catering);
        });
        _bindings.Show(_dishProduction, [kitchen] {
            return PerDay("Menus/PopupInfos/CateringBuilding/General/PerDay", SpeedOf(kitchen->Twin()));
        });
        // The counter only shows the production: its bounds hold it where it is.
        _bindings.Watch([kitchen] { return kitchen->Twin().EngineCateringProductionSpeed()->UpgradeTimes().size(); },
                        [this, kitchen] {
                            // Rerun when the number of upgrade times changes, because these times
                            // decide both the present speed and the lower bound.
                            const auto& production = *kitchen->Twin().EngineCateringProductionSpeed();
                            const auto& times = production.UpgradeTimes();
                            // Gives the production per day as it stands at a given time, rounded
                            // to whole meals, so that two moments can be compared.
                            const auto perDay = [&](std::int64_t time) {
                                return static_cast<float>(
                                    RoundHalfToEven(production.GetProductionSpeed(time) * Times::OneDayInSeconds));
                            };
                            const float now = perDay(GameDate::Now());
                            // The present production is both the value and one of the bounds. The
                            // other bound is the production at the first upgrade time; without
                            // upgrades it is the present value too, since front() must not be
                            // called on an empty list.
                            _productionAssignCount->Initialize(now, times.empty() ? now : perDay(times.front()), now,
                                                               100);
                        });
        _bindings.Show(_maxProduction, [kitchen] {
            return PerDay("Menus/PopupInfos/CateringBuilding/Configuration/DishesPerDayMax", SpeedOf(kitchen->Twin()));
        });
        _bindings.Show(_airportProduction, [] {
            // The sum starts at 0, so an airport without a listed kitchen would read as 0 meals
            // per day.
            float speed = 0;
            for (const auto& each : SimulationEngine::Data().EngineCateringBuildings) speed += SpeedOf(*each);
            return PerDay("Menus/PopupInfos/CateringBuilding/Configuration/DishesPerDay", speed);
        });
        // The truck is looked up inside the lambda, so the text follows a change of the truck's
        // figures.
        _bindings.Show(_truckCapacity, [this] { return Whole(Truck().Capacity()) + MealTag(); });
        _bindings.Show(_truckServingSpeed, [this] {
            // Per second becomes per minute, rounded to two decimals: 0.1234 a second is 7.404 a
            // minute, which goes through 740.4 and 740 to 7.4.
            return fmt::format("{}{}/min", ToText(RoundHalfToEven(Truck().FlowSpeed() * 60 * 100) / 100), MealTag());
        });
        _incomePerDish->SetText(fmt::format("+{}{}/{}", ContractGeneration::Config().CateringBenefitsPerMeal(),
                                            TextIconSheet::GetDollarSpriteTag(), MealTag()));
    }

    void LogAssignment() const override { SendAssignmentEvent("catering", "truck", ContractsByHaul()); }
    int TruckIcon() const override { return TextIconSheet::CateringTruck; }
    std::string_view OverMaximumName() const override { return "catering building"; }

    // Adds up amounts and capacities alike, so the total can be shown and judged as if it were one
    // store.
    static StockLevel AirportMeals() {
        StockLevel meals;
        for (const auto& kitchen : SimulationEngine::Data().EngineCateringBuildings) meals.Add(kitchen->CurrentStock());
        return meals;
    }
    static std::string MealTag() { return IconTag(TextIconSheet::Catering); }
    static float SpeedOf(const EngineCateringBuilding& kitchen) {
        return kitchen.EngineCateringProductionSpeed()->GetProductionSpeed();
    }
    // Takes meals per second: 0.01 gives 864 a day. The localized text must hold the placeholder
    // #DISH for the figure to appear.
    static std::string PerDay(std::string key, float mealsPerSecond) {
        return Localize(std::move(key), {{"#DISH", Whole(mealsPerSecond * Times::OneDayInSeconds) + " " + MealTag()}});
    }

    Ref<StockDisplay> _dishStock, _dishAirportCapacity;
    Ref<Text> _dishProduction, _maxProduction, _airportProduction, _incomePerDish, _truckCapacity, _truckServingSpeed;
    Ref<AssignCounter> _productionAssignCount;
};

REFLECT(CateringPopupInfo, _dishStock, _dishAirportCapacity, _dishProduction, _maxProduction, _airportProduction,
        _incomePerDish, _truckCapacity, _truckServingSpeed, _productionAssignCount);

}  // namespace

}  // namespace paxhaven
