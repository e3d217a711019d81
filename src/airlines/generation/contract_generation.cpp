/*
 * Fills the contract shop, on a timer, on a paid refresh and when an airline or an aircraft is
 * unlocked. A refresh throws away the unsigned offers, draws airlines at random until the wanted
 * number is reached, registers each contract and saves them together. Two pieces of state steer
 * it: the date of the next refresh, and a flag that says one is waiting to be used.
 * ScheduleRefresh keeps the date ahead of the clock and raises the flag, and GenerateContracts
 * lowers it. Restore has to come before Initialize, which takes a date at the Unix epoch for a
 * first start.
 */
#include "airlines/generation/contract_generation.h"

#include <set>
#include "airlines/contracts/contract_manager.h"
#include "airlines/generation/contract_generation_config.h"
#include "airlines/generation/contract_generator.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/airport.h"
#include "economy/wallet/currency_manager.h"
#include "engine/core/random.h"
#include "engine/io/preferences.h"
#include "engine/reactive/timers.h"
#include "foundation/constants/service_ids.h"
#include "foundation/events/messenger_events.h"
#include "foundation/failures/game_exceptions.h"
#include "foundation/logging/logs.h"
#include "save/tables/contract_tables.h"
#include "save/tables/date_table.h"
#include "services/analytics/events/airport_events.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/equipment/engine_buildings.h"
#include "ui/feedback/messages/micro_message_opener.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

REFLECT(ContractGeneration, _airlinePartnershipScreenElement);

namespace {

constexpr char kFirstCateringContractKey[] = "first_catering_contract_generated";

/// Those in which no digit occurs more than twice.
std::vector<std::string> GenerateContractIds() {
    constexpr int kFirst = 1000, kEnd = 9999;
    std::vector<std::string> ids;
    // Nearly all of them are kept, so the list is made in its final size: grown one at a time, it was copied into each
    // larger block, and held room for twice as many.
    ids.reserve(kEnd - kFirst);
    for (int number = kFirst; number < kEnd; ++number) {
        std::string id = std::to_string(number);
        // Checking the first two digits is enough: a digit that occurs three times in four places
        // must stand in one of them. So 1222 is dropped for its second digit, while 1212 stays.
        if (std::ranges::count(id, id[0]) < 3 && std::ranges::count(id, id[1]) < 3) ids.push_back(std::move(id));
    }
    return ids;
}

std::string_view NumberOf(std::string_view gameId) {
    // "AB-1234" gives "1234". Without a dash, find returns npos, which wraps to 0 when 1 is added,
    // so the whole id is returned. The view points into the caller's string.
    return gameId.substr(gameId.find('-') + 1);
}

int Sum(const std::map<std::string, int>& addends) {
    int sum = 0;
    for (const auto& [id, value] : addends) sum += value;
    return sum;
}

Ptr<EngineAdministrativeBuilding> Administration() {
    const auto& buildings = SimulationEngineData::Instance().EngineAdministrativeBuildings;
    return buildings.IsEmpty() ? nullptr : buildings[0];
}

TimeSpan GetContractGenTimer() {
    const auto building = Administration();
    const float minutes = building ? building->EngineContractRefreshUpgrade()->GetContractRefreshTimer()
                                   : ContractGeneration::Config().ContractsGenerationTimerInMinutes();
    // At least one second, because ScheduleRefresh divides by this period and would divide by zero
    // without the floor.
    return std::max(TimeSpan::FromMinutes(minutes), TimeSpan::FromSeconds(1));
}

void CheckShortIds() {
    std::set<std::string> seen;
    for (const Ref<Airline>& airline : GameData::Get().AllAirlines) {
        if (!seen.insert(airline->ShortId()).second)
            Logs::Contracts.Error().Write("Duplicate airline short ID: {}", airline->ShortId());
    }
}

void ReportFirstCateringContract(const ContractInfo& contract) {
    // The preference is set once the event is logged, so later catering contracts return here.
    if (!contract.HasService(ServiceIds::CateringServiceId) || Preferences::HasKey(kFirstCateringContractKey)) return;
    VelkorAnalytics::LogEvent(FirstCateringContractObtainedEvent());
    Preferences::SetInt(kFirstCateringContractKey, 1);
}

}  // namespace

const ContractGenerationConfig& ContractGeneration::Config() {
    return *Airport::Current()->GetContractGenerationConfig();
}

void ContractGeneration::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (IsAlive()) _availableContractIds = GenerateContractIds();
}

// A date that has passed means that a refresh is waiting. A value of 0 is the epoch, for which
// Initialize sets the first-generation flag again.
void ContractGeneration::Restore(std::int64_t nextRefresh) {
    _nextContractsGenDate = DateTime::FromUnixSeconds(nextRefresh);
    _canGenerate.SetValue(_nextContractsGenDate <= WallClock::UtcNow());
    _isFirstContractGeneration = false;
}

