/*
 * Builds the detail popups of fuel depots and fuel stations, with the counter that picks how much
 * fuel to order. On Initialize each popup ties its texts and gauges to functions that read the
 * simulation, and both take the airport's stock from AirportFuel. The depot popup also leads an
 * order through three stages: choosing, waiting and acknowledging the delivery. No stage is stored
 * as such; it follows from the quantity of the running order and the delivered amount in the
 * preferences. The buttons therefore only change those two, and a watch on them switches the
 * canvases.
 */
#include "airlines/generation/contract_generation.h"
#include "airlines/generation/contract_generation_config.h"
#include "airport/buildables/buildable_extensions.h"
#include "airport/buildables/services/fuel.h"
#include "airport/builder/maintenance/equipment_displays.h"
#include "app/config/aircraft/service.h"
#include "app/config/equipment/vehicle_upgrade.h"
#include "engine/core/math.h"
#include "engine/io/preferences.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/core/velkor_player_prefs.h"
#include "foundation/helpers/text/text_builders.h"
#include "foundation/helpers/time/times.h"
#include "save/rows/order_rows.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/orders/order_delivery_manager.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/upgrades/service_flow.h"
#include "simulation/utils/flight_extensions.h"
#include "ui/equipmentpopups/assign_counter.h"
#include "ui/equipmentpopups/framework/detail_popup_info.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"
#include "ui/equipmentpopups/kinds/order_countdown.h"
#include "ui/equipmentpopups/kinds/service_popup_info.h"
#include "ui/equipmentpopups/kinds/stock_display.h"
#include "ui/shell/assets/text_icon_sheet.h"
#include "ui/widgets/incremental_button.h"

namespace paxhaven {

namespace {

using namespace PopupTexts;

/// Of the open depots; with a station, of those that supply it.
StockLevel AirportFuel(const FuelStation* station = nullptr) {
    StockLevel level;
    for (const Ref<FuelDepot>& depot : GameEngine::BuildableManager().All<FuelDepot>()) {
        // With a station, SuppliesStation alone decides; the tests for closed and stashed depots
        // belong to the airport's total only.
        if (station ? depot->SuppliesStation(*station) : !depot->IsClosed() && !depot->IsStashed())
            level.Add(depot->Twin().CurrentFuel());
    }
    return level;
}

/// Whether an open depot reaches the station.
bool IsSupplied(const FuelStation& station) {
    // This is the same test that AirportFuel applies for a station, so the title and the gauge of
    // the station popup agree: false here means that no depot entered that sum.
    for (const Ref<FuelDepot>& depot : GameEngine::BuildableManager().All<FuelDepot>()) {
        if (depot->SuppliesStation(station)) return true;
    }
    return false;
}

std::string FuelTag() {
    return IconTag(TextIconSheet::Fuel);
}

// The popup asks for the settings at each use and keeps no copy of the price or the duration.
const FuelServiceGlobalInfo& Settings() {
    return OrderDeliveryManager::Instance()->FuelSettings();
}

/// Its buttons repeat while they are held.
class FuelAssignCounter final : public AssignCounter {
    REFLECTED(FuelAssignCounter, AssignCounter);

    // Each enabling subscribes anew, so the subscriptions must end on disabling. If they outlived
    // it, a single step would count twice after the counter was shown again.
    void OnEnable() override {
        Add().OnIncrement().Subscribe([this](float step) { Increase(step); }).AddToOnDisable(this);
        // Reaching the maximum jumps to the end of the range: the amount handed over for the plus
        // button, 0 for the minus button.
        Add().OnMaxReached().Subscribe([this](float most) { SetCurrent(most); }).AddToOnDisable(this);
        Remove().OnIncrement().Subscribe([this](float step) { Decrease(step); }).AddToOnDisable(this);
        Remove().OnMaxReached().Subscribe([this] { SetCurrent(0); }).AddToOnDisable(this);
    }

    // The buttons keep a limit of their own beside the counter's range. Both must receive it
    // whenever the range changes, or they would go on with the room of an earlier order.
    void Initialize(float min, float max, float initial, float increment) override {
        AssignCounter::Initialize(min, max, initial, increment);
        Add().SetMax(max);
        Remove().SetMax(max);
    }

    // The component is looked up at each call and dereferenced unchecked, so both button objects
    // must carry an IncrementalButton.
    IncrementalButton& Add() const { return *_plus->GetComponent<IncrementalButton>(); }
    IncrementalButton& Remove() const { return *_minus->GetComponent<IncrementalButton>(); }
};

class FuelDepotPopupInfo final : public DetailPopupInfo<FuelDepot> {
    REFLECTED(FuelDepotPopupInfo, DetailPopupInfoBase);

