// The missions that measure money: the best day, the shops' sales and rent, what boarding passengers spend, and the
// taps that collect a shop's gains.

#include "airlines/flights/commercial_flight.h"
#include "airport/aircraft/aircraft.h"
#include "airport/buildables/terminal/shop.h"
#include "app/config/equipment/terminal_infos.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "economy/wallet/financial_operation.h"
#include "economy/wallet/financial_operation_id.h"
#include "foundation/events/messenger_events.h"
#include "progression/missions/mission_kind.h"
#include "save/tables/financial_operation_table.h"
#include "simulation/aircraft/commercial_engine_aircraft.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_pax_services.h"
#include "simulation/passengers/engine_passenger.h"

namespace paxhaven {

namespace {

// Money missions come in pairs. A data class holds the configured filters and, for some kinds, a
// starting value read from the saved financial operations; its CreateRuntimeObject makes the
// mission that does the counting. In RegisterListeners a mission attaches itself to the clock, the
// simulation, the messages or the placed buildables, keeps the subscriptions in Disposables, and
// lets the handlers push progress. The shop and boarding missions walk a live collection and
// subscribe to the items they accept, so later arrivals take the same path. Amounts are handled as
// integers and become float when handed to the progress.
constexpr std::int64_t kDay = 86'400;

// Reads the value at the moment of the call, so an income that changes while a mission runs
// applies to the purchases counted from then on.
std::int64_t IncomeByPax(const EngineShop& shop) {
    return shop.GetShopInfo().IncomeByPax().Value();
}

}  // namespace

class DailyIncomeMission;
class ShopMoneyMission;
class DutyFreeRentMission;
class GatePaxRevenueEarnedMission;
class TapOnShopMission;
class TapOnShopGainsMission;

/// The best income of one game day.
class DailyIncomeMissionData final : public MissionData {
    REFLECTED(DailyIncomeMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override {
        return Saved<FinancialOperationTable>().FetchMaxDailyIncomeFromSave();
    }
};

// The progress is a record, not a running total: a finished day moves it only by beating it.
class DailyIncomeMission final : public MissionOf<DailyIncomeMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(GameEngine::TimeManager().DayChanged().Subscribe([this] {
            const float income = static_cast<float>(IncomeOfTheDayThatEnded());
            // With 5,000 on record, a day of 4,200 changes nothing and one of 6,100 replaces it; a
            // tie is ignored too.
            if (income > Progress().Value()) SetProgress(income);
        }));
    }

    /// The day changes just after midnight, so the day to measure is the one before the current one.
    static std::int64_t IncomeOfTheDayThatEnded() {
        // Integer division cuts the time down to the last midnight. At 200,000 seconds it gives 2
        // * 86,400 = 172,800, so the day to measure starts at 86,400 and ends just before 172,800.
        const std::int64_t today = GameDate::Now() / kDay * kDay;
        std::int64_t sum = 0;
        // The select is given just the start of the day, so the loop itself has to leave out the
        // rows of the day that has begun; a row dated exactly at midnight belongs to the new day.
        for (const FinancialOperationRow& row :
             Saved<FinancialOperationTable>().SelectFinancialOperationsRow(today - kDay))
            if (row.Date < today) sum += row.Value;
        return sum;
    }
};

// Declared ahead because the short form of friend used by the data classes below needs a name that
// is already known.
class ReachRevenueFromBuildableMission;
class ReachRevenueFromServiceMission;

/// What the shops sell; the subclasses take only some of them.
class ShopMoneyMissionData : public MissionData {
    REFLECTED(ShopMoneyMissionData, MissionData);

protected:
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override {
        return static_cast<float>(Saved<FinancialOperationTable>().SumFinancialOperationValues(
            {ToString(FinancialOperationId::ShopSales), ToString(FinancialOperationId::ShopRent)}));
    }
};

/// The sales of some kinds of shop.
class ReachRevenueFromBuildableMissionData final : public ShopMoneyMissionData {
    REFLECTED(ReachRevenueFromBuildableMissionData, ShopMoneyMissionData);
    friend ReachRevenueFromBuildableMission;

    Ptr<Mission> CreateRuntimeObject() const override;

    // Shops are matched by the id of their info. An empty list accepts no shop at all.
    std::vector<Ref<ShopInfo>> _acceptedBuildables;
};

/// The sales of the shops that offer a passenger service.
class ReachRevenueFromServiceMissionData final : public ShopMoneyMissionData {
    REFLECTED(ReachRevenueFromServiceMissionData, ShopMoneyMissionData);
    friend ReachRevenueFromServiceMission;

    Ptr<Mission> CreateRuntimeObject() const override;

    // Must be set: the mission reads its id for each service it compares with a shop's own.
    Ref<PaxServiceConfig> _service;
};