void ContractGeneration::Initialize() {
    CheckShortIds();
    // Each source has its own key in these maps, and the number to generate is the sum over the
    // keys.
    _contractsToGenerateCount["base"] = Config().ContractsToGenerate();
    _contractsToGenerateOnAirlineUnlockCount["airlineUnlock"] = Config().ContractsToGenerateOnAirlineUnlock();
    _contractsToGenerateOnAircraftUnlockedCount["aircraftUnlock"] = Config().ContractsToGenerateOnAircraftUnlock();
    UpdateContractsToGenerateFromAdministrativeBuilding();
    const auto listen = [this](MessengerEvent<std::string, int> event, Count& count) {
        // A message replaces the value of its id and does not add to it: 2 and then 3 for the same
        // id counts as 3. The lambda refers to a member map, so the listener is tied to this
        // object's life.
        Messenger::AddListener(event, [&count](const std::string& id, int value) { count[id] = value; }).AddTo(this);
    };
    listen(MessengerEvents::AddToContractsToGenerate, _contractsToGenerateCount);
    listen(MessengerEvents::AddToContractsToGenerateOnAirlineUnlock, _contractsToGenerateOnAirlineUnlockCount);
    listen(MessengerEvents::AddToContractsToGenerateOnAircraftUnlock, _contractsToGenerateOnAircraftUnlockedCount);

    if (_nextContractsGenDate == DateTime::UnixEpoch()) {
        // Set before the save and the generation below, as both read it. Without an active airline
        // nothing is generated and the flag stays up, so the first refresh that works still uses
        // the game start's count.
        _isFirstContractGeneration = true;
        _nextContractsGenDate = WallClock::UtcNow() + GetContractGenTimer();
        SaveRefreshDate(_nextContractsGenDate);
        if (!AirlineStanding::ActiveAirlines().empty()) GenerateContracts();
    }
    InitializeAvailableContractIds();
    PlayerAirlineManager::Instance()
        ->OnAirlineUnlock()
        .Subscribe([this](const Ptr<PlayerAirline>& airline) {
            if (airline->AirportId() == Airport::Current()->DatabaseId()) OnAirlineUnlocked(airline->GetAirline());
        })
        .AddTo(this);
    // Comes last: it moves on a date that passed while the game was closed, marks the refresh as
    // waiting and starts the timer.
    ScheduleRefresh();
}

// Drops the numbers that are used as often as the most used one, so that numbers are shared
// evenly. If 1234 is used twice and 5678 once, 1234 goes, while 5678 and the unused ones stay.
// Without any contracts nothing is dropped.
void ContractGeneration::InitializeAvailableContractIds() {
    // The keys are views into the contracts' GameId strings, so those must not change while this
    // map is in use.
    std::map<std::string_view, int> uses;
    int most = 0;
    for (const auto& [id, contract] : ContractManager::Instance()->GeneratedContracts)
        most = std::max(most, ++uses[NumberOf(contract->GameId)]);
    _availableContractIds = GenerateContractIds();
    // One pass over the numbers: a save holds hundreds of contracts, and a pass for each cost the start 2 ms.
    std::erase_if(_availableContractIds, [&](const std::string& number) {
        const auto used = uses.find(number);
        return used != uses.end() && used->second == most;
    });
    // All numbers are used equally often, so a new round starts with the full list.
    if (_availableContractIds.empty()) _availableContractIds = GenerateContractIds();
}

// Refills the list as soon as its last number is taken, so it is not left empty. A number that is
// no longer in it changes nothing.
void ContractGeneration::RemoveAvailableId(std::string_view gameId) {
    std::erase(_availableContractIds, NumberOf(gameId));
    if (_availableContractIds.empty()) _availableContractIds = GenerateContractIds();
}

int ContractGeneration::ContractsToGenerate() const {
    return Sum(_contractsToGenerateCount);
}

void ContractGeneration::UpdateContractsToGenerateFromAdministrativeBuilding() {
    const auto building = Administration();
    // Overwrites its own entry, so it can be called again after an upgrade without counting the
    // building twice.
    _contractsToGenerateCount["administrativeBuilding"] =
        building ? building->EngineGenerateContractUpgrade()->GetAdditionalContractCount() : 0;
}