    void Initialize() override {
        // The functions below hold this Ref by value, because they still run after Initialize has
        // returned.
        const Ref<FuelDepot> depot = Shown();
        _bindings.ShowDailyCost(_equipmentCostDisplay, depot);
        CreateUpgrade(*depot->Twin().CurrentFuel().CapacityUpgrade());
        CreateUpgrade(*depot->Twin().AreaOfEffect());

        // The depot's own line is the one of the airport's lists; the airport's line differs in its spacing.
        _depotFuel->Bind(
            _bindings,
            [depot] { return StockLevel{depot->Twin().CurrentFuel().Value(), static_cast<float>(depot->Capacity())}; },
            [depot](StockLevel) { return depot->GetFormattedPerformanceDetail(); });
        _airportFuel->Bind(
            _bindings, [] { return AirportFuel(); },
            [](StockLevel fuel) {
                // Only the amount takes the warning colour; the capacity and the icon stand
                // outside the colour tag.
                return fmt::format("<color={}>{}</color> / {}{}", StockColour(fuel.IsLow()), Whole(fuel.Amount),
                                   Whole(fuel.Capacity), FuelTag());
            });
        _bindings.Show(_aoe, [depot] { return fmt::format("{}m", depot->AoeRadius()); });
        _bindings.Show(_fuelStationsSupplied, [depot] { return std::to_string(depot->SuppliedFuelStations()); });
        // A station built meanwhile counts from the next day, or as soon as the depot's reach grows.
        _bindings.Watch([depot] { return std::pair(GameDate::Now() / Times::OneDayInSeconds, depot->AoeRadius()); },
                        [this] { UpdateRequiredFuel(); });
        InitializeOrder();
    }

    void UpdateRequiredFuel() {
        // Without stations there is no demand to estimate, so a message takes the place of the
        // number.
        if (GameEngine::BuildableManager().All<FuelStation>().IsEmpty())
            return _airportFuelRequired->SetText(Localize("Menus/PopupInfos/FuelDepot/General/NoStations"));
        // Integer division drops the time of day, so the estimate covers the whole current day and
        // not the next 24 hours. With days of 86400 seconds, a time of 200000 gives day 2, which
        // runs from 172800 to 259200.
        const std::int64_t day = GameDate::Now() / Times::OneDayInSeconds * Times::OneDayInSeconds;
        _airportFuelRequired->SetText(
            Localize("Menus/PopupInfos/FuelDepot/General/FuelRequired",
                     {{"#FUEL", Whole(GameEstimation::GetRequiredFuel(day, day + Times::OneDayInSeconds))}}));
    }

    void InitializeOrder() {
        // The order reaches the room left in the open depots, as their gauge shows it, so that it never brings more
        // than they can take. The counter starts again from 0 with the room of the moment whenever a new order can be
        // made and whenever their capacity changes.
        _bindings.Watch(
            [] { return std::pair(AirportFuel().Capacity, CanOrder()); },
            [this] {
                const StockLevel fuel = AirportFuel();
                // The amount is rounded before it is subtracted, to match whole units on the
                // gauge: a capacity of 500 with 320.6 in stock leaves 179. The lower bound keeps
                // the range valid when the stock exceeds the capacity, for example after a depot
                // closes.
                const float room = std::max(0.0F, fuel.Capacity - static_cast<float>(RoundToInt(fuel.Amount)));
                _fuelOrderAssign->Initialize(0, room, 0, static_cast<float>(Settings().FuelIncreaseOnOrder()));
            });
        // The price and the button follow the counter, and at a quantity of 0 the button is
        // disabled, so an empty order cannot be clicked.
        _bindings.Keep(_fuelOrderAssign->CurrentValue().Subscribe([this] {
            _fuelOrderPrice->SetText(Utils::DisplayDollarValue(Price()));
            _createOrder->SetInteractable(Quantity() > 0);
        }));
        _priceDetails->SetText(Localize("Menus/PopupInfos/FuelDepot/Detail/FuelPrice",
                                        {{"#PRICE", Utils::DisplayDollarValue(Settings().RefuelPricePerFuelUnit())}}));
        // Nothing is switched here. A created order makes Ordered() positive, which the watch at
        // the end of this method picks up; without one the choice stays on screen.
        _bindings.Keep(_createOrder->OnClick().Subscribe([this] {
            PlayerOrderData::CreateFuelOrder(
                Quantity(), Times::GetCurrentIrlTimestamp() + Settings().OrderDurationInSeconds(), Price());
        }));
        // Writing 0 marks the delivery as seen. Delivered() then returns 0 and CanOrder() becomes
        // true, which brings back the order canvas and restarts the counter.
        _bindings.Keep(
            _newOrderButton->OnClick().Subscribe([] { Preferences::SetInt(VelkorPlayerPrefs::FuelOrderKey, 0); }));
        // DeliveryTime checks Ordered() before it touches Order(), which needs a running order.
        // SpeedUp can do without that check, because the countdown first makes sure that there is
        // time remaining to ask for.
        _bindings.Keep(_countdown->Follow({
            .Duration = Settings().OrderDurationInSeconds(),
            .SpeedUpCategory = FinancialOperationCategory::SpeedUpFuelOrder,
            .DeliveryTime = [] { return Ordered() > 0 ? std::optional(Order()->DeliveryTime()) : std::nullopt; },
            .SpeedUp = [](int seconds) { Order()->SpeedUpDelivery(seconds); },
            .Deliver = [] { PlayerOrderData::DeliverFuelOrder(GameDate::Now(), false); },
            .UnaffordableLog = "Not enough HC to refill",
        }));
        // These two values are all that ShowOrder depends on, so watching them covers each change
        // of stage.
        _bindings.Watch([] { return std::pair(Ordered(), Delivered()); }, [this] { ShowOrder(); });
    }