// Money comes in by two routes that must not overlap: single purchases seen live through
// UncollectedEarnings, and the purchases of a catch-up simulation, added in one go by Settle.
class ShopMoneyMission : public MissionOf<ShopMoneyMissionData> {
public:
    void RegisterListeners() override {
        // Read once at registration and captured, so that the handler gives the same answer for
        // shops that arrive later.
        const bool settle = CountsPresentItems();
        Disposables.Add(Arrivals(SimulationEngineData::Instance().EngineShops, true)
                            .Subscribe([this, settle](const Ptr<EngineShop>& shop) {
                                // The filter runs before anything is subscribed, so a refused shop
                                // costs no listener and is not asked about again.
                                if (shop && Follows(*shop)) SubscribeToEarnings(shop, settle);
                            }));
    }

protected:
    /// Every shop; the subclasses keep some of them.
    virtual bool Follows(const EngineShop&) const { return true; }

private:
    /// Each purchase in play raises the uncollected gains; those of a catch-up are settled when it ends.
    void SubscribeToEarnings(const Ptr<EngineShop>& shop, bool settleNow) {
        const EngineShop* followed = shop.get();
        // Skip(1) drops the current value replayed on subscription, which is an old balance and
        // not a purchase. After that, a change to a balance above zero stands for one purchase:
        // with an income of 12, going from 24 to 36 adds 12, and falling to 0 adds nothing.
        Disposables.Add(shop->UncollectedEarnings.Skip(1).Subscribe([this, followed](std::int64_t uncollected) {
            if (uncollected > 0) IncrementProgress(static_cast<float>(IncomeByPax(*followed)));
        }));
        // Covers a catch-up that was over before the mission registered. If one is still running,
        // nothing is settled here, because the subscription below does it at the end and the same
        // purchases would otherwise be added twice.
        if (settleNow && !LightSimulation::SimulationIsRunning().Value()) Settle(*shop);
        // Skip(1) matters here as well: without it, a simulation already at rest would replay
        // false and settle the shop at once, whatever settleNow says.
        Disposables.Add(LightSimulation::SimulationIsRunning().Skip(1).Subscribe([this, followed](bool running) {
            if (!running) Settle(*followed);
        }));
    }
    // Adds up the purchase counts of all the days and prices them together: counts of 3 and 5 at
    // an income of 12 give 96 in a single increment. With no purchases the progress is left alone.
    void Settle(const EngineShop& shop) {
        std::int64_t purchases = 0;
        for (const auto& [day, count] : shop.SimulationShopPurchasesCount) purchases += count;
        if (purchases > 0) IncrementProgress(static_cast<float>(purchases * IncomeByPax(shop)));
    }
};

class ReachRevenueFromBuildableMission final : public ShopMoneyMission {
    bool Follows(const EngineShop& shop) const override { return IsAcceptedBuildable(shop); }
    bool IsAcceptedBuildable(const EngineShop& shop) const {
        const auto& accepted = static_cast<const ReachRevenueFromBuildableMissionData&>(Data())._acceptedBuildables;
        // Compares ids rather than references, so two references to the same kind of shop match
        // even if they are different objects.
        return std::ranges::any_of(accepted,
                                   [&](const Ref<ShopInfo>& each) { return each->Id() == shop.GetShopInfo().Id(); });
    }
};

class ReachRevenueFromServiceMission final : public ShopMoneyMission {
    bool Follows(const EngineShop& shop) const override { return IsShopAssociatedWithService(shop); }
    bool IsShopAssociatedWithService(const EngineShop& shop) const {
        const auto& service = static_cast<const ReachRevenueFromServiceMissionData&>(Data())._service;
        // One matching service is enough when a shop offers several; a shop that offers none is
        // never followed.
        return std::ranges::any_of(shop.GetShopInfo().PaxServices(),
                                   [&](const Ref<PaxServiceConfig>& each) { return each->Id() == service->Id(); });
    }
};

