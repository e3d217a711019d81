/*
 * Works out when each kind of phone notification should be delivered and packs the result into a
 * record that can be scheduled later. A preparer reads either the running engine or the save,
 * derives a moment in game or real time, and hands it to CreateCachedNotification, which adds the
 * preparer's text keys, id, channel and icons. An empty result means there is nothing to announce.
 * The text is looked up and the platform notification built when Schedule is called on the record.
 * The construction preparers share a list of unfinished buildings, which is kept between them
 * while a LocalNotificationPass is alive.
 */
#include <algorithm>
#include <map>
#include <set>

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/generation/contract_generation.h"
#include "airport/buildables/services/fuel.h"
#include "airport/buildables/services/service_buildings.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/aircraft/service.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data.h"
#include "app/content/service_manager.h"
#include "app/startup/airport.h"
#include "engine/core/strings.h"
#include "engine/reflect/reflect.h"
#include "progression/missions/mission_manager.h"
#include "save/gateway/user_save_manager.h"
#include "save/rows/order_rows.h"
#include "save/tables/airline_tables.h"
#include "save/tables/airport_tables.h"
#include "save/tables/buildable_tables.h"
#include "save/tables/contract_tables.h"
#include "save/tables/date_table.h"
#include "save/tables/flight_tables.h"
#include "save/tables/service_order_tables.h"
#include "services/backend/backend_client_utils.h"
#include "services/notification_package/mobile_notifications_manager.h"
#include "services/notifications/local_notifications.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/core/simulation_engine_info.h"
#include "simulation/equipment/engine_service_equipment.h"
#include "simulation/orders/player_order_data.h"
#include "simulation/utils/flight_extensions.h"
#include "ui/framework/localisation/localized_string.h"

