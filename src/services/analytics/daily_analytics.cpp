/*
 * Sends a daily set of analytics about the current airport and the player, from finances and
 * currencies to buildings, objectives and licences. LogDailyAnalyticsEventsIfNeeded drives it and
 * records the day only after the last event. The financial breakdown starts as rows of the save,
 * which GetFinancialAnalytics filters, sums by operation id and lays out by the two entry tables.
 * Structured data such as ranks or building lists is built as JSON and sent as text in a single
 * parameter.
 */
#include <charconv>
#include <cmath>
#include <map>

#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "economy/wallet/consumable.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation_id.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "foundation/failures/debug_utils.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/helpers/time/times.h"
#include "foundation/player/player_data.h"
#include "progression/objectives/airline_objective_data.h"
#include "save/gateway/user_save_manager.h"
#include "save/player.h"
#include "save/tables/airport_tables.h"
#include "save/tables/financial_operation_table.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/objective_tables.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/equipment/engine_pavements.h"

namespace paxhaven {

namespace {

/// The double that reads as the float's shortest text, so that 0.1 is written 0.1 and not 0.10000000149011612.
double ShortestOf(float value) {
    if (!std::isfinite(value)) return value;
    const std::string text = fmt::format("{}", value);
    // Starting from the widened float means that a failed parse, which leaves the target
    // untouched, still returns the original number.
    double shortest = value;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
}

// Lengths in seconds. The monthly figures use 28 days, 28 * 86,400 = 2,419,200, and not a calendar
// month.
constexpr std::int64_t kDay = 86'400, kWeek = 604'800, kFourWeeks = 2'419'200;

using Id = FinancialOperationId;

struct Entry {
    const char* Key;
    std::vector<Id> Ids;
};

// An operation id reaches the breakdown only if this table or the expense table lists it. An id
// that parses but stands in neither is summed without any error and then left unread.
const std::vector<Entry>& RevenueEntries() {
    static const std::vector<Entry> entries = {
        {"business_angel", {Id::BusinessAngelBank}},
        {"aircraft_charge", {Id::AircraftCharges}},
        {"signing_bonus", {Id::ContractSigningBonus}},
        {"pax_charge", {Id::PaxCharges}},
        {"fuel_service", {Id::FuelServiceRevenues}},
        {"catering_service", {Id::CateringServiceRevenues}},
        {"inspection_service", {Id::InspectionServiceRevenues}},
        {"luggage_service", {Id::LuggageServiceRevenues, Id::BaggageCarouselCosts}},
        {"christmas_service", {Id::ChristmasServiceRevenues}},
        {"cabin_cleaning_service", {Id::CabinCleaningServiceRevenues}},
        {"shop_sales", {Id::ShopSales}},
        {"shop_rent", {Id::ShopRent}},
        {"ga_charge", {Id::GeneralAviation}},
        {"dismantle", {Id::Dismantling}},
        {"mission_reward", {Id::MissionReward, Id::DailyMissionReward, Id::BigDailyReward}},
        {"level_reward", {Id::LevelReward}},
        {"daily_calendar_rewards", {Id::CalendarDailyReward}},
        {"airline_pass_rewards", {Id::AirlinePassReward}},
        {"funnel_rewards", {Id::FunnelReward}},
        {"achievement_rewards", {Id::AchievementReward}},
        {"livery_objective_rewards", {Id::LiveryObjectiveReward}},
        {"durev_ad_uzudi_rewards", {Id::DurevAdUzudiReward}},
    };
    return entries;
}

const std::vector<Entry>& ExpenseEntries() {
    static const std::vector<Entry> entries = {
        {"operations_spent",
         {Id::Operations, Id::Upgrade, Id::Expansion, Id::VehiclePurchase, Id::VehicleSale, Id::BuildablePurchase}},
        {"repairs", {Id::Repairs}},
        {"runway_dailycost", {Id::RunwayCosts}},
        {"taxiway_dailycost", {Id::TaxiwayCosts}},
        {"ramp_sh_dailycost", {Id::ShortHaulRampCosts}},
        {"ramp_mh_dailycost", {Id::MediumHaulRampCosts}},
        {"ramp_lh_dailycost", {Id::LongHaulRampCosts}},
        {"ramp_ga_dailycost", {Id::GeneralAviationRampCosts}},
        {"penalty_breakdown", {Id::ContractBreak}},
        {"fuel_cost", {Id::FuelServiceExpenses}},
        {"catering_cost", {Id::CateringServiceExpenses}},
        {"inspection_cost", {Id::InspectionServiceExpenses}},
        {"luggage_cost", {Id::LuggageServiceExpenses}},
        {"christmas_service_cost", {Id::ChristmasServiceExpenses}},
        {"cabin_cleaning_cost", {Id::CabinCleaningServiceExpenses}},
        {"shop_dailycost", {Id::ShopCosts}},
        {"checkin_dailycost", {Id::CheckInDeskCosts}},
        {"security_dailycost", {Id::SecurityGateCosts}},
        {"police_dailycost", {Id::PoliceControlCosts}},
        {"boarding_dailycost", {Id::BoardingDeskCosts}},
        {"decorations_purchased", {Id::DecorationPurchase}},
        {"atc_dailycost", {Id::ATCCosts}},
        {"administrative_building_dailycost", {Id::AdministrativeBuildingExpenses}},
        {"vehicle_depot_dailycost", {Id::VehicleDepotCosts, Id::VehicleDepotSlotPurchase}},
        {"fuel_order", {Id::FuelOrder}},
        {"buildable_skin_purchase", {Id::BuildableSkinPurchase, Id::Undefined}},
        {"token_shop_purchase", {Id::TokensShopPurchase}},
        {"contract_shop_refresh", {Id::ContractShopRefresh}},
        {"luggage_service", {Id::LuggageServiceRevenues, Id::BaggageCarouselCosts}},
        {"airport_unlocks", {Id::AirportUnlock}},
        {"garbage_clean_order", {Id::GarbageCleanOrder}},
        {"recurring_reward_rewards", {Id::RecurringReward}},
        {"skip_time_shop_purchase", {Id::SkipTimeShopPurchase}},
        {"worksite_shop_purchase", {Id::WorksiteShopPurchase}},
        {"auto_planning", {Id::AutoPlanning}},
    };
    return entries;
}

/// Counted nowhere, in any currency.
constexpr Id kIgnored[] = {Id::AirlineUnlock,
                           Id::PackShopPurchase,
                           Id::SoftCurrencyShopPurchase,
                           Id::HardCurrencyShopPurchase,
                           Id::SpeedUp,
                           Id::ContractSlotUnlock,
                           Id::PerfectContractReward,
                           Id::WorkersShopPurchase,
                           Id::GeneralAviationParking,
                           Id::PlaneHangarExpenses};
/// Counted only in dollars.
constexpr Id kDollarsOnly[] = {Id::MissionReward, Id::DailyMissionReward, Id::BigDailyReward, Id::BuildablePurchase};

// Rounds the game time down to a multiple of the length by integer division: at time 200,000 a day
// gives 200,000 / 86,400 = 2, so the start is 172,800. The periods are thus aligned blocks and not
// the last 24 hours or 7 days. The length must not be zero.
std::int64_t PeriodStart(std::int64_t length) {
    return GameEngine::GetTime() / length * length;
}

std::vector<FinancialOperationRow> OperationsOf(std::int64_t length) {
    return Saved<FinancialOperationTable>().SelectFinancialOperationsRow(PeriodStart(length));
}

// Adds the values as stored, whatever their currency or operation; the filters of
// GetFinancialAnalytics do not apply to these totals. No rows give 0.
std::int64_t Sum(const std::vector<FinancialOperationRow>& rows) {
    std::int64_t sum = 0;
    for (const FinancialOperationRow& row : rows) sum += row.Value;
    return sum;
}

std::string Decimal(std::int64_t value) {
    return std::to_string(value);
}

std::string AirportId() {
    return Airport::Current() ? Airport::Current()->Id() : std::string();
}

// Takes the parameters by value because it appends to them before moving them on. A caller that
// added airport_id itself would send it twice.
void Send(const std::string& name, AnalyticsParameters parameters, bool withAirport = true) {
    if (withAirport) parameters.push_back({"airport_id", AirportId()});
    VelkorAnalytics::LogEvent(name, true, false, std::move(parameters));
}

bool IsHardCurrency(const std::string& currencyId) {
    const Ptr<Currency> currency = CurrencyManager::GetCurrency(currencyId);
    return currency && currency->Info()->GetCurrencyType() == CurrencyType::HardCurrency;
}

// The tuple holds the disabled count first, then the enabled one. Both are ints, so swapping them
// would compile and silently exchange the two figures.
Json BuildableList(const std::vector<std::tuple<int, int, std::string>>& infos) {
    // Created as an array so that an empty list is written as [] and not as null.
    Json list = Json::array();
    for (const auto& [disabled, enabled, id] : infos) {
        Json info = Json::object();
        info["Disabled"] = disabled;
        info["Enabled"] = enabled;
        info["BuildableId"] = id;
        list.push_back(info);
    }
    return list;
}

void LogPlayerProfile() {
    std::int64_t generalAviationFlights = 0;
    for (const auto& ramp : SimulationEngine::GetEngineBuildablesOfType<EngineGeneralAviationRamp>())
        generalAviationFlights += ramp->Flights().Count();
    // Inspection is listed unconditionally, and each available service follows after a comma: with
    // services of ids a and b available the text is "inspection, a, b".
    std::string services = "inspection";
    for (const Ref<Service>& service : GameData::Get().AllServices) {
        if (ServiceExtensions::IsAvailable(service)) services += ", " + service->Id();
    }
    int unlocked = 0;
    Json ranks = Json::object();
    if (const auto& airlines = PlayerAirlineManager::Instance()) {
        for (const Ptr<PlayerAirline>& airline : airlines->AllAirlines()) {
            if (!airline->IsUnlocked().Value()) continue;
            // Counted before the pass is checked: an unlocked airline without pass data adds to
            // the number but gets no rank, so the count can exceed the entries in ranks.
            ++unlocked;
            if (airline->PassData()) ranks[airline->AirlineId()] = airline->PassData()->PassCurrentRank().Value();
        }
    }
    Send("player_profile",
         {{"commercial_flights", Decimal(Saved<FlightPerformanceQueries>().CountFlightPerformances(""))},
          {"ga_flight", Decimal(generalAviationFlights)},
          {"pax_welcomed", Player::Data().TotalPaxCount().Value()},
          {"services_operational", services},
          {"airlines_unlocked", unlocked},
          {"airline_ranks", ranks.dump()}});
}

// Goes through the configurations and counts the buildings that share each id, so a building whose
// id has no configuration is not reported. With 3 active buildings and 1 inactive of one id, the
// entry holds Enabled 3 and Disabled 1.
void LogEquipments() {
    std::vector<std::tuple<int, int, std::string>> indoor, outdoor;
    const auto& buildables = GameEngine::BuildableManager().Buildables();
    for (const Ref<BuildableConfiguration>& configuration : GameData::AllBuildableConfigurations()) {
        int enabled = 0, disabled = 0;
        for (const Ref<Buildable>& buildable : buildables) {
            if (buildable->BuildableId() != configuration->Id()) continue;
            ++(buildable->IsActive() ? enabled : disabled);
        }
        if (enabled == 0 && disabled == 0) continue;
        (configuration->IsInterior() ? indoor : outdoor).emplace_back(disabled, enabled, configuration->Id());
    }
    Send("indoor_equipments", {{"buildable", BuildableList(indoor).dump()}});
    Send("outdoor_equipments", {{"buildable", BuildableList(outdoor).dump()}});
}

}  // namespace

// Returns the revenue parameters first and the expense ones second, an order the caller relies on.
// The rows are read and summed once, and both lists are drawn from the same sums.
std::pair<AnalyticsParameters, AnalyticsParameters> VelkorAnalytics::GetFinancialAnalytics(std::int64_t periodSeconds) {
    std::map<Id, std::int64_t> sums;
    const std::string dollars = CurrencyManager::GetCurrency(CurrencyType::Dollar)->Info()->Id();
    for (const FinancialOperationRow& row : OperationsOf(periodSeconds)) {
        const auto id = ParseEnum<Id>(row.OperationId);
        // An id text that the enum does not know is logged and reported, and only that row is
        // dropped, so the other figures still go out.
        if (!id) {
            Log::Error("No analytics for " + row.OperationId);
            DebugUtils::Report<NoAnalyticsFoundForOperation>("Operation " + row.OperationId);
            continue;
        }
        if (std::ranges::count(kIgnored, *id) > 0) continue;
        // For example, a MissionReward row of 100 dollars is added, while one of 5 in another
        // currency is dropped.
        if (std::ranges::count(kDollarsOnly, *id) > 0 && row.CurrencyId != dollars) continue;
        sums[*id] += row.Value;
    }
    const auto list = [&](const std::vector<Entry>& entries) {
        AnalyticsParameters parameters;
        for (const Entry& entry : entries) {
            std::int64_t sum = 0;
            // The test is needed because at throws for an id that had no rows. Each key is sent
            // even when its sum is 0: MissionReward 100 and DailyMissionReward 50 with no
            // BigDailyReward give a mission_reward of 150.
            for (const Id id : entry.Ids) sum += sums.contains(id) ? sums.at(id) : 0;
            parameters.push_back({entry.Key, sum});
        }
        return parameters;
    };
    return {list(RevenueEntries()), list(ExpenseEntries())};
}

// The parameter names are the consumables' own ids, so the set of keys follows the content. It
// logs directly and not through Send, so no airport_id is added here.
void VelkorAnalytics::LogDailyConsumableEvent() {
    AnalyticsParameters parameters;
    for (const auto& [id, consumable] : ConsumableManager::Consumables())
        parameters.push_back({id, Decimal(consumable->Amount())});
    VelkorAnalytics::LogEvent("player_consumable", true, false, std::move(parameters));
}

// Without a current airport or a save it returns and leaves the stored day alone, so a later call
// on the same day can still send.
void VelkorAnalytics::LogDailyAnalyticsEventsIfNeeded() {
    const Ref<AirportData> airport = Airport::Current();
    if (!airport || !UserSaveManager::UserSave()) return;
    // The key contains the airport's id, so each airport has its own mark, and playing two on one
    // day sends two sets.
    const std::string key = airport->Id() + "_last_day_analytics_was_sent";
    // Whole days of the timestamp, for example 172,800 / 86,400 = 2. PeriodStart reads the time
    // from GameEngine instead, so the day that gates sending need not change together with the day
    // that the figures cover.
    const int today = static_cast<int>(Times::GetCurrentIrlTimestamp() / kDay);
    if (Preferences::GetInt(key) == today) return;

    const std::vector<FinancialOperationRow> day = OperationsOf(kDay);
    // Counts the rows, not their amounts: three operations of 10 give 3.
    const auto hardCurrency =
        std::ranges::count_if(day, [](const FinancialOperationRow& row) { return IsHardCurrency(row.CurrencyId); });
    Send("airport_finance", {{"daily_revenue", Decimal(Sum(day))},
                             {"weekly_revenu", Decimal(Sum(OperationsOf(kWeek)))},
                             {"monthly_revenue", Decimal(Sum(OperationsOf(kFourWeeks)))},
                             {"daily_hc_transactions", Decimal(hardCurrency)}});

    const auto daily = GetFinancialAnalytics(kDay);
    const auto weekly = GetFinancialAnalytics(kWeek);
    const auto monthly = GetFinancialAnalytics(kFourWeeks);
    Send("airport_revenues_details_daily", daily.first);
    Send("airport_expenses_details_daily", daily.second);
    Send("airport_revenues_details_weekly", weekly.first);
    Send("airport_expenses_details_weekly", weekly.second);
    Send("airport_revenues_details_monthly", monthly.first);
    Send("airport_expenses_details_monthly", monthly.second);

    LogPlayerProfile();
    const auto amount = [](CurrencyType type) { return Decimal(CurrencyManager::GetAmount(type)); };
    Send("player_currencies", {{"sc", amount(CurrencyType::Dollar)},
                               {"hc", amount(CurrencyType::HardCurrency)},
                               {"airline_tokens", amount(CurrencyType::AirlineToken)},
                               {"construct_tokens", amount(CurrencyType::ConstructToken)},
                               {"airport_tokens", amount(CurrencyType::AirportToken)},
                               {"event_tokens", amount(CurrencyType::Event)}});
    LogDailyConsumableEvent();
    LogEquipments();
    LogEvent(AirlineObjectivesProgressEvent(), true);
    LogEvent(LicencesProgressEvent(), true);
    // Must stay last: if a step above throws or the app stops, the day is not marked and the next
    // call sends the set again, including events already logged.
    Preferences::SetInt(key, today);
}

}  // namespace paxhaven

