/*
 * Holds one airline's standing in one airport as reactive values and converts it to and from its
 * save row. Setup builds the pass first and the unlock objectives second; from then on a change of
 * pass experience flows by subscription into the pass data, and an objective that changes its
 * completion re-evaluates whether the airline can be unlocked. The count of unlocks picks the
 * terms that apply and, with the extra segments, limits how far the pass may advance, so it must
 * be right before either is used. Some changes write to the save at once, others leave that to the
 * caller.
 */
#include "airlines/partnerships/player_airline.h"

#include "airlines/contracts/flight_performance_row.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/airline_objective.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/airline_relationship_info.h"
#include "app/content/game_data.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/io/preferences.h"
#include "liveops/events/live_event_manager.h"
#include "save/tables/airline_tables.h"
#include "save/tables/objective_tables.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"

namespace paxhaven {

namespace {

// Before the game state is loaded the pass only takes its stored value; a replay of the time away
// queues the airline, whose whole row it writes when it ends.
bool IsPassSaved(const PlayerAirline& airline) {
    if (!GameInitializationStatus::GameStateLoaded().Value()) return false;
    if (SimulationResult* result = LightSimulation::PendingResult()) {
        result->PlayerAirlinesToUpdate.insert(airline.AirlineId());
        return false;
    }
    return true;
}

}  // namespace

// The unlocked flag copies the active one, which works because the class declares _isActive before
// _isUnlocked and members are initialised in declaration order.
PlayerAirline::PlayerAirline(const Ref<Airline>& airline, int airportId, bool initialize)
    : _airlineId(airline->Id()),
      _airportId(airportId),
      _airline(airline),
      _isActive(AirlineExtensions::IsDefaultAirline(*airline)),
      _isUnlocked(_isActive) {
    // Its own row is not in the save yet.
    _unlockCount = Saved<AirlineTables>().CountAirlineUnlocks(false)[_airlineId] + (_isUnlocked.Value() ? 1 : 0);
    // Comes after the unlock count, since setup evaluates the final terms and these depend on it.
    if (initialize) Initialize();
}

// Leaves _unlockCount at zero, as the row does not hold it. PlayerAirlineManager::Restore fills it
// in before it calls Restore on the airlines of the current airport.
PlayerAirline::PlayerAirline(const PlayerAirlineRow& row)
    : _airlineId(row.AirlineId),
      _airportId(row.AirportId),
      _airline(GameData::GetAirline(row.AirlineId)),
      _isActive(row.Active),
      _relationshipAllTimeHigh(row.RelationshipAllTimeHigh),
      _contractCount(row.ContractCount),
      _successfulContractCount(row.SuccessfulContractCount),
      _failedContractCount(row.FailedContractCount),
      _relationship(row.Relationship),
      _airlineTotalFlights(row.TotalFlights),
      _extraSegments(row.ExtraSegments),
      _isUnlocked(row.Unlocked),
      _favoriteAirline(row.Favorite),
      _passExperience(row.PassExperience),
      _airlineTotalPax(row.TotalPax),
      _averagePaxSatisfaction(row.AveragePaxSatisfaction) {}

// The designated initialisers must keep the order in which PlayerAirlineRow declares its fields.
// The unlock count, the event terms and the unlockable flag are left out because they are worked
// out again after loading.
PlayerAirlineRow PlayerAirline::Save() const {
    return {.AirlineId = _airlineId,
            .Relationship = _relationship.Value(),
            .RelationshipAllTimeHigh = _relationshipAllTimeHigh,
            .Active = _isActive,
            .ContractCount = _contractCount,
            .SuccessfulContractCount = _successfulContractCount,
            .FailedContractCount = _failedContractCount,
            .Unlocked = _isUnlocked.Value(),
            .PassExperience = _passExperience.Value(),
            .TotalPax = _airlineTotalPax.Value(),
            .AveragePaxSatisfaction = _averagePaxSatisfaction.Value(),
            .TotalFlights = _airlineTotalFlights.Value(),
            .Favorite = _favoriteAirline.Value(),
            .AirportId = _airportId,
            .ExtraSegments = _extraSegments.Value()};
}

void PlayerAirline::Initialize() {
    // An existing pass is kept, so Restore can call Initialize on an airline whose constructor
    // already did. The pass starts from the experience held at this moment, which therefore has to
    // be set beforehand.
    if (!_passData) {
        _passData = Make<AirlinePassData>(GameData::GetAirlinePass(_airlineId), _passExperience.Value());
        // The callback holds this object's address, so the subscription must end before the object
        // goes away; Dispose does that.
        _passFeed =
            _passExperience.Subscribe([this](std::int64_t experience) { _passData->SetExperience(experience); });
    }
    InitializeObjectives();
}

void PlayerAirline::Restore(DatabaseUserSave& save) {
    Initialize();
    _passData->Restore(save);
    RestoreObjectives(save);
}

// The pass data itself stays, cut off from the experience. Initialize skips an existing pass, so
// it would not connect the two again.
void PlayerAirline::Dispose() {
    ClearObjectives();
    _passFeed.Dispose();
}

std::string PlayerAirline::ToString() const {
    return fmt::format("- AirlineId: {} | Relationship: {}", _airlineId, _relationship.Value());
}

// The parts add up. A permanent locked airline with open conditions weighs -10, the same one with
// its conditions met -30, and an unlocked favorite with its conditions met 20 - 20 - 35 = -35, so
// that one is listed first of the three.
int PlayerAirline::Weight() const {
    return (LiveOpsUtils::IsTemporary(*_airline) ? -45 : 0) + (_isUnlockable.Value() ? -20 : 0) +
           (_isUnlocked.Value() ? 20 : -10) + (_favoriteAirline.Value() ? -35 : 0);
}

void PlayerAirline::SetActive(bool isActive, bool refreshEngineDate) {
    _isActive = isActive;
    Saved<AirlineTables>().UpdateAirlineActive(Save(), static_cast<RefreshEngineDate>(refreshEngineDate));
}

void PlayerAirline::SetFavorite(bool isFavorite) {
    _favoriteAirline.SetValue(isFavorite);
    Saved<AirlineTables>().FavoriteAirline(Save());
}

void PlayerAirline::AddRelationship(int change) {
    // A change of zero skips the clamp too, so a stored value outside the bounds stays as it is
    // until a real change comes.
    if (change != 0) _relationship.SetValue(PlayerAirlineManager::ClampRelationship(_relationship.Value() + change));
}

int PlayerAirline::LastRelationshipSeenInUI() const {
    // The key has the airline's id but no airport, so all airports share one remembered value per
    // airline.
    return Preferences::GetInt(PlayerPrefsLastRelationshipKey + _airlineId);
}

void PlayerAirline::UpdateLastRelationshipSeenInUI() const {
    Preferences::SetInt(PlayerPrefsLastRelationshipKey + _airlineId, _relationship.Value());
}

AirlineUnlockTerms PlayerAirline::FirstAirportTerms() const {
    // An event replaces price, currency and conditions together; they are not mixed with the
    // airline's own.
    if (const auto& event = _eventTerms)
        return {event->UnlockPriceFirstAirport, event->UnlockCurrencyFirstAirport, event->UnlockConditionsFirstAirport};
    return {_airline->UnlockPriceFirstAirport(), _airline->UnlockCurrencyFirstAirport(),
            _airline->UnlockConditionsFirstAirport()};
}

AirlineUnlockTerms PlayerAirline::SubsequentAirportsTerms() const {
    if (const auto& event = _eventTerms)
        return {event->UnlockPriceSubsequentAirports, event->UnlockCurrencySubsequentAirports,
                event->UnlockConditionsSubsequentAirports};
    return {_airline->UnlockPriceSubsequentAirports(), _airline->UnlockCurrencySubsequentAirports(),
            _airline->UnlockConditionsSubsequentAirports()};
}

AirlineUnlockTerms PlayerAirline::FinalTerms() const {
    return _unlockCount < 1 ? FirstAirportTerms() : SubsequentAirportsTerms();
}

AirlineUnlockConditions PlayerAirline::UnlockConditionsAll() const {
    AirlineUnlockConditions all = SubsequentAirportsTerms().Conditions;
    std::ranges::copy(FirstAirportTerms().Conditions, std::back_inserter(all));
    return all;
}

// Passing no terms goes back to the airline's own. The conditions may differ either way, so the
// objectives are built anew and then take their saved progress, which the new objects lack.
void PlayerAirline::SetCurrentAirlineEvent(std::optional<AirlineEventObjectiveData> terms) {
    _eventTerms = std::move(terms);
    InitializeObjectives();
    RestoreObjectives(OpenedSave());
}

Ptr<AirlineObjective> PlayerAirline::FindObjective(std::string_view id) const {
    const auto found = std::ranges::find_if(_objectives, [=](const auto& each) { return each->Data().Id() == id; });
    return found == _objectives.end() ? nullptr : *found;
}

void PlayerAirline::ClearObjectives() {
    // The watches go first, so that disposing of an objective cannot trigger a refresh on a
    // half-cleared list.
    _objectiveWatches.Clear();
    for (const Ptr<AirlineObjective>& objective : _objectives) objective->Dispose();
    _objectives.Clear();
}

void PlayerAirline::InitializeObjectives() {
    ClearObjectives();
    for (const AirlineUnlockTerms& terms : {FirstAirportTerms(), SubsequentAirportsTerms()}) {
        for (const Ref<AirlineObjectiveData>& condition : terms.Conditions) {
            // One that both sets of terms ask for has a single row in the save.
            if (FindObjective(condition->Id())) continue;
            const Ptr<AirlineObjective> objective = condition->CreateRuntimeObject(*_airline);
            // The first value is the present state, which the refresh after the loop covers for
            // all objectives at once.
            objective->IsCompleted().Skip(1).Subscribe([this] { RefreshUnlockable(); }).AddTo(_objectiveWatches);
            _objectives.Add(objective);
        }
    }
    // Must wait until the list is complete, because a condition without an objective counts as
    // met.
    RefreshUnlockable();
}

void PlayerAirline::RestoreObjectives(DatabaseUserSave& save) {
    if (_objectives.IsEmpty()) return;
    ObjectiveTables& table = save.Table<ObjectiveTables>();
    const std::vector<AirlineObjectiveRow> rows = table.RequestAirlineUnlockObjectivesFromSave(_airlineId);
    for (const Ptr<AirlineObjective>& objective : _objectives) {
        const auto row = std::ranges::find(rows, objective->Data().Id(), &AirlineObjectiveRow::ObjectiveId);
        // An objective without a row gets one here, so later progress has something to update.
        // Restoring one to completed fires its watch and refreshes the unlockable flag.
        row == rows.end() ? table.AddAirlineUnlockObjective(objective->Save()) : objective->Restore(*row);
    }
}

// Looks only at the final terms, although the objectives of both sets are tracked. With no
// conditions the result is true.
void PlayerAirline::RefreshUnlockable() {
    _isUnlockable.SetValue(std::ranges::all_of(UnlockConditionsFinal(), [this](const auto& condition) {
        const Ptr<AirlineObjective> objective = FindObjective(condition->Id());
        return !objective || objective->IsCompleted().Value();
    }));
}

// Writes the row while the unlocked flag is still false; PlayerAirlineManager::Unlock writes the
// unlocked row afterwards. The flag and the count must both change before the pass gets
// experience, as the first permits it and the second opens the segment that caps it.
void PlayerAirline::OnUnlock() {
    SetActive(true, true);
    // Compares the count before the increase, so only an airline that was unlocked nowhere gives
    // the pass its reward.
    const bool isFirstAirport = _unlockCount++ == 0;
    _isUnlocked.SetValue(true);
    if (isFirstAirport) UpdatePassExperience(_airline->UnlockExperienceReward());
}

bool PlayerAirline::CanAdvancePass() const {
    return _passData && _isUnlocked.Value() && FindById(GameData::GetPlayableAirlines(), _airlineId);
}

void PlayerAirline::UpdatePassExperience(std::int64_t amount) {
    if (!CanAdvancePass()) return;
    std::int64_t experience = _passExperience.Value() + amount;
    // With no segment open the highest rank is 0, and capping to it would throw the gain away, so
    // the cap is left out.
    if (GetCurrentSegmentIndex() >= 0)
        experience = std::min(experience, _passData->GetExperienceToRank(GetMaxCurrentRank()));
    // Also updates the pass data through the subscription made in Initialize.
    _passExperience.SetValue(experience);
    if (IsPassSaved(*this)) Saved<AirlineTables>().UpdateAirlinePassExperience(Save());
}

void PlayerAirline::UpdatePassExtraSegments(int amount) {
    if (!CanAdvancePass()) return;
    // Raises the cap for later gains, while the experience itself stays the same.
    _extraSegments.SetValue(_extraSegments.Value() + amount);
    if (IsPassSaved(*this)) Saved<AirlineTables>().UpdateAirlinePassExtraSegments(Save());
    PlayerAirlineManager::Instance()->AirlinesUnlockedToShow.Add(_airline);
}

int PlayerAirline::AirlinePassSegmentCount() const {
    return static_cast<int>(_passData->AirlinePassSegments().size());
}

// Needs the pass data, so the airline must be initialised. With 3 unlocks, 1 extra segment and a
// pass of 3 segments it gives min(4, 3) - 1 = 2; with nothing unlocked and no extras it gives -1.
int PlayerAirline::GetCurrentSegmentIndex() const {
    return std::min(TotalAirlinesUnlockedCountWithExtraSegments(), AirlinePassSegmentCount()) - 1;
}

const AirlinePassSegment* PlayerAirline::GetCurrentSegment() const {
    return _passData->GetSegment(GetCurrentSegmentIndex());
}

int PlayerAirline::GetMaxCurrentRank() const {
    return GetCurrentSegmentIndex() < 0 ? 0 : GetCurrentSegment()->RankEnd;
}

void PlayerAirline::LogNewContract() {
    // The count belongs to this airport's row, so the first contract in each airport pays out, to
    // the player's level and to the pass alike.
    if (_contractCount++ == 0) {
        const int experience = _airline->FirstContractSignedExperienceReward();
        PlayerLevelManager::Instance()->GrantExperience(experience, LevelingOperation::AirlineFirstContract);
        UpdatePassExperience(experience);
    }
    // Follows the increase so that the saved row has the new count.
    Saved<AirlineTables>().AddContractToAirline(Save());
}

// Keeps a running mean weighted by passengers. With 100 passengers at 4 and a flight of 50 at 1,
// the new mean is (400 + 50) / 150 = 3.
void PlayerAirline::UpdatePaxInformation(int flightTotalPax, const FlightPerformanceRow& flightPerformance) {
    const std::int64_t total = _airlineTotalPax.Value() + flightTotalPax;
    // Avoids a division by zero when neither earlier flights nor this one carried passengers.
    if (total == 0) return;
    const float points = _averagePaxSatisfaction.Value() * static_cast<float>(_airlineTotalPax.Value()) +
                         flightPerformance.AveragePaxSatisfactionTotal * static_cast<float>(flightTotalPax);
    _averagePaxSatisfaction.SetValue(points / static_cast<float>(total));
    // Set last, because the weighting above needs the old total.
    _airlineTotalPax.SetValue(total);
}

}  // namespace paxhaven