namespace paxhaven {

REFLECT(LocalNotificationChannelIdentifier, _value);
REFLECT(LocalNotificationIconIdentifier, _value);
REFLECT(LocalNotificationBase, _titleKey, _contentKey, _titleKeyMultipleAirports, _contentKeyMultipleAirports,
        _notificationId, _channelIdentifier, _iconIdentifierSmall, _iconIdentifierLarge);
REFLECT(LocalNotificationConstructionFinished);
REFLECT(LocalNotificationAllConstructionsFinished);
REFLECT(LocalNotificationContractsFinished, _finishedContractsToSendNotification);
REFLECT(LocalNotificationFuelRunningLow, _fuelQuantityRatioRunningLow, _fuelRunningLowNotificationMinMinutes);
REFLECT(LocalNotificationGarbageAlmostFull, _garbageRatioAlmostFull, _garbageAlmostFullNotificationMinMinutes);
REFLECT(LocalNotificationGoneForDays, _days, _notificationIdB, _titleKeyB, _contentKeyB,
        OPTIONAL(_iconIdentifierSmallB), OPTIONAL(_iconIdentifierLargeB));
REFLECT(LocalNotificationNewDailyMissions, _newDailyMissionsInMinutes);
REFLECT(LocalNotificationNewPlanningWeek);
REFLECT(LocalNotificationRefreshContractsAvailable, _contractRefreshNotificationDelayRealTimeHours,
        _contractRefreshMinTimeNotificationRealTimeHours);
REFLECT(LocalNotificationSimulationEnded);

namespace {

/// Wall-clock moments of the save are UTC seconds; a notification is delivered at a local moment.
DateTime Local(std::int64_t unixSeconds) {
    return DateTime::FromUnixSeconds(unixSeconds).ToLocalTime();
}

// Takes seconds of the game clock, whereas Local takes seconds of the real clock. Both are plain
// integers, so the compiler won't catch a mix-up; the wrong helper would just yield a wrong
// delivery time.
DateTime IrlDateTime(std::int64_t gameTime) {
    return GameEngineTimeManager::GetIrlDateTime(DateTime::FromUnixSeconds(gameTime), DateTimeKind::Local);
}

// Empty while no airport is loaded, which makes the preparers that depend on it return no record.
std::optional<int> CurrentAirportId() {
    const Ref<AirportData> airport = Airport::Current();
    if (!airport) return std::nullopt;
    return airport->DatabaseId();
}

// End is in real UTC seconds, not game time, so it goes through Local and not through IrlDateTime.
// ConfigurationId is the row's template id, which BuildableNameOf turns into a name.
struct Construction {
    int AirportId = 0;
    std::string ConfigurationId;
    std::int64_t End = 0;
};

/// The passes open, and what the outermost has read of the save.
struct Pass {
    // Counts nested passes: the list is kept while this is above zero.
    int open = 0;
    // Unset means not read yet; a set but empty vector means the save was read and nothing is
    // under construction, so it isn't read again.
    std::optional<std::vector<Construction>> constructions;
};
// One instance for the whole program, changed without a lock, so passes and the construction
// preparers must run on the same thread.
Pass pass;

/// Those of every airport that end after now, in read order: a statement for each kind of buildable, read once in a
/// pass.
std::vector<Construction> ConstructionsEndingLater() {
    // The kept list is handed out as it was read, without comparing it to the clock again, so all
    // preparers of a pass work from the same set even if a building ends meanwhile.
    if (pass.constructions) return *pass.constructions;
    const std::int64_t now = WallClock::UtcNow().ToUnixSeconds();
    std::vector<Construction> constructions;
    for (const auto& [table, rows] : Saved<BuildableTables>().FetchAllBuildablesInConstruction()) {
        for (const BuildableRow& row : rows) {
            // Strictly later: a construction ending in this very second is left out, as its
            // notification would have no time ahead of it.
            if (row.ConstructionIrlEndTime > now)
                constructions.push_back({row.AirportId, row.TemplateId, row.ConstructionIrlEndTime});
        }
    }
    // Kept only inside a pass. Without one, no destructor would come to clear the list, and later
    // calls would go on getting old constructions.
    if (pass.open > 0) pass.constructions = constructions;
    return constructions;
}

/// The first of the earliest.
const Construction* EarliestOf(const std::vector<Construction>& constructions, std::optional<int> airportId) {
    // The result points into the vector passed in, so the caller must keep that vector in a local
    // for as long as it uses the pointer. It is null when nothing matches, and an unset airportId
    // accepts every airport.
    const Construction* earliest = nullptr;
    for (const Construction& each : constructions) {
        if (airportId && each.AirportId != *airportId) continue;
        // The strict comparison keeps the earlier entry on a tie: with ends 500, 300, 300 the
        // second entry is returned.
        if (!earliest || each.End < earliest->End) earliest = &each;
    }
    return earliest;
}

std::string BuildableNameOf(const std::string& configurationId) {
    for (const Ref<BuildableConfiguration>& configuration : GameData::AllBuildableConfigurations()) {
        if (configuration->Id() == configurationId) return configuration->BuildableName();
    }
    // A template id that the content doesn't know is shown as it is, so the title still gets some
    // text.
    return configurationId;
}

/// The first flight whose running need goes beyond what is left of the stock once the ratio is kept back.
std::optional<std::int64_t> ShortageTime(float stock, int ordered, float ratio,
                                         const std::vector<FlightWithNeed>& flights) {
    // Shared by fuel and garbage: for fuel the stock is what the depots hold, for garbage it is
    // the free room. An order on its way counts as already there, and an order below 1 is ignored.
    const float available = ordered >= 1 ? stock + static_cast<float>(ordered) : stock;
    // With stock 800, 200 ordered and a ratio of 0.25, the threshold is 750. Needs of 300, 450 and
    // 100 add up to 300, 750 and 850; 750 isn't beyond the threshold, so the third flight's start
    // time is returned.
    const float threshold = available * (1 - ratio);
    float needed = 0;
    // The sum runs in list order, so the flights must come sorted by time; otherwise the flight
    // that crosses the threshold would not be the one at which the stock really runs short.
    for (const FlightWithNeed& flight : flights) {
        needed += static_cast<float>(flight.Needed);
        if (needed > threshold) return flight.StartTime;
    }
    return std::nullopt;
}

/// The commercial flights still to come that ask for the service, by their final approach, with their need.
std::vector<FlightWithNeed> ComingFlights(ServiceType service, int (*need)(const IFlight&)) {
    // The need is passed in as a function, so the same selection and sorting serves both fuel and
    // cabin cleaning. Only flights in the running simulation are seen here, not those in the save.
    std::vector<Ptr<CommercialFlight>> flights;
    const std::int64_t now = GameEngine::GetTime();
    for (const Ptr<IFlight>& flight : SimulationEngine::FlightList()) {
        const auto commercial = flight.As<CommercialFlight>();
        // The cast gives null for flights of other kinds, so it has to be tested before the time
        // and the contract are read.
        if (commercial && commercial->TheoreticalFinalApproachStartTime >= now &&
            commercial->GetContractInfo()->HasService(service))
            flights.push_back(commercial);
    }
    // ShortageTime depends on this order. The sort is stable, so flights with the same approach
    // time stay in the order of the simulation's list.
    std::ranges::stable_sort(flights, {}, &CommercialFlight::TheoreticalFinalApproachStartTime);
    std::vector<FlightWithNeed> needs;
    for (const auto& flight : flights) {
        const int needed = need(*flight);
        // Flights that need nothing are dropped; they could not move the running sum.
        if (needed >= 1) needs.push_back({flight->TheoreticalFinalApproachStartTime, needed});
    }
    return needs;
}

}  // namespace

// Holds text keys instead of finished text, because the choice between the single-airport and
// several-airports wording is made only when the record is scheduled.
LocalNotificationCachedSingle::LocalNotificationCachedSingle(std::optional<int> airportId, std::string extraText,
                                                             Keys keys, DateTime deliveryTime,
                                                             NotificationIds notificationId, std::string channel,
                                                             std::string smallIcon, std::string largeIcon,
                                                             std::string tag, bool displayInBackground)
    : _airportId(airportId),
      _extraText(std::move(extraText)),
      _keys(std::move(keys)),
      _deliveryTime(deliveryTime),
      _notificationId(notificationId),
      _channel(std::move(channel)),
      _smallIcon(std::move(smallIcon)),
      _largeIcon(std::move(largeIcon)),
      _tag(std::move(tag)),
      _displayInBackground(displayInBackground) {}

// The airport name is filled in only when the record has an airport and the content knows it;
// otherwise that placeholder is left alone. The extra text, which is the building's name for a
// finished construction, replaces its placeholder in every case.
std::string LocalNotificationCachedSingle::GetTitle(bool severalAirports) const {
    LocalizedString title = LocalizedString::FromKey(severalAirports ? _keys.TitleMultipleAirports : _keys.Title);
    if (_airportId) {
        if (const Ref<AirportData> airport = GameData::GetAirport(*_airportId))
            title = title.Replace("#AIRPORTNAME", airport->DisplayedName());
    }
    return title.Replace("#BUILDABLE", _extraText).ToString();
}

// Fills in the airport name alone; the extra text is used by the title and not here.
std::string LocalNotificationCachedSingle::GetContent(bool severalAirports) const {
    LocalizedString content = LocalizedString::FromKey(severalAirports ? _keys.ContentMultipleAirports : _keys.Content);
    if (_airportId) {
        if (const Ref<AirportData> airport = GameData::GetAirport(*_airportId))
            content = content.Replace("#AIRPORTNAME", airport->DisplayedName());
    }
    return content.ToString();
}

// Looks up both texts now, so they reflect the language and airport names at the time of
// scheduling, not at the time of preparing.
Ptr<IMobileNotification> LocalNotificationCachedSingle::Schedule(bool severalAirports) const {
    NotificationBuilder builder =
        MobileNotification::Builder(GetTitle(severalAirports), GetContent(severalAirports), _deliveryTime);
    builder.SetId(static_cast<int>(_notificationId))
        .SetChannelId(_channel)
        .SetSmallIcon(_smallIcon)
        .SetLargeIcon(_largeIcon)
        .AddTag(_tag)
        .BigTextStyle();
    // The builder gets this request only when the record asks for it; the preparers here all pass
    // false.
    if (_displayInBackground) builder.EnsureDisplayWhileInBackground();
    return builder.BuildAndSchedule();
}

// The common last step of the preparers: what varies per record comes in as arguments, the rest is
// read from the preparer's own fields. Both pairs of text keys are copied, leaving the choice to
// Schedule.
LocalNotificationCachedSingle LocalNotificationBase::CreateCachedNotification(const std::string& tag,
                                                                              std::optional<int> airportId,
                                                                              DateTime deliveryTime,
                                                                              bool displayInBackground,
                                                                              const std::string& extraText) const {
    // An identifier that isn't set becomes an empty string instead of being dereferenced.
    const auto value = [](const auto& identifier) { return identifier ? identifier->Value() : std::string(); };
    return {airportId,
            extraText,
            {_titleKey, _contentKey, _titleKeyMultipleAirports, _contentKeyMultipleAirports},
            deliveryTime,
            _notificationId,
            value(_channelIdentifier),
            value(_iconIdentifierSmall),
            value(_iconIdentifierLarge),
            tag,
            displayInBackground};
}

// Lets a kind that has at most one record in all answer the all-airports request with its
// current-airport result. No record gives an empty list.
std::vector<LocalNotificationCachedSingle> LocalNotificationBase::CurrentAirportAsList() const {
    std::vector<LocalNotificationCachedSingle> records;
    if (auto record = PrepareForCurrentAirport()) records.push_back(std::move(*record));
    return records;
}

// Construction finished.

LocalNotificationPass::LocalNotificationPass() {
    // Opening a pass reads nothing; the list is filled by the first construction preparer that
    // asks for it.
    ++pass.open;
}

LocalNotificationPass::~LocalNotificationPass() {
    // Only the outermost pass drops the list. With two open, the inner one takes the count from 2
    // to 1 and the list stays; the outer one takes it to 0 and clears it, so the next pass reads
    // the save afresh.
    if (--pass.open == 0) pass.constructions.reset();
}

std::optional<LocalNotificationCachedSingle> LocalNotificationConstructionFinished::PrepareForCurrentAirport() const {
    const auto airportId = CurrentAirportId();
    if (!airportId) return std::nullopt;
    // Held in a local because EarliestOf returns a pointer into it.
    const std::vector<Construction> constructions = ConstructionsEndingLater();
    const Construction* first = EarliestOf(constructions, airportId);
    if (!first) return std::nullopt;
    // Announces only the construction that ends first at this airport, with its building's name as
    // the extra text. Later ones get their turn when notifications are prepared again.
    return CreateCachedNotification(LocalNotificationTags::ConstructionFinished, first->AirportId, Local(first->End),
                                    false, BuildableNameOf(first->ConfigurationId));
}

std::vector<LocalNotificationCachedSingle> LocalNotificationConstructionFinished::PrepareForAllAirports() const {
    std::vector<LocalNotificationCachedSingle> records;
    const std::vector<Construction> constructions = ConstructionsEndingLater();
    // Spares the query for airports when no construction is under way.
    if (constructions.empty()) return records;
    // Going through the unlocked airports gives each at most one record, and leaves out
    // constructions at airports that aren't unlocked.
    for (const AirportRow& airport : Saved<AirportTables>().FetchUnlockedAirports()) {
        if (const Construction* first = EarliestOf(constructions, airport.AirportId))
            records.push_back(CreateCachedNotification(LocalNotificationTags::ConstructionFinished, first->AirportId,
                                                       Local(first->End), false,
                                                       BuildableNameOf(first->ConfigurationId)));
    }
    return records;
}

// All constructions finished.

std::optional<LocalNotificationCachedSingle> LocalNotificationAllConstructionsFinished::PrepareForCurrentAirport()
    const {
    // Looks at the constructions of every airport, not just the loaded one, so it neither asks for
    // the current airport nor puts one in the record.
    const std::vector<Construction> constructions = ConstructionsEndingLater();
    // With a single construction, this would fall at the same moment as the notification for that
    // construction. The check also guarantees that front() below has an element.
    if (constructions.size() < 2) return std::nullopt;
    const Construction* last = &constructions.front();
    for (const Construction& each : constructions) {
        if (each.End > last->End) last = &each;
    }
    return CreateCachedNotification(LocalNotificationTags::AllConstructionsFinished, std::nullopt, Local(last->End),
                                    false, "");
}

// The single record already spans all airports, so it would be wrong to repeat it for each of
// them.
std::vector<LocalNotificationCachedSingle> LocalNotificationAllConstructionsFinished::PrepareForAllAirports() const {
    return CurrentAirportAsList();
}

// Contracts finished.

std::optional<std::int64_t> LocalNotificationContractsFinished::GetNotificationGameTime(
    const std::vector<PendingFlight>& flights) const {
    // A contract counts as finished once the last of its pending flights has landed, so only the
    // latest landing per contract is kept. Contracts without pending flights never enter the map
    // and don't count towards the number wanted.
    std::map<std::string, std::int64_t> lastLanding;
    for (const PendingFlight& flight : flights) {
        auto [entry, added] = lastLanding.try_emplace(flight.ContractId, flight.LandingStartTime);
        if (!added) entry->second = std::max(entry->second, flight.LandingStartTime);
    }
    // Raised to at least 1, so a configured zero or negative number means the first contract to
    // finish, and the index below can't fall under zero.
    const int count = std::max(_finishedContractsToSendNotification, 1);
    // Too few contracts with flights ahead: the wanted number can't be reached, so there is no
    // moment to give.
    if (std::ssize(lastLanding) < count) return std::nullopt;
    std::vector<std::int64_t> ends;
    // Each contract ends six game seconds after its last landing starts. Take a wanted number of
    // 2, contract A landing at 100 and 250, B at 180 and C at 400: the ends are 256, 186 and 406,
    // sorted 186, 256, 406, and the second one, 256, is returned.
    for (const auto& [contract, landing] : lastLanding) ends.push_back(landing + 6);
    std::ranges::sort(ends);
    return ends[static_cast<std::size_t>(count - 1)];
}

std::optional<DateTime> LocalNotificationContractsFinished::GetNotificationDate(
    const std::vector<PendingFlight>& flights) const {
    const auto gameTime = GetNotificationGameTime(flights);
    if (!gameTime) return std::nullopt;
    return IrlDateTime(*gameTime);
}

namespace {

/// The current airport's passenger flights to come, not flown yet, of those contracts (of all when none are named).
std::vector<LocalNotificationContractsFinished::PendingFlight> PendingFlights(std::vector<std::string> contractIds) {
    FlightFilter filter{.Type = FetchFlightsType::PAXFlights, .MinDate = GameEngine::GetTime()};
    filter.ContractIds = std::move(contractIds);
    std::vector<LocalNotificationContractsFinished::PendingFlight> pending;
    for (const FlightRow& flight : Saved<FlightTable>().FetchFlightsFromSave(filter)) {
        // The save filter bounds the date only, so flights that already have an end time are taken
        // out here.
        if (flight.RealEndTime == 0) pending.push_back({flight.ContractId, flight.LandingStartTime});
    }
    return pending;
}

}  // namespace

std::optional<LocalNotificationCachedSingle> LocalNotificationContractsFinished::PrepareForCurrentAirport() const {
    const auto airportId = CurrentAirportId();
    if (!airportId) return std::nullopt;
    std::vector<std::string> contractIds;
    for (const ContractInfoRow& contract : Saved<ContractTables>().RequestContractInfoFromSave(*airportId, false))
        contractIds.push_back(contract.ContractId);
    // Must come before PendingFlights, where an empty list of contracts lifts the filter and
    // brings in the flights of all contracts.
    if (contractIds.empty()) return std::nullopt;
    const auto date = GetNotificationDate(PendingFlights(std::move(contractIds)));
    if (!date) return std::nullopt;
    return CreateCachedNotification(LocalNotificationTags::FinishedContract, *airportId, *date, false, "");
}

std::vector<LocalNotificationCachedSingle> LocalNotificationContractsFinished::PrepareForAllAirports() const {
    std::map<std::string, int> airportOfContract;
    std::vector<std::string> contractIds;
    for (const ContractInfoRow& contract : Saved<ContractTables>().RequestContractInfoFromSave(std::nullopt, false)) {
        // A pending flight carries its contract but no airport, so this map is what leads from the
        // flight back to its airport.
        airportOfContract[contract.ContractId] = contract.AirportId;
        contractIds.push_back(contract.ContractId);
    }
    std::vector<LocalNotificationCachedSingle> records;
    if (contractIds.empty()) return records;
    // The flights that the save answers with are those of the loaded airport.
    std::vector<int> airports;
    // Filled together with the airports list, which remembers the order in which airports first
    // turn up; walking the map instead would order the records by airport id.
    std::map<int, std::vector<PendingFlight>> byAirport;
    for (const PendingFlight& flight : PendingFlights(std::move(contractIds))) {
        const auto found = airportOfContract.find(flight.ContractId);
        // Without a known contract there is no airport to put the flight under.
        if (found == airportOfContract.end()) continue;
        if (!byAirport.contains(found->second)) airports.push_back(found->second);
        byAirport[found->second].push_back(flight);
    }
    for (const int airportId : airports) {
        // The wanted number of finished contracts has to be reached within one airport; contracts
        // of different airports are never added together.
        if (const auto date = GetNotificationDate(byAirport[airportId]))
            records.push_back(
                CreateCachedNotification(LocalNotificationTags::FinishedContract, airportId, *date, false, ""));
    }
    return records;
}

// Fuel running low.

std::optional<LocalNotificationCachedSingle> LocalNotificationFuelRunningLow::PrepareNotification(
    int airportId, float fuel, int ordered, const std::vector<FlightWithFuel>& flights) const {
    // The flights must already be in time order, as the first one to cross the threshold decides
    // the moment.
    const auto shortage = ShortageTime(fuel, ordered, _fuelQuantityRatioRunningLow, flights);
    if (!shortage) return std::nullopt;
    const DateTime moment = IrlDateTime(*shortage);
    // A shortage that is too near is dropped, not postponed: with a minimum of 30 minutes, one
    // expected in 20 minutes gives no notification.
    if (moment < WallClock::Now().AddMinutes(_fuelRunningLowNotificationMinMinutes)) return std::nullopt;
    return CreateCachedNotification(LocalNotificationTags::FuelRunningLow, airportId, moment, false, "");
}

std::optional<LocalNotificationCachedSingle> LocalNotificationFuelRunningLow::PrepareForCurrentAirport() const {
    const auto airportId = CurrentAirportId();
    // Depots and flights are read from the running engine here, so a loaded airport alone isn't
    // enough.
    if (!airportId || !GameEngine::Instance()) return std::nullopt;
    float fuel = 0;
    bool anyDepot = false;
    for (const Ref<FuelDepot>& depot : GameEngine::BuildableManager().All<FuelDepot>()) {
        // Skipped before anyDepot is set, so stashed depots add no fuel and an airport with
        // nothing but stashed ones is treated as having none.
        if (depot->IsStashed()) continue;
        anyDepot = true;
        fuel += depot->Twin().CurrentFuel().Value();
    }
    // Tells no depot at all from depots that are empty: without one there is no stock to run low.
    if (!anyDepot) return std::nullopt;
    const Ptr<FuelOrderRow> order = PlayerOrderData::CurrentFuelOrder().Value();
    if (!order) return std::nullopt;
    return PrepareNotification(*airportId, fuel, order->FuelQuantity,
                               ComingFlights(ServiceType::Fuel, &FlightExtensions::FuelNeeded));
}

std::vector<LocalNotificationCachedSingle> LocalNotificationFuelRunningLow::PrepareForAllAirports() const {
    std::vector<LocalNotificationCachedSingle> records;
    const auto& services = ServiceManager::Instance();
    if (!services) return records;
    const std::string fuelService = services->Get(ServiceType::Fuel)->Id();
    const std::vector<ContractInfoRow> contracts =
        Saved<ContractTables>().ListContractsWithSpecificService(std::nullopt, fuelService);
    // Also keeps the contract ids given to the flight filter from being empty, which would ask for
    // the flights of all contracts.
    if (contracts.empty()) return records;
    // The depots and flights that the save answers with are those of the loaded airport.
    const std::vector<FuelDepotRow> depots = Saved<BuildableTables>().FetchBuildables<FuelDepotRow>(false);
    const std::vector<FuelOrderRow> orders = Saved<ServiceOrderTables>().FetchFuelOrderFromSaveForAllAirports();
    const std::vector<PlayerAirlineRow> airlines = Saved<AirlineTables>().RequestAirlinesForAllAirports();
    std::vector<std::string> contractIds;
    for (const ContractInfoRow& contract : contracts) contractIds.push_back(contract.ContractId);
    FlightFilter filter{.Type = FetchFlightsType::PAXFlights, .MinDate = GameEngine::GetTime()};
    filter.ContractIds = contractIds;
    std::vector<FlightRow> flights = Saved<FlightTable>().FetchFlightsFromSave(filter);
    // Sorted once for all airports. The loop below picks out each airport's flights without
    // changing their order, so ShortageTime still gets them by time.
    std::ranges::stable_sort(flights, {}, &FlightRow::LandingStartTime);

    std::vector<int> airports;
    for (const ContractInfoRow& contract : contracts) {
        // Keeps one entry per airport, in the order the contracts come; a second entry would give
        // the airport two records.
        if (std::ranges::find(airports, contract.AirportId) == airports.end()) airports.push_back(contract.AirportId);
    }
    for (const int airportId : airports) {
        float fuel = 0;
        bool anyDepot = false;
        for (const FuelDepotRow& depot : depots) {
            if (depot.AirportId != airportId) continue;
            anyDepot = true;
            fuel += depot.CurrentFuel;
        }
        // An airport without depots gets no record, which differs from one whose depots hold zero.
        if (!anyDepot) continue;
        std::vector<FlightWithFuel> needs;
        for (const FlightRow& flight : flights) {
            const auto contract = std::ranges::find(contracts, flight.ContractId, &ContractInfoRow::ContractId);
            if (contract == contracts.end() || contract->AirportId != airportId) continue;
            // Both ids have to match: the list holds the airlines of all airports, and the same
            // airline may have a separate relationship at each.
            const auto airline = std::ranges::find_if(airlines, [&](const PlayerAirlineRow& row) {
                return row.AirportId == airportId && row.AirlineId == contract->AirlineId;
            });
            const Ref<AircraftModel> model = contract->GetAircraftModel();
            // A contract of an airline or a model that the save or the content has lost can need no fuel.
            if (airline == airlines.end() || !model) continue;
            // There is no live flight object to ask here, so the need is worked out from the
            // contract's aircraft model and the airline's relationship.
            const int needed = FlightExtensions::FuelNeeded(*model, airline->Relationship);
            if (needed >= 1) needs.push_back({flight.LandingStartTime, needed});
        }
        const auto order = std::ranges::find(orders, airportId, &FuelOrderRow::AirportId);
        // An airport without an order has nothing on its way, so only the fuel in its depots
        // counts.
        const int ordered = order == orders.end() ? 0 : order->FuelQuantity;
        if (auto record = PrepareNotification(airportId, fuel, ordered, needs)) records.push_back(std::move(*record));
    }
    return records;
}

// Garbage almost full.

std::optional<LocalNotificationCachedSingle> LocalNotificationGarbageAlmostFull::PrepareNotification(
    int airportId, float room, int ordered, const std::vector<FlightWithGarbageClean>& flights) const {
    // Free room is used up by garbage as stock is by fuel, and an ordered clean adds room. The
    // ratio is therefore the share of room kept back, not the level of filling: with room 100, a
    // clean of 20 and a ratio of 0.25 the threshold is 90, and two flights bringing 50 each cross
    // it at the second.
    const auto shortage = ShortageTime(room, ordered, _garbageRatioAlmostFull, flights);
    if (!shortage) return std::nullopt;
    const DateTime moment = IrlDateTime(*shortage);
    // The same minimum notice as for fuel, with its own setting: a moment closer than that is
    // dropped.
    if (moment < WallClock::Now().AddMinutes(_garbageAlmostFullNotificationMinMinutes)) return std::nullopt;
    return CreateCachedNotification(LocalNotificationTags::GarbageAlmostFull, airportId, moment, false, "");
}

std::optional<LocalNotificationCachedSingle> LocalNotificationGarbageAlmostFull::PrepareForCurrentAirport() const {
    const auto airportId = CurrentAirportId();
    if (!airportId || !GameEngine::Instance()) return std::nullopt;
    float room = 0;
    bool anyBuilding = false;
    // Read once, before the loop, so the room of all buildings is measured at the same game time.
    const std::int64_t now = GameEngine::GetTime();
    for (const Ref<CabinCleaningBuilding>& building : GameEngine::BuildableManager().All<CabinCleaningBuilding>()) {
        if (building->IsStashed()) continue;
        anyBuilding = true;
        room += building->Twin().AvailableRoom(now);
    }
    if (!anyBuilding) return std::nullopt;
    const Ptr<GarbageCleanOrderRow> order = PlayerOrderData::CurrentGarbageCleanOrder().Value();
    // A missing order counts as zero, which leaves only the present free room.
    return PrepareNotification(*airportId, room, order ? order->GarbageCleanQuantity : 0,
                               ComingFlights(ServiceType::CabinCleaning, &FlightExtensions::GarbageCount));
}

std::vector<LocalNotificationCachedSingle> LocalNotificationGarbageAlmostFull::PrepareForAllAirports() const {
    // Answers for the loaded airport only, because the free room is read from the buildings of the
    // running engine.
    return CurrentAirportAsList();
}

// Gone for days.

bool LocalNotificationGoneForDays::IsMorvishGroupB() {
    // Name and value are compared without regard to case. Group B needs the variable to be present
    // with the value false; a missing variable or any other value leaves the player in the other
    // group.
    for (const auto& variable : BackendClientUtils::ABTestingVariables()) {
        if (ToLowerAscii(variable.Name) == "morvish" && ToLowerAscii(variable.Value) == "false") return true;
    }
    return false;
}

// Takes the place of the base version so that the text and the id follow the player's test group.
// The base record is still built, but only its channel is used. The same two keys fill both the
// single-airport and the several-airports places, so the wording is the same whichever Schedule
// asks for.
LocalNotificationCachedSingle LocalNotificationGoneForDays::CreateCachedNotification(
    const std::string& tag, std::optional<int> airportId, DateTime deliveryTime, bool displayInBackground,
    const std::string& extraText) const {
    LocalNotificationCachedSingle record =
        LocalNotificationBase::CreateCachedNotification(tag, airportId, deliveryTime, displayInBackground, extraText);
    // Read once, so that title, content and id all belong to the same group.
    const bool groupB = IsMorvishGroupB();
    const std::string& title = groupB ? _titleKeyB : _titleKey;
    const std::string& content = groupB ? _contentKeyB : _contentKey;
    const auto value = [](const auto& identifier) { return identifier ? identifier->Value() : std::string(); };
    return {airportId,
            extraText,
            {title, content, title, content},
            deliveryTime,
            groupB ? _notificationIdB : _notificationId,
            record.Channel(),
            value(_iconIdentifierSmall),
            value(_iconIdentifierLarge),
            tag,
            displayInBackground};
}

// Needs no loaded airport and always gives a record. The days are counted from the moment of
// preparing, so preparing again moves the delivery further off.
std::optional<LocalNotificationCachedSingle> LocalNotificationGoneForDays::PrepareForCurrentAirport() const {
    return CreateCachedNotification(LocalNotificationTags::AlternativeGoneForDays, std::nullopt,
                                    WallClock::Now().AddDays(_days), false, "");
}

// The record names no airport, so one is enough however many airports there are.
std::vector<LocalNotificationCachedSingle> LocalNotificationGoneForDays::PrepareForAllAirports() const {
    return CurrentAirportAsList();
}

// New daily missions.

LocalNotificationCachedSingle LocalNotificationNewDailyMissions::PrepareForAirport(int airportId,
                                                                                   DateTime lastRefresh) const {
    // Without mission settings a day of 24 hours is assumed. The setting in minutes is a lead
    // taken off the next refresh: after a refresh at 08:00, with 24 hours and 30 minutes, delivery
    // is at 07:30 the next day.
    const int hours = MissionManager::Settings() ? MissionManager::Settings()->DailyMissionDuration() : 24;
    return CreateCachedNotification(LocalNotificationTags::NewDailyMissions, airportId,
                                    lastRefresh.ToLocalTime().AddHours(hours).AddMinutes(-_newDailyMissionsInMinutes),
                                    false, "");
}

std::optional<LocalNotificationCachedSingle> LocalNotificationNewDailyMissions::PrepareForCurrentAirport() const {
    const auto airportId = CurrentAirportId();
    if (!airportId) return std::nullopt;
    // The live manager supplies the refresh time for the loaded airport; the list for all airports
    // takes it from the save and shares the same calculation.
    return PrepareForAirport(*airportId, MissionManager::LastDailyMissionRefreshTime());
}

std::vector<LocalNotificationCachedSingle> LocalNotificationNewDailyMissions::PrepareForAllAirports() const {
    std::vector<LocalNotificationCachedSingle> records;
    for (const auto& [airportId, refresh] : Saved<DateTable>().LastDailyMissionRefreshDateForAllAirports())
        records.push_back(PrepareForAirport(airportId, DateTime::FromUnixSeconds(refresh)));
    return records;
}

// New planning week.

std::optional<LocalNotificationCachedSingle> LocalNotificationNewPlanningWeek::PrepareForAirport(
    int airportId, DateTime gameDate) const {
    // Speed is the number of game seconds per real second and divides the delay below, so zero has
    // to be ruled out first.
    const int speed = GameEngine::DefaultSpeed();
    if (speed == 0) return std::nullopt;
    // On a Monday the week under way has begun: the reminder is for the next one, never for a moment gone by.
    const int days = (8 - static_cast<int>(gameDate.GetDayOfWeek())) % 7;
    DateTime weekStart = gameDate.Date().AddDays(days);
    // Date() drops the time of day, so on a Monday at 10:00 the computed start is already past and
    // moves on by seven days. The same happens exactly at the start of Monday, because equality
    // counts as begun.
    if (weekStart <= gameDate) weekStart = weekStart.AddDays(7);
    // Turns game time left into real seconds: at a speed of 24, Sunday noon is 43200 game seconds
    // before Monday, which makes 1800 real ones.
    const double delay = (weekStart - gameDate).TotalSeconds() / speed;
    // The simulation would stop before the week begins, so nothing is announced: a delay of 1800
    // seconds is refused when the limit is 1200.
    if (delay > static_cast<double>(GameEngine::SimulationEngineConfig().SimulationDurationLimit()))
        return std::nullopt;
    return CreateCachedNotification(LocalNotificationTags::NewWeekPlanning, airportId,
                                    WallClock::Now().AddSeconds(delay), false, "");
}

std::optional<LocalNotificationCachedSingle> LocalNotificationNewPlanningWeek::PrepareForCurrentAirport() const {
    const auto airportId = CurrentAirportId();
    if (!airportId) return std::nullopt;
    return PrepareForAirport(*airportId, GameDate::Current().Date().Value());
}

std::vector<LocalNotificationCachedSingle> LocalNotificationNewPlanningWeek::PrepareForAllAirports() const {
    std::vector<LocalNotificationCachedSingle> records;
    for (const auto& [airportId, gameDate] : Saved<DateTable>().GameDateForAllAirports()) {
        // Airports are judged one by one, so some may be left out while others get a record.
        if (auto record = PrepareForAirport(airportId, DateTime::FromUnixSeconds(gameDate)))
            records.push_back(std::move(*record));
    }
    return records;
}

// Contract refresh available.

std::optional<LocalNotificationCachedSingle> LocalNotificationRefreshContractsAvailable::PrepareForSingleAirport(
    int airportId, DateTime nextRefresh) const {
    // Both values stand for no refresh being planned; the second is what a stored zero turns into.
    if (nextRefresh == DateTime::MinValue() || nextRefresh == DateTime::UnixEpoch()) return std::nullopt;
    // Compared in UTC, and turned into local time only for delivery. With a minimum of 2 hours and
    // a refresh at 10:00 UTC, preparing at 08:30 gives nothing, while preparing at 07:45 does.
    if (nextRefresh.AddHours(-_contractRefreshMinTimeNotificationRealTimeHours) < WallClock::UtcNow())
        return std::nullopt;
    // The delay is added after the refresh, so with one hour a refresh at 10:00 UTC is announced
    // at 11:00 UTC, expressed in local time.
    return CreateCachedNotification(LocalNotificationTags::RefreshContractsAvailable, airportId,
                                    nextRefresh.AddHours(_contractRefreshNotificationDelayRealTimeHours).ToLocalTime(),
                                    false, "");
}

std::optional<LocalNotificationCachedSingle> LocalNotificationRefreshContractsAvailable::PrepareForCurrentAirport()
    const {
    const auto airportId = CurrentAirportId();
    const auto& generation = ContractGeneration::Instance();
    // The date of the next refresh comes from the running contract generation, so without an
    // instance there is nothing to go by.
    if (!airportId || !generation) return std::nullopt;
    return PrepareForSingleAirport(*airportId, generation->NextContractsGenDate());
}

std::vector<LocalNotificationCachedSingle> LocalNotificationRefreshContractsAvailable::PrepareForAllAirports() const {
    std::vector<LocalNotificationCachedSingle> records;
    for (const auto& [airportId, refresh] : Saved<DateTable>().NextContractRefreshDateForAllAirports()) {
        // Zero marks an airport with no refresh date stored, so it is passed over before being
        // converted.
        if (refresh == 0) continue;
        if (auto record = PrepareForSingleAirport(airportId, DateTime::FromUnixSeconds(refresh)))
            records.push_back(std::move(*record));
    }
    return records;
}

// Simulation ended.

LocalNotificationCachedSingle LocalNotificationSimulationEnded::PrepareForAirport(int airportId,
                                                                                  DateTime lastSave) const {
    const SimulationEngineInfo& config = GameEngine::SimulationEngineConfig();
    // The warning comes ahead of the end by the configured number of seconds: with a limit of 7200
    // and 600 seconds of notice, it is delivered 6600 seconds after the last save.
    const std::int64_t lead = config.SimulationDurationLimit() - config.NotificationXSecondsBeforeSimulationLimit;
    return CreateCachedNotification(LocalNotificationTags::SimulationLimit, airportId,
                                    lastSave.ToLocalTime().AddSeconds(static_cast<double>(lead)), false, "");
}

std::optional<LocalNotificationCachedSingle> LocalNotificationSimulationEnded::PrepareForCurrentAirport() const {
    const auto airportId = CurrentAirportId();
    if (!airportId) return std::nullopt;
    // The loaded airport is still being simulated, so its time limit is counted from now instead
    // of from a date in the save.
    return PrepareForAirport(*airportId, WallClock::UtcNow());
}

std::vector<LocalNotificationCachedSingle> LocalNotificationSimulationEnded::PrepareForAllAirports() const {
    std::vector<LocalNotificationCachedSingle> records;
    // For stored airports the limit runs from the real date at which each was last saved, so their
    // warnings can fall at different moments.
    for (const auto& [airportId, irlDate] : Saved<DateTable>().IrlSavedDateForAllAirports())
        records.push_back(PrepareForAirport(airportId, DateTime::FromUnixSeconds(irlDate)));
    return records;
}

}  // namespace paxhaven