namespace paxhaven {

// The content tells which objective ids unlock a livery, and the saved rows are then kept or
// dropped by that list. A row whose objective is no longer in the content is therefore dropped as
// well.
AnalyticsParameters AirlineObjectivesProgressEvent::FormatParameters() const {
    std::vector<std::string> liveryObjectives;
    for (const Ref<Airline>& airline : GameData::Get().AllAirlines) {
        for (const Ref<AirlineObjectiveData>& data : AirlineExtensions::GetAllUnlockObjectiveData(*airline)) {
            if (data.Is<FlightLiveryUnlockData>()) liveryObjectives.push_back(data->Id());
        }
    }
    Json records = Json::array();
    for (const AirlineObjectiveRow& row : Saved<ObjectiveTables>().RequestAllAirlineUnlockObjectivesFromSave()) {
        if (std::ranges::find(liveryObjectives, row.ObjectiveId) == liveryObjectives.end()) continue;
        const Ref<AirportData> airport = GameData::GetAirport(row.AirportId);
        Json record = Json::object();
        record["ObjectiveId"] = row.ObjectiveId;
        record["AirlineId"] = row.AirlineId;
        // An airport that the content has lost has no text id.
        record["AirportId"] = airport ? Json(airport->Id()) : Json(nullptr);
        record["Progress"] = ShortestOf(row.Progress);
        records.push_back(record);
    }
    return {{"airline_objectives_progress", records.dump()}};
}

// Sends the fetched rows without a filter, with the state written as text; no rows give an empty
// array.
AnalyticsParameters LicencesProgressEvent::FormatParameters() const {
    Json records = Json::array();
    for (const LicenceScreenLicenceRow& row : Saved<AirportTables>().FetchLicenceScreenRows()) {
        Json record = Json::object();
        record["LicenceId"] = row.Id;
        record["State"] = ToString(row.State);
        records.push_back(record);
    }
    return {{"licence_states", records.dump()}};
}

}  // namespace paxhaven