void ContractGeneration::RefreshContracts() {
    ContractGeneration& shop = *Instance();
    if (!shop._canGenerate.Value()) return;
    // Checked before anything is generated, so that the waiting refresh is not used up when no
    // airline could offer a contract.
    if (AirlineStanding::ActiveAirlines().empty()) {
        return MicroMessageOpener::OpenAirlineRequiredFeedbackMicroMessage(
            [screen = shop._airlinePartnershipScreenElement] { screen->Open(ScreenLayer::Window); });
    }
    shop.GenerateContracts();
    // GenerateContracts has just set the new date in memory; this puts it in the save. The trigger
    // follows, when the new contracts are in place.
    shop.SaveRefreshDate(shop._nextContractsGenDate);
    shop._onRefresh.Trigger();
}

// Free when a refresh is waiting, otherwise paid for. False means that the payment failed. True
// does not promise new contracts: with no active airline, RefreshContracts shows its message and
// the refresh goes on waiting.
bool ContractGeneration::TryRefreshContracts() {
    if (!CanGenerate().Value()) {
        const auto price = FinancialOperation::FromCurrencyOperation(ContractManager::Settings().RefreshPrice(),
                                                                     FinancialOperationId::ContractShopRefresh,
                                                                     FinancialOperationCategory::Default);
        if (!FinancialOperationUtils::TryExecute(price)) return false;
        // Saved, so that what was paid for is not lost when no airline can use it yet.
        Instance()->ResetContractRefreshCooldown();
    }
    RefreshContracts();
    return true;
}

void ContractGeneration::GenerateContracts() {
    ContractManager::Instance()->RemoveUnsignedContracts();
    ContractManager::HideSignedContracts();
    // The flag goes down and the date moves ahead before the scheduling, which would otherwise
    // find the old date overdue and raise the flag again.
    _canGenerate.SetValue(false);
    _nextContractsGenDate = WallClock::UtcNow() + GetContractGenTimer();
    ScheduleRefresh();

    const int count = _isFirstContractGeneration ? Config().ContractsToGenerateOnGameStart() : ContractsToGenerate();
    std::vector<Ref<Airline>> airlines = AirlineStanding::ActiveAirlines();
    std::vector<Ptr<ContractInfo>> generated;
    const bool anyAirline = !airlines.empty();
    if (!anyAirline) Logs::Contracts.Error().Write("No available airline to generate contracts for.");
    // Ends in any case, since a pass either adds a contract or drops an airline that could not
    // give one. If 5 are wanted and the last airline fails after 3, those 3 are saved and the
    // shortfall is logged.
    while (std::ssize(generated) < count && !airlines.empty()) {
        const auto airline = airlines.begin() + Random::Range(0, static_cast<int>(airlines.size()));
        if (Ptr<ContractInfo> contract = GenerateContract(*airline, nullptr)) {
            generated.push_back(std::move(contract));
        } else {
            airlines.erase(airline);
        }
    }
    if (anyAirline && std::ssize(generated) < count)
        Logs::Contracts.Error().Write("Failed to generate the requested number of contracts.");
    // Must come before the flag is cleared, because Save reads it to choose whether the engine
    // date is refreshed.
    Save(generated);
    _isFirstContractGeneration = false;
}

void ContractGeneration::OnAirlineUnlocked(const Ref<Airline>& airline) {
    for (const CommercialAircraftModelProbability& entry : airline->AircraftModelProbabilities()) {
        // The count holds for each unlocked model, not for the airline: a count of 2 with three
        // unlocked models makes 6 contracts, if their haul types are available.
        if (AircraftModelExtensions::IsUnlocked(*entry.GetAircraftModel(), *airline))
            GenerateContracts(airline, entry.GetAircraftModel(), _contractsToGenerateOnAirlineUnlockCount);
    }
}

void ContractGeneration::GenerateContractsForAircraftIfHaulTypeAvailable(const Ref<Airline>& airline,
                                                                         const Ref<AircraftModel>& model) {
    GenerateContracts(airline, model, _contractsToGenerateOnAircraftUnlockedCount);
}

void ContractGeneration::GenerateContracts(const Ref<Airline>& airline, const Ref<AircraftModel>& model,
                                           const Count& count) {
    if (!HaulTypeExtensions::IsAvailable(model->GetHaulType())) return;
    std::vector<Ptr<ContractInfo>> generated;
    while (std::ssize(generated) < Sum(count)) generated.push_back(GenerateContract(airline, model));
    Save(generated);
}

// Registers the contract but does not save it; the callers collect theirs and save them in one
// write. Null means that the generator found none, and then no number is used up.
Ptr<ContractInfo> ContractGeneration::GenerateContract(const Ref<Airline>& airline, const Ref<AircraftModel>& model) {
    const Ptr<ContractInfo> contract =
        ContractGenerator::Generate(Config(), airline, AirlineStanding::Of(*airline), model);
    if (!contract) return nullptr;
    ReportFirstCateringContract(*contract);
    Register(contract);
    return contract;
}

