/*
 * Fills the model that the hub shows for one airport, from the content and from the save. The
 * constructor takes what needs no save details, the airlines on offer and the haul types;
 * LoadDetails then follows either the locked or the unlocked path, according to `_unlocked`. Each
 * path builds its results in full before it sets them on the reactive properties, so a subscriber
 * does not see a half-filled object. After SetUnlocked, LoadDetails has to be called again to
 * bring in the unlocked airport's figures.
 */
#include "liveops/hub/hub_airport_model.h"

#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_pax_satisfaction.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/content/game_data_initializer.h"
#include "economy/finance/airport_worth.h"
#include "economy/finance/finance_configuration.h"
#include "economy/finance/finance_queries.h"
#include "engine/core/date_time.h"
#include "foundation/logging/logs.h"
#include "liveops/airports/airport_unlock_conditions.h"
#include "liveops/events/live_event_manager.h"
#include "save/tables/airline_tables.h"
#include "save/tables/contract_tables.h"
#include "save/tables/currency_table.h"
#include "save/tables/date_table.h"
#include "save/tables/progress_table.h"

namespace paxhaven {

namespace {

// Without a LiveEventManager the list is empty, and so no airline is marked as having an event.
std::vector<std::string> EventAirlines(const AirportData& airport) {
    const Ref<LiveEventManager> events = LiveEventManager::Instance();
    return events ? events->GetEventAirlinesForAirport(airport.Id()) : std::vector<std::string>();
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Midnight UTC of the first day of that moment's month.
std::int64_t StartOfMonth(std::int64_t unixSeconds) {
    // The 17th of March at 15:30 UTC gives the 1st of March at 00:00 UTC.
    const DateTime date = DateTime::FromUnixSeconds(unixSeconds);
    return DateTime::Utc(date.Year(), date.Month(), 1).ToUnixSeconds();
}

}  // namespace

// The airport must not be null and PlayerAirlineManager must already exist, since both are
// dereferenced while constructing.
HubAirportModel::HubAirportModel(Ref<AirportData> airport, bool unlocked, HubFinanceSources sources)
    : _airport(std::move(airport)), _unlocked(unlocked), _sources(std::move(sources)) {
    SetAirlines();
    SetHaulTypes();
}

void HubAirportModel::SetAirlines() {
    _availableAirlines = PlayerAirlineManager::Instance()->GetAvailableAirportAirlineList(_airport->DatabaseId());
    _highlightedAirlines = GameData::GetHighlightedAirlinesByAirport(_airport->Id());
}

void HubAirportModel::SetHaulTypes() {
    for (const HaulType haul : _airport->HaulTypes()) {
        // General aviation is left out, and a haul type listed twice by the airport is added once.
        if (haul != HaulType::GeneralAviation && !_haulTypes.Contains(haul)) _haulTypes.Add(haul);
    }
}

// Loads nothing itself: it switches the path that LoadDetails takes and marks the present details
// as out of date.
void HubAirportModel::SetUnlocked() {
    _unlocked.SetValue(true);
    DetailsLoaded = false;
}

void HubAirportModel::LoadDetails(const Action& onLoaded) {
    _unlocked.Value() ? LoadUnlocked() : LoadLocked();
    OnDetailsLoaded(onLoaded);
}

void HubAirportModel::OnDetailsLoaded(const Action& onLoaded) {
    DetailsLoaded = true;
    if (onLoaded) onLoaded();
}

// The caller fetches the event airlines once and passes them in, so that the event manager is not
// asked again for each airline.
HubAirportModelAirline HubAirportModel::Entry(const Ref<Airline>& airline, bool unlocked,
                                              const std::vector<std::string>& eventAirlines) const {
    return {airline, unlocked, Contains(eventAirlines, airline->Id()),
            std::ranges::find(_highlightedAirlines, airline) != _highlightedAirlines.end()};
}

void HubAirportModel::LoadLocked() {
    auto conditions = Make<HubAirportModelUnlockConditions>();
    for (const Ref<AirportUnlockConditionData>& condition : _airport->UnlockConditions())
        conditions->Values.push_back({condition, condition->Variable(), condition->GetProgress()});
    // Set only once the list is complete, because setting the property is what tells the
    // subscribers.
    _unlockConditions.SetValue(conditions);
    const std::vector<std::string> events = EventAirlines(*_airport);
    for (const Ref<Airline>& airline : _availableAirlines) _airlines.Add(Entry(airline, false, events));
}

void HubAirportModel::LoadUnlocked() {
    const int id = _airport->DatabaseId();
    _cash.SetValue(Saved<CurrencyTable>().RequestAmountForAirport(FinanceDataUtils::DollarCurrencyId(), id));
    const std::optional<TotalsRow> totals = Saved<TotalsTable>().FetchTotalsFromSaveForAirport(id);
    const std::vector<std::string> events = EventAirlines(*_airport);
    // The list may still hold the entries that LoadLocked added before the airport was unlocked.
    _airlines.Clear();
    const Ref<PlayerAirlineManager> manager = PlayerAirlineManager::Instance();
    for (const Ref<Airline>& airline : _availableAirlines) {
        const Ptr<PlayerAirline> player = manager->TryGetAirlinePlayerDataInUnlockedAirport(airline->Id(), id);
        // An airline on offer but without player data at this airport is logged and left out; the
        // others still load.
        if (!player) {
            Logs::Airline.Error().Write("There is no airline {} in {}! Ignored airline display in HubAirportModel",
                                        airline->Id(), _airport->Id());
            continue;
        }
        _airlines.Add(Entry(airline, player->IsUnlocked().Value(), events));
    }
    // An airport without a totals row in the save counts as having had no passengers.
    LoadOverview(totals ? totals->TotalPaxCount : 0);
    LoadFinances();
}

void HubAirportModel::LoadOverview(std::int64_t pax) {
    const int id = _airport->DatabaseId();
    auto details = Make<HubAirportModelOverviewDetails>();
    details->Pax = pax;
    details->OngoingContracts = Saved<ContractTables>().CountOngoingContractsForAirport(id);
    details->AirlinesSatisfaction = Saved<SatisfactionTable>().GetGlobalSatisfactionForAirport(id);
    const std::vector<PlayerAirlineRow> rows = Saved<AirlineTables>().RequestAirlines(id);
    // The satisfaction is a mean weighted by flights, each airline's average first being divided
    // by its own total points. Shares of 0.8 over 30 flights and 0.4 over 10 give (24 + 4) / 40 =
    // 0.7.
    double weighted = 0, flights = 0;
    for (const PlayerAirlineRow& row : rows) {
        flights += row.TotalFlights;
        const Ref<Airline> airline = GameData::GetAirline(row.AirlineId);
        // An airline that the content no longer has cannot be weighed.
        if (row.TotalFlights <= 0 || !airline || !airline->PaxSatisfaction()) continue;
        weighted += row.AveragePaxSatisfaction / airline->PaxSatisfaction()->TotalPoints() * row.TotalFlights;
    }
    // Before the first flight there is nothing to divide by, so the middle of the range stands in.
    details->PaxSatisfaction = flights > 0 ? static_cast<float>(weighted / flights) : 0.5F;
    _overviewDetails.SetValue(details);
}

void HubAirportModel::LoadFinances() {
    const int id = _airport->DatabaseId();
    // Without a configuration manager the worth keeps the value it had.
    if (const Ref<GlobalConfigManager> config = GlobalConfigManager::Instance())
        _worth.SetValue(FinanceDataUtils::GetTotalAirportWorthFromDatabase(*config->GetAirportWorthInfo(), id));
    // The month is that of the date saved for this airport, not of the device's clock, and the
    // sums below count from its first midnight.
    const std::int64_t start = StartOfMonth(Saved<DateTable>().GameSavedDateForAirport(id));
    // Parallel lists: the same index in both belongs to the same finance target, so they must be
    // filled together.
    std::vector<FinancialOperationId> ids;
    std::vector<FinancialOperationCategory> categories;
    if (_sources.Investments) {
        for (const Ref<FinanceCategoryConfiguration>& category : _sources.Investments->Categories()) {
            for (const FinanceTarget& target : category->Targets()) {
                ids.push_back(target.Id());
                categories.push_back(target.Category());
            }
        }
    }
    auto details = Make<HubAirportModelFinancesDetails>();
    // With no investments source, or one without targets, the plain global sum is used, and 0 when
    // there is none.
    details->BenefitLoss = ids.empty() ? FinanceDataUtils::GetGlobalFinancialSum(start, id).value_or(0)
                                       : FinanceDataUtils::GetBenefitLossForAirport(start, id, ids, categories);
    for (const Ref<FinanceSourceConfiguration>& source :
         {_sources.Airports, _sources.Services, _sources.Administration, _sources.OtherIncomes}) {
        // A source that is not set leaves no entry in the map, so readers must expect a missing
        // key. Two sources with the same key would share one entry, the later replacing the
        // earlier.
        if (source) details->SumsByKey[source->Key()] = FinanceDataUtils::GetFinancialSum(start, id, *source);
    }
    _financeDetails.SetValue(details);
}

}  // namespace paxhaven
