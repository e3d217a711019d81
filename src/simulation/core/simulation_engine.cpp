/*
 * Carries out the steps that concern the whole airport by walking the lists in the shared
 * SimulationEngineData. PayDailyCostsBetween finds the payment times in a span and has the
 * equipment charged at each, which also pays the shops' rents and moves the shops on to their next
 * day. ResetGame prepares trucks, flights, equipment and runway for the next stretch of a replay,
 * and leaves the passengers to ResetPassengers. Where a step can take entries out of a list, the
 * loop goes over a copy of it.
 */
#include "simulation/core/simulation_engine.h"

#include "airlines/flights/commercial_flight.h"
#include "airlines/flights/flight.h"
#include "airport/buildables/terminal/shop.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/micro_info.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/core/strings.h"
#include "engine/locale/translations.h"
#include "save/tables/buildable_tables.h"
#include "simulation/aircraft/engine_aircraft.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/runway/runway_reservation_manager.h"

namespace paxhaven {

namespace {

constexpr std::int64_t kDay = 86'400;

/// Gives what was paid, as a negative amount.
std::int64_t ProcessEquipmentDailyCost(const EngineEquipment& equipment, std::int64_t time) {
    // Stops the costs only: the caller still collects the shops' rents.
    if (!PlayerLevelManager::Instance()->ShouldApplyDailyCost()) return 0;
    const std::string shortage = ReplaceAll(Translations::Translate("Logs/FinancialOperations/EquipmentDailyCosts"),
                                            "#EQUIPMENT", equipment.UID());
    std::int64_t paid = 0;
    for (FinancialOperation& operation : equipment.DailyCostFinancialOperations(time)) {
        CurrencyManager::Pay(operation, shortage, false);
        paid += operation.Value;
    }
    return paid;
}

void StartShopsNextDay(EngineShop& shop, std::int64_t time) {
    CurrencyManager::Earn({FinancialOperationId::ShopRent, CurrencyManager::GetInfo(CurrencyType::Dollar),
                           shop.RentEarnings(), FinancialOperationCategory::Default, time, false});
    // Comes before the figures below are set, so that those of the catch-up are what the shop
    // starts its day with.
    shop.OnNewDay();
    // The catch-up books its sales under the start of their day; the day that begins now may already have some.
    const std::int64_t nextDay = time / kDay * kDay + kDay;
    // A payment at 259,140, which is 23:59 on day 2, gives 259,200, the start of day 3. The check
    // comes first because reading a missing key with the brackets would add an entry.
    if (!shop.SimulationShopPurchases.contains(nextDay)) return;
    shop.DailyCashEarned.SetValue(shop.SimulationShopPurchases[nextDay]);
    // StartCatchUp clears these counts but not the purchases, so a day may be found there and have
    // no count here; it then reads as zero.
    shop.DailyCustomers.SetValue(shop.SimulationShopPurchasesCount[nextDay]);
}

}  // namespace

Ptr<IEngineAircraft> SimulationEngine::GetContractCurrentAircraft(const std::string& contractId) {
    for (const Ptr<IEngineAircraft>& aircraft : EngineAircraftList()) {
        if (aircraft->GetFlight()->GetContractId() == contractId) return aircraft;
    }
    return nullptr;
}

void SimulationEngine::ResetFlights() {
    for (const Ptr<IFlight>& flight : FlightList()) flight->Reset();
}

void SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(std::int64_t time, bool notify) {
    std::int64_t costs = 0, rents = 0;
    for (const Ptr<EngineEquipment>& equipment : GetEngineBuildablesOfType<EngineEquipment>()) {
        // Equipment pays for the day on which it was closed and is free from the next. Closed at
        // noon on day 4, it still pays at 23:59 that day, as 4 > 4 is false, and is passed over on
        // day 5.
        const bool closedAllDay = equipment->Closed.Value() && time / kDay > equipment->ClosedToggleDate / kDay;
        if (closedAllDay || equipment->TotalDailyCost() == 0) continue;
        // The costs add up as a negative number and the rents as a positive one.
        costs += ProcessEquipmentDailyCost(*equipment, time);
        if (const Ptr<EngineShop> shop = equipment.As<EngineShop>()) {
            // Read before the shop moves on to its next day, as is the rent that is booked, so
            // that the total shown matches the money earned.
            rents += shop->RentEarnings();
            StartShopsNextDay(*shop, time);
        }
    }
    if (!notify) return;
    const Ref<CurrencyInfo> dollar = CurrencyManager::GetInfo(CurrencyType::Dollar);
    // The shops' sales float under the money as each coin pays them, not here: the day's end pays only the rents, and
    // one notice of them beside the shops' till read as sales that were never paid.
    MicroInfoManager::Notify(dollar, costs, "SP_Icon_DailyCost");
    MicroInfoManager::Notify(dollar, rents, "SP_Icon_IncomeRent");
}

void SimulationEngine::PayDailyCostsBetween(std::int64_t from, std::int64_t to, bool notify) {
    constexpr std::int64_t kPaymentTime = kDay - 60;
    // From 90,000 to 260,000, the payments fall at 172,740 and 259,140. The first candidate lies
    // on the day of `from` and may already be past, hence the test in the loop. One that falls
    // exactly on `from` is left out and one on `to` is paid, so spans that share a border never
    // pay twice.
    for (std::int64_t due = from / kDay * kDay + kPaymentTime; due <= to; due += kDay) {
        if (due > from) PayEquipmentsDailyCostsAndGetRentEarnings(due, notify);
    }
}

void SimulationEngine::RefillCateringBuildings(std::int64_t lastDate, std::int64_t currentDate) {
    // The dates are subtracted as integers and only the difference becomes a float, which could
    // not hold a large date to the second.
    for (const auto& building : Data().EngineCateringBuildings)
        building->Refill(static_cast<float>(currentDate - lastDate));
}

void SimulationEngine::EmptyCabinCleaningBuildings(std::int64_t lastDate, std::int64_t currentDate) {
    for (const auto& building : Data().EngineCabinCleaningBuildings)
        building->AutoClean(static_cast<float>(currentDate - lastDate));
}

void SimulationEngine::SaveEquipmentsWear() {
    for (const Ptr<EngineEquipment>& equipment : GetEngineBuildablesOfType<EngineEquipment>()) {
        if (!equipment->CanWearOut()) continue;
        equipment->SaveCurrentWear();
        equipment->SaveCurrentWearResistance();
    }
}

void SimulationEngine::SaveShopsTotalEarnings() {
    // Goes through the placed shops rather than their engine twins, as the row to save comes from
    // Shop.
    for (const Ref<Shop>& shop : GameEngine::BuildableManager().All<Shop>())
        Saved<BuildableTables>().UpdateShop(shop->SaveRow());
}

void SimulationEngine::ResetGame(std::int64_t simulationEndTime) {
    ResetGlobalTrucks();
    ResetFlights();
    ResetEquipments();
    RunwayReservationManager::Instance().ClearForSimulation(simulationEndTime);
}

void SimulationEngine::ResetEquipments() {
    // Works on a copy, so that a Reset that changes the list cannot upset the loop.
    for (const Ptr<EngineBuildable>& buildable : Data().EngineBuildables.ToList()) buildable->Reset();
}

void SimulationEngine::StartCatchUp() {
    for (const Ptr<EngineShop>& shop : GetEngineBuildablesOfType<EngineShop>())
        shop->SimulationShopPurchasesCount.clear();
}

void SimulationEngine::AddPassenger(const Ptr<EnginePassenger>& passenger) {
    // RemovePassenger sets this mark before anything else, so a passenger on the way out cannot be
    // added again.
    if (!passenger->NeedsDestroy) Data().EnginePassengers.Add(passenger);
}

void SimulationEngine::RemovePassenger(const Ptr<EnginePassenger>& passenger) {
    passenger->NeedsDestroy = true;
    passenger->LeaveEverything();
    Data().EnginePassengers.Remove(passenger);
}

void SimulationEngine::DestroyDepartingPassengers(const IFlight& flight, std::int64_t time) {
    // Each removal shortens the real list. The copy keeps the loop valid and the passengers alive
    // until it ends.
    for (const Ptr<EnginePassenger>& passenger : EnginePassengers().ToList()) {
        if (!passenger->OnDeparture || passenger->Flight.get() != &flight) continue;
        // Frees the equipment at the given time before the passenger is destroyed.
        passenger->ClearCurrentlyUsedEquipments(time);
        passenger->DestroyPassenger(!passenger->CountAsBoarded);
    }
}

void SimulationEngine::ResetPassengers() {
    for (const Ptr<EnginePassenger>& passenger : EnginePassengers().ToList()) RemovePassenger(passenger);
}

int SimulationEngine::PassengersCountAroundPosition(Vector3 position, int reach) {
    return static_cast<int>(std::ranges::count_if(EnginePassengers(), [&](const Ptr<EnginePassenger>& passenger) {
        // Comparing squares spares a root: with a reach of 25, a passenger 3 and 4 units away
        // along two axes gives 25 and is counted, which makes the radius 5.
        const Vector3 offset = passenger->Position() - position;
        return glm::dot(offset, offset) <= static_cast<float>(reach);
    }));
}

void SimulationEngine::FreeSeat(const EnginePassengerWaitingPoint& seat) {
    if (!seat.Occupied.Value()) return;
    for (const Ptr<EnginePassenger>& passenger : EnginePassengers()) {
        // Returns at once, so the loop does not go on over a list that the call may have changed.
        if (passenger->EngineWaitingPoint().get() == &seat) return passenger->RemoveWaitingPoint();
    }
}

void SimulationEngine::Drop() {
    RunwayReservationManager::Drop();
    // A flight and its passengers hold each other.
    for (const Ptr<IFlight>& flight : FlightList()) flight->ClearValues();
    // Comes last, because the flights cleared above are reached through this data.
    SimulationEngineData::Drop();
}

}  // namespace paxhaven