    void ShowOrder() {
        // A running order comes before an unseen delivery. With 200 ordered the waiting canvas
        // shows; with 0 ordered and 200 delivered, the arrival; with both at 0, the choice of a
        // new order.
        const bool isRunning = Ordered() > 0, hasArrived = !isRunning && Delivered() != 0;
        _fuelOrder->SetEnabled(CanOrder());
        _delivery->SetEnabled(isRunning);
        _delivered->SetEnabled(hasArrived);
        _deliveryQuantity->SetText(fmt::format("+ {} {}", Whole(Ordered()), FuelTag()));
        _deliveredQuantity->SetText(fmt::format("{} {}", Delivered(), FuelTag()));
    }

    static Ptr<FuelOrderRow> Order() { return PlayerOrderData::CurrentFuelOrder().Value(); }
    // The check for a missing order comes first, since Order() takes the value of the current one.
    // A result of 0 therefore stands for no order.
    static int Ordered() { return PlayerOrderData::FuelIsNullEmpty() ? 0 : Order()->FuelQuantity; }
    /// What the last order brought, until the player has seen it.
    static int Delivered() { return Preferences::GetInt(VelkorPlayerPrefs::FuelOrderKey); }
    static bool CanOrder() { return Ordered() == 0 && Delivered() == 0; }
    // The counter holds a float. The price, the button and the order all use this rounded number,
    // so what is shown is what is ordered.
    int Quantity() const { return RoundToInt(_fuelOrderAssign->CurrentValue().Value()); }
    // Widening the quantity first makes the product 64 bits wide: 50000 units at 50000 each come
    // to 2500000000, more than a 32-bit int holds.
    std::int64_t Price() const { return std::int64_t{Quantity()} * Settings().RefuelPricePerFuelUnit(); }

    Ref<EquipmentCostDisplay> _equipmentCostDisplay;
    Ref<StockDisplay> _depotFuel, _airportFuel;
    Ref<Text> _fuelStationsSupplied, _aoe, _airportFuelRequired;
    Ref<Canvas> _fuelOrder, _delivery, _delivered;
    Ref<AssignCounter> _fuelOrderAssign;
    Ref<Text> _fuelOrderPrice, _priceDetails, _deliveryQuantity, _deliveredQuantity;
    Ref<Button> _createOrder, _newOrderButton;
    Ref<OrderCountdown> _countdown;
};

class FuelStationPopupInfo final : public DetailPopupInfo<FuelStation, ServicePopupInfo> {
    REFLECTED(FuelStationPopupInfo, ServicePopupInfo);