// Asking twice for the same id gives the contract that is already there, without a second save.
Ptr<ContractInfo> ContractGeneration::GenerateContract(const ContractInfo& config) {
    if (Ptr<ContractInfo> known = ContractManager::Instance()->GeneratedContracts.GetValueOrDefault(config.Id()))
        return known;
    const Ptr<ContractInfo> contract = ContractGenerator::GenerateFromConfig(config);
    // One without an airline or a model could be neither shown nor saved, so it is not offered.
    const bool complete = contract->GetAirline() && contract->GetAircraftModel();
    // The order matters: the availability test dereferences the model, so it may run only on a
    // complete contract. One that is complete but not available is reported and still offered.
    if (!complete ||
        !AircraftModelExtensions::IsAircraftAvailableInAirport(*contract->GetAircraftModel(), {contract->GetAirline()}))
        DebugUtils::Report<InvalidAirlineContractCustomException>("Invalid airline contract");
    if (!complete) return nullptr;
    Register(contract);
    Save({contract});
    return contract;
}

void ContractGeneration::GenerateTestingContract() {
    if (const Ptr<ContractInfo>& testing = Config().TestingContract()) GenerateContract(*testing);
}

void ContractGeneration::Register(const Ptr<ContractInfo>& contract) {
    // Takes the contract's number out of the list, so that it does not come up again before the
    // list is refilled.
    RemoveAvailableId(contract->GameId);
    ContractManager::Instance()->GeneratedContracts.Add(contract->Id(), contract);
}

void ContractGeneration::Save(const std::vector<Ptr<ContractInfo>>& contracts) const {
    std::vector<ContractInfoRow> rows;
    for (const Ptr<ContractInfo>& contract : contracts) rows.push_back(contract->Save());
    Saved<ContractTables>().AddGeneratedContractsToSave(
        rows, _isFirstContractGeneration ? RefreshEngineDate::No : RefreshEngineDate::Yes);
}

std::string ContractGeneration::GetNexRefreshRemainingTimeText() const {
    const TimeSpan left = NextRefreshRemainingTime();
    // Hours are the total, so a day is not split off: one day, 2 hours, 5 minutes and 9 seconds
    // reads "26h 5m 9s".
    return fmt::format("{}h {}m {}s", ToInt(left.TotalHours()), left.Minutes(), left.Seconds());
}

void ContractGeneration::ReduceContractRefreshCooldown(float minutes) {
    BringRefreshForward(TimeSpan::FromMinutes(minutes));
}

void ContractGeneration::ResetContractRefreshCooldown() {
    // Takes off all the time that is left, which brings the date to the present moment and so
    // makes a refresh wait.
    BringRefreshForward(NextRefreshRemainingTime());
}

// With 10 minutes left, a cut of 30 puts the date 20 minutes back: the flag goes up, the present
// time is saved, and ScheduleRefresh then moves the date in memory ahead again. With a cut of 4
// the date is 6 minutes away, and that date is saved unless a refresh was waiting already.
void ContractGeneration::BringRefreshForward(TimeSpan span) {
    const DateTime now = WallClock::UtcNow();
    _nextContractsGenDate -= span.Duration();
    if (_nextContractsGenDate <= now) _canGenerate.SetValue(true);
    // The save knows a waiting refresh only by a date that has passed.
    SaveRefreshDate(_canGenerate.Value() ? now : _nextContractsGenDate);
    ScheduleRefresh();
}

void ContractGeneration::SaveRefreshDate(DateTime date) const {
    Saved<DateTable>().UpdateContractRefreshDate(date.ToUnixSeconds(), _isFirstContractGeneration);
}

void ContractGeneration::ScheduleRefresh() {
    const TimeSpan late = -NextRefreshRemainingTime();
    if (late >= TimeSpan::Zero()) {
        const std::int64_t period = GetContractGenTimer().Ticks();
        // Skips all missed periods at once. With a period of 60 minutes and 150 minutes late, 150
        // / 60 + 1 = 3 periods are added, so the next date is 30 minutes away. The extra one keeps
        // the date ahead of the clock even when it is exactly on time. However many periods were
        // missed, one refresh waits.
        _nextContractsGenDate += TimeSpan::FromTicks((late.Ticks() / period + 1) * period);
        _canGenerate.SetValue(true);
    }
    // The timer calls this method again, which raises the flag if the date has come or waits for
    // the rest if it has not. The handle is tested first, since the object may be gone by then.
    _refreshTimer = Timer(NextRefreshRemainingTime(), TimeBase::Real).Subscribe([self = Ref(this)] {
        if (self) self->ScheduleRefresh();
    });
}

}  // namespace paxhaven
