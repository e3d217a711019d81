/*
 * Keeps the running figures of shops and creates and frees the seats of seat packages. A purchase
 * made in play counts a customer and marks the shop dirty, while one made by the simulation also
 * books the cash under its day. Daily figures grow until the new day sets them back to zero, and
 * the totals carry on.
 */
#include "simulation/equipment/engine_pax_services.h"

#include "engine/locale/format.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"

namespace paxhaven {

namespace {

void Increase(ReactiveProperty<std::int64_t>& figure, std::int64_t amount) {
    figure.SetValue(figure.Value() + amount);
}

}  // namespace

REFLECT(PAXServiceEngineEquipment);
REFLECT(EnginePAXService);
REFLECT(EngineShop);
REFLECT(EngineSeatPackage);

void PAXServiceEngineEquipment::Reset() {
    EngineEquipmentWithQueue::Reset();
    PassengerCount = 0;
}

void EngineShop::MakeInGamePurchase() {
    Increase(DailyCustomers, 1);
    _isDirty = true;
}

void EngineShop::MakeSimulationPurchase(std::int64_t day) {
    const std::int64_t income = GetShopInfo().IncomeByPax().Value();
    SimulationShopPurchasesCount[day] =
        SimulationShopPurchases.contains(day) ? SimulationShopPurchasesCount[day] + 1 : 1;
    SimulationShopPurchases[day] += income;
    Increase(DailyCashEarned, income);
    Increase(TotalCashEarned, income);
    Increase(DailyCustomers, 1);
}

// The rent depends on the shop's size and not on its sales: 6 tiles earn 600 a day.
void EngineShop::OnNewDay() {
    Increase(TotalRentEarned, RentEarnings());
    Messenger::Broadcast(MessengerEvents::DutyFreeRentEarned, RentEarnings());
    DailyCashEarned.SetValue(0);
    DailyCustomers.SetValue(0);
}

std::string EngineShop::GetFormattedAttractiveness() const {
    return Format("{0} %", GetShopInfo().Attractiveness() * 100);
}

std::string EngineShop::GetFormattedDailyCustomers() const {
    return Format("{0}{1}", DailyCustomers.Value(), "<sprite=11 tint=1>");
}

void EngineShop::Reset() {
    PAXServiceEngineEquipment::Reset();
    SimulationShopPurchases.clear();
}

// The package holds each seat by pointer, so the returned reference stays valid when later seats
// make the vector grow. The given height is dropped, and the seat is put at y = 0.
EnginePassengerWaitingPoint& EngineSeatPackage::AddSeat(Vector3 position, Quaternion rotation, std::string animation) {
    EnginePassengerWaitingPoint& seat = *_seats.emplace_back(Make<EnginePassengerWaitingPoint>());
    seat.SeatPackageId = Id();
    seat.Attractiveness = SeatPackageInfo().Attractiveness();
    seat.SecondsToWait = SeatPackageInfo().TimeToSit();
    seat.Animation = std::move(animation);
    seat.SetPosition({position.x, 0, position.z});
    seat.SetRotation(rotation);
    return seat;
}

void EngineSeatPackage::UpdateAccessibility() {
    // The first seat answers for the whole group; without the empty check, front() would be
    // undefined.
    _seats.empty() ? SetAccessible(false) : UpdateAccessibilityFromSecurity(_seats.front()->Position());
}

void EngineSeatPackage::Reset() {
    for (const Ptr<EnginePassengerWaitingPoint>& seat : _seats) {
        seat->Occupied.SetValue(false);
        seat->OccupiedUntil = 0;
    }
}

}  // namespace paxhaven