    void Initialize() override {
        ServicePopupInfo::Initialize();
        const Ref<FuelStation> station = Shown();
        CreateUpgrade(*station->Twin().Flow());
        CreateTruckCountUpgrade();

        // Both stock lines share this wording. They differ in their source: the first counts the
        // depots that supply this station, the second the open depots of the whole airport.
        const auto describe = [](StockLevel fuel) {
            return Localize("Menus/PopupInfos/FuelStation/General/FuelAvailable",
                            {{"#CURRENT", Whole(fuel.Amount)}, {"#TOTAL", Whole(fuel.Capacity)}});
        };
        _fuelAvailable->Bind(_bindings, [station] { return AirportFuel(station.Get()); }, describe);
        // Out of every tank's reach, its empty gauge says what is to be done.
        _bindings.Show(_fuelAvailableTitle, [station] {
            return Localize(IsSupplied(*station) ? "Menus/PopupInfos/FuelStation/General/InRange"
                                                 : "Menus/PopupInfos/FuelStation/General/NoTankInRange");
        });
        _fuelRemaining->Bind(_bindings, [] { return AirportFuel(); }, describe);
        _bindings.Show(_flowCapacity, [station] { return Debit(FlowOf(station->Twin())); });
        _bindings.Show(_airportFlowCapacity, [] {
            float flow = 0;
            // The engine's stations are summed without any filter, with the same FlowOf as the
            // station's own line, so the two figures can be compared.
            for (const auto& each : SimulationEngine::Data().EngineFuelStations) flow += FlowOf(*each);
            return Debit(flow);
        });
        // Truck() is called inside the function and not captured once, so a later change of the
        // truck's values reaches the text.
        _bindings.Show(_truckFuelCapacity, [this] { return Whole(Truck().Capacity()) + "<sprite=3>"; });
        _bindings.Show(_truckAircraftRefuelSpeed, [this] {
            // The speed is turned from seconds to minutes and scaled by 100 around the rounding,
            // to keep two decimals. A speed of 0.12345 becomes 740.7, then 741, and shows as 7.41.
            return fmt::format("{}<sprite=3>/min", ToText(RoundHalfToEven(Truck().FlowSpeed() * 60 * 100) / 100));
        });
        // Unlike the bound lines above, the income is computed once, when the popup is
        // initialised.
        const auto income =
            static_cast<float>(FuelService::FuelPricePerDrop() * ContractGeneration::Config().RefuelPriceFactor());
        _incomePerDrop->SetText(
            fmt::format("+{}{}/{}", RoundToInt(income), TextIconSheet::GetDollarSpriteTag(), FuelTag()));
    }

    static float FlowOf(const EngineFuelStation& station) { return ServiceFlow(station.Flow()).GetFlowRate(); }
    static std::string Debit(float flow) {
        // The flow is per second and the text per minute: 0.25 gives "15.0".
        return Localize("Menus/PopupInfos/FuelStation/General/Debit", {{"#SPEED", Format("{0:F1}", flow * 60)}});
    }

    int TruckIcon() const override { return TextIconSheet::FuelTruck; }
    std::string_view OverMaximumName() const override { return "fuel station"; }

    void LogAssignment() const override {
        SendAssignmentEvent("fuel", "truck",
                            {{"SH_ramp_amount", BuildableHelpers::GetRampCount(HaulType::ShortHaul)},
                             {"MH_ramp_amount", BuildableHelpers::GetRampCount(HaulType::MediumHaul)},
                             {"LH_amount_ramp", BuildableHelpers::GetRampCount(HaulType::LongHaul)},
                             {"fuel_contract_signed", SignedContracts(std::nullopt)}});
    }

    Ref<StockDisplay> _fuelAvailable, _fuelRemaining;
    Ref<Text> _fuelAvailableTitle, _flowCapacity, _airportFlowCapacity, _incomePerDrop, _truckFuelCapacity,
        _truckAircraftRefuelSpeed;
};

// The counter adds no fields and so lists none; its two buttons are inherited. The popups below
// list all their Ref fields, which nothing in the classes themselves assigns.
REFLECT(FuelAssignCounter);
REFLECT(FuelDepotPopupInfo, _equipmentCostDisplay, _depotFuel, _airportFuel, _fuelStationsSupplied, _aoe,
        _airportFuelRequired, _fuelOrder, _delivery, _delivered, _fuelOrderAssign, _fuelOrderPrice, _priceDetails,
        _deliveryQuantity, _deliveredQuantity, _createOrder, _newOrderButton, _countdown);
REFLECT(FuelStationPopupInfo, _fuelAvailable, _fuelAvailableTitle, _fuelRemaining, _flowCapacity, _airportFlowCapacity,
        _incomePerDrop, _truckFuelCapacity, _truckAircraftRefuelSpeed);

}  // namespace

}  // namespace paxhaven