/// The rent that the shops pay at each new day.
class DutyFreeRentMissionData final : public MissionData {
    REFLECTED(DutyFreeRentMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class DutyFreeRentMission final : public MissionOf<DutyFreeRentMissionData> {
public:
    void RegisterListeners() override {
        // The amount comes with the message and is added as it is; the mission does not look at
        // the shops itself.
        Disposables.Add(Messenger::AddListener(MessengerEvents::DutyFreeRentEarned,
                                               [this](int rent) { IncrementProgress(static_cast<float>(rent)); }));
    }
};

/// What the passengers of each airliner have spent, added once per flight, when it starts boarding.
class GatePaxRevenueEarnedMissionData final : public MissionData {
    REFLECTED(GatePaxRevenueEarnedMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class GatePaxRevenueEarnedMission final : public MissionOf<GatePaxRevenueEarnedMissionData> {
public:
    void RegisterListeners() override {
        // Captured by the handler below to tell a mission that has just started from one that is
        // taken up again.
        const bool present = CountsPresentItems();
        Disposables.Add(Arrivals(SimulationEngineData::Instance().EngineAircraftList, true)
                            .Subscribe([this, present](const Ptr<IEngineAircraft>& each) {
                                // The list holds other kinds of aircraft too; the cast gives null
                                // for them and they are passed over.
                                const auto aircraft = each.As<CommercialEngineAircraft>();
                                if (!aircraft) return;
                                // One that boards already counts only for a mission that has just started.
                                const bool boardingNow = aircraft->Status().Value() == AircraftStatus::Boarding;
                                // The status replays its current value on subscription. An
                                // aircraft already boarding is therefore counted at once for a new
                                // mission, while for a resumed one Skip(1) drops that replay and
                                // the next change to Boarding counts. In the other cases nothing
                                // is skipped, and Where discards the statuses that come before
                                // boarding. Take(1) ends the subscription after the first hit, so
                                // a repeated Boarding status cannot add the spendings again.
                                Disposables.Add(
                                    aircraft->Status()
                                        .Skip(boardingNow && !present ? 1 : 0)
                                        .Where([](AircraftStatus status) { return status == AircraftStatus::Boarding; })
                                        .Take(1)
                                        .Subscribe([this, aircraft] { AddSpendings(*aircraft); }));
                            }));
    }

private:
    // Finds the passengers by flight id among all those in the simulation, since the sum is not
    // kept per aircraft. The aircraft must have a flight, as its id is read without a check.
    void AddSpendings(const CommercialEngineAircraft& aircraft) {
        const std::string& flightId = aircraft.Flight()->FlightId();
        std::int64_t spent = 0;
        for (const Ptr<EnginePassenger>& passenger : SimulationEngineData::Instance().EnginePassengers) {
            // Passengers without a flight have to be ruled out first, before the id is read.
            if (!passenger->Flight || passenger->Flight->FlightId() != flightId) continue;
            // The tags don't matter here: a passenger with 15 and 30 under two tags and another
            // with 5 give 50, added as one increment.
            for (const auto& [tag, amount] : passenger->SpendingsByServiceTag()) spent += amount;
        }
        if (spent > 0) IncrementProgress(static_cast<float>(spent));
    }
};

/// Counts the taps that collect a shop's gains; the other kind adds what they collected.
class TapOnShopMissionData final : public MissionData {
    REFLECTED(TapOnShopMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class TapOnShopGainsMissionData final : public MissionData {
    REFLECTED(TapOnShopGainsMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

/// Follows the taps on every shop, those built later included.
template <class TData>
class ShopTapMission : public MissionOf<TData> {
public:
    void RegisterListeners() override {
        // The explicit this-> is required: the base class depends on TData, so the compiler does
        // not look into it for a plain Disposables.
        this->Disposables.Add(
            Arrivals(GameEngine::BuildableManager().Buildables(), true).Subscribe([this](const Ref<Buildable>& each) {
                const auto* shop = dynamic_cast<const Shop*>(each.Get());
                if (!shop) return;
                // The two OnTap are different: the shop's is the stream of taps, and the one
                // called in the handler is the virtual method below, which decides what a tap is
                // worth.
                this->Disposables.Add(shop->OnTap().Subscribe([this](std::int64_t collected) { OnTap(collected); }));
            }));
    }

protected:
    virtual void OnTap(std::int64_t collected) = 0;
};

class TapOnShopMission final : public ShopTapMission<TapOnShopMissionData> {
    // The amount is ignored, so a large collection and a small one both count as one tap.
    void OnTap(std::int64_t) override { IncrementProgress(1); }
};

class TapOnShopGainsMission final : public ShopTapMission<TapOnShopGainsMissionData> {
    void OnTap(std::int64_t collected) override { IncrementProgress(static_cast<float>(collected)); }
};

// The factories stand after the mission classes because making an object needs its complete type,
// while the missions in turn need their data classes defined first.
Ptr<Mission> DailyIncomeMissionData::CreateRuntimeObject() const {
    return Made<DailyIncomeMission>();
}
Ptr<Mission> ShopMoneyMissionData::CreateRuntimeObject() const {
    return Made<ShopMoneyMission>();
}
Ptr<Mission> ReachRevenueFromBuildableMissionData::CreateRuntimeObject() const {
    return Made<ReachRevenueFromBuildableMission>();
}
Ptr<Mission> ReachRevenueFromServiceMissionData::CreateRuntimeObject() const {
    return Made<ReachRevenueFromServiceMission>();
}
Ptr<Mission> DutyFreeRentMissionData::CreateRuntimeObject() const {
    return Made<DutyFreeRentMission>();
}
Ptr<Mission> GatePaxRevenueEarnedMissionData::CreateRuntimeObject() const {
    return Made<GatePaxRevenueEarnedMission>();
}
Ptr<Mission> TapOnShopMissionData::CreateRuntimeObject() const {
    return Made<TapOnShopMission>();
}
Ptr<Mission> TapOnShopGainsMissionData::CreateRuntimeObject() const {
    return Made<TapOnShopGainsMission>();
}

REFLECT(DailyIncomeMissionData);
REFLECT(ShopMoneyMissionData);
// Fields are listed for the two filtered shop kinds alone; the other data classes in this group
// declare none.
REFLECT(ReachRevenueFromBuildableMissionData, _acceptedBuildables);
REFLECT(ReachRevenueFromServiceMissionData, _service);
REFLECT(DutyFreeRentMissionData);
REFLECT(GatePaxRevenueEarnedMissionData);
REFLECT(TapOnShopMissionData);
REFLECT(TapOnShopGainsMissionData);

}  // namespace paxhaven
