/*
 * Supplies the values that the hangar's rows show, by wrapping aircraft, airlines, liveries and
 * pass rewards. Most getters ask the wrapped object or a manager at each call, so they follow the
 * player's progress. Event state and the airline's pass are looked up once in the constructors, so
 * a change there shows only in newly made rows. Livery rows also carry the airline reward rows,
 * from which they take their progress when the pass is what unlocks them.
 */
#include "airlines/hangar/hangar_list_models.h"

#include "airlines/hangar/aircraft_livery_hangar_binder.h"
#include "airlines/liveries/livery.h"
#include "airlines/liveries/livery_objective.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/content/game_data.h"
#include "economy/rewards/rewards.h"
#include "engine/art/sprite.h"
#include "foundation/logging/logs.h"

namespace paxhaven {

namespace {

// Both conditions refer to the current airport, so the same airline can give another answer
// elsewhere.
bool UnlockedHere(const Airline& airline) {
    return AirlineExtensions::IsAvailableInCurrentAirport(airline) &&
           AirlineExtensions::IsUnlockedInCurrentAirport(airline);
}

// Gives an empty sprite for a model without a hangar livery, so callers must cope with none.
Ref<Sprite> HangarSprite(const AircraftModel& model) {
    return model.HangarLivery() ? model.HangarLivery()->Sprite3D() : Ref<Sprite>();
}

}  // namespace

// This and the getters below go through Airline(), which must not be null when they are called.
std::string IAirlineData::Id() const {
    return Airline()->Id();
}

std::string IAirlineData::Name() const {
    return Airline()->BaseName();
}

Ref<Sprite> IAirlineData::AirlineLogo() const {
    return Airline()->GetLogo();
}

Ref<Sprite> IAirlineData::AirlineIcon() const {
    return Airline()->GetLogoSmall();
}

Color IAirlineData::AirlineColor() const {
    return Airline()->GetColor();
}

bool IAirlineData::AirlineUnlocked() const {
    return UnlockedHere(*Airline());
}

bool IAirlineData::IsAircraftDefault(const AircraftModel& aircraft) const {
    return AircraftModelExtensions::IsDefaultInAirline(aircraft, *Airline());
}

// Starts from "no event": the end date is the greatest possible one, and is replaced only if a
// running event has an end. An event without one thus counts as endless.
AirlineEventState::AirlineEventState(const Ref<paxhaven::Airline>& airline) : EventEndDate(DateTime::MaxValue()) {
    const Ref<AircraftLiveryHangarBinder>& directory = AircraftLiveryHangarBinder::Instance();
    // Without the directory the airline is treated as having no active event, and the row can
    // still be made.
    if (directory) {
        const auto& events = directory->AirlineToLiveEvent();
        if (const auto event = events.find(airline); event != events.end()) {
            IsEventActive = true;
            if (const auto end = event->second.EndDateTime()) EventEndDate = end;
        }
        IsMainEventAirline = directory->IsMainEventAirline(airline);
    }
    const auto unlockable = GameData::GetUnlockableAirlines();
    // An airline is an event airline if its event is running or if it is not among the unlockable
    // ones. An unlockable airline therefore stops being one when its event is over, while one
    // outside that list stays one.
    IsEventAirline = IsEventActive || std::ranges::none_of(unlockable, [&](const Ref<paxhaven::Airline>& each) {
                         return each->Id() == airline->Id();
                     });
}

// The base is initialised first and reads the airline by reference; only then is it moved into the
// field.
AirlineModelData::AirlineModelData(Ref<paxhaven::Airline> airline)
    : AirlineEventState(airline), _airline(std::move(airline)) {}

// False as well when there is no manager yet or the player has no data for this airline at the
// current airport.
bool AirlineModelData::AirlineFavourite() const {
    const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance();
    const Ptr<PlayerAirline> player =
        airlines ? airlines->GetAirlinePlayerDataInCurrentAirport(_airline->Id()) : nullptr;
    return player && player->FavoriteAirline().Value();
}

// The steps are sized so that a stronger trait outweighs all weaker ones. A favourite weighs at
// most -100, while any other airline reaches -80 at the lowest (unlocked -50, active event -30).
// Likewise an unlocked airline that is no favourite is at most -50, and a locked one at least -30.
// An unlocked favourite that is no event airline gets -10 - 100 - 50 = -160. Keep these gaps when
// changing a number.
int AirlineModelData::GetWeight() const {
    int weight = !IsEventAirline ? -10 : (IsEventActive ? -30 : 0);
    if (AirlineFavourite()) weight -= 100;
    if (AirlineUnlocked()) weight -= 50;
    return weight;
}

AirlineRewardModelData::AirlineRewardModelData(Ref<paxhaven::Airline> airline, Ptr<paxhaven::AirlinePassReward> reward)
    : AirlineEventState(airline), _reward(std::move(reward)), _airline(std::move(airline)) {
    const Ref<AircraftLiveryHangarBinder>& directory = AircraftLiveryHangarBinder::Instance();
    if (directory) {
        const auto& passes = directory->AirlineToPassData();
        // Uses the field, since the parameter has already been moved from.
        if (const auto pass = passes.find(_airline); pass != passes.end()) _airlinePassData = pass->second;
    }
    // The row is still created without a pass; its level then reads as 0.
    if (!_airlinePassData)
        Logs::Livery.Error().Write("There is no airline pass for airline {0} when creating AirlineRewardModelData",
                                   _airline->Id());
}

int AirlineRewardModelData::AirlinePassLevel() const {
    return _airlinePassData ? _airlinePassData->PassCurrentRank().Value() : 0;
}

int AirlineRewardModelData::RewardUnlockRank() const {
    return _reward->Rank();
}

bool AirlineRewardModelData::RewardCollected() const {
    return _reward->IsCollected().Value();
}

// For a reward at rank 5 this is false at level 4, true from level 5 on, and false again once
// collected.
bool AirlineRewardModelData::RewardToCollect() const {
    return AirlinePassLevel() >= RewardUnlockRank() && !RewardCollected();
}

// The casts avoid integer division: level 3 of rank 4 gives 0.75, not 0. The result is not capped,
// so level 6 of rank 4 gives 1.5.
float AirlineRewardModelData::Progress() const {
    return static_cast<float>(AirlinePassLevel()) / static_cast<float>(RewardUnlockRank());
}

paxhaven::RewardType AirlineRewardModelData::RewardType() const {
    return _reward->GetRewardType();
}

// Empty when the reward is something other than a livery, as the cast then yields null.
Ref<Livery> AirlineRewardModelData::RewardLivery() const {
    const auto* livery = dynamic_cast<const AircraftLiveryReward*>(_reward->GetReward().get());
    return livery ? livery->GetLivery() : Ref<Livery>();
}

// The row keeps no collected flag of its own; RewardCollected asks the reward again.
void AirlineRewardModelData::CollectAirlinePassReward() const {
    _reward->Collect();
}

std::string AircraftHangarInfoModelData::Id() const {
    return AircraftModel->Id();
}

std::string AircraftHangarInfoModelData::Name() const {
    return AircraftModel->Name();
}

std::string AircraftHangarInfoModelData::Description() const {
    return AircraftModel->Description();
}

// This and the next three figures are bare numbers: std::to_string adds neither a unit nor
// thousands separators.
std::string AircraftHangarInfoModelData::Passengers() const {
    return std::to_string(AircraftModel->Pax());
}

std::string AircraftHangarInfoModelData::Speed() const {
    return std::to_string(AircraftModel->MaxSpeed());
}

std::string AircraftHangarInfoModelData::Altitude() const {
    return std::to_string(AircraftModel->MaxAltitude());
}

std::string AircraftHangarInfoModelData::Range() const {
    return std::to_string(AircraftModel->MaxRange());
}

std::string AircraftModelData::Id() const {
    return AircraftModel->Id();
}

std::string AircraftModelData::Name() const {
    return AircraftModel->Name();
}

// The model's neutral look, the same for every airline; GetLiveryIcon falls back to it.
Ref<Sprite> AircraftModelData::Icon() const {
    return HangarSprite(*AircraftModel);
}

paxhaven::HaulType AircraftModelData::HaulType() const {
    return AircraftModel->GetHaulType();
}

bool AircraftModelData::IsAircraftDefaultInAirline(const paxhaven::Airline& airline) const {
    return AircraftModelExtensions::IsDefaultInAirline(*AircraftModel, airline);
}

bool AircraftModelData::IsUnlockedInAirline(const paxhaven::Airline& airline) const {
    return AircraftModelExtensions::IsUnlocked(*AircraftModel, airline);
}

// Looks up the livery by the pair of airline id and model id, in that order. If there is none, the
// miss is logged and the hangar sprite is shown instead.
Ref<Sprite> AircraftModelData::GetLiveryIcon(const paxhaven::Airline& airline) const {
    if (const Ref<Livery> livery = PlayerLiveryManager::Instance().GetLiveryWithoutFlight({airline.Id(), Id()}))
        return livery->Sprite3D();
    Logs::Livery.Error().Write(
        "No livery found for {0} and airline {1} when trying to set 3D Sprite! Returning Hangar Sprite 3D!", Id(),
        airline.Id());
    return Icon();
}

// The airline is the one the row is shown for, which may differ from the livery's own, and it may
// be null.
LiveryModelData::LiveryModelData(Ref<paxhaven::Livery> livery, Ref<paxhaven::Airline> airline,
                                 RewardList airlineRewardList, bool hasBundleInShop)
    : HasBundleInShop(hasBundleInShop),
      Livery(std::move(livery)),
      _airline(std::move(airline)),
      _airlineRewardList(std::move(airlineRewardList)) {}

std::string LiveryModelData::Id() const {
    return Livery->Id();
}

std::string LiveryModelData::LiveryName() const {
    return Livery->GetDisplayName();
}

AircraftLiveryType LiveryModelData::LiveryType() const {
    return Livery->GetLiveryType();
}

bool LiveryModelData::IsDefault() const {
    return Livery->IsDefault();
}

bool LiveryModelData::IsUniversal() const {
    return Livery->IsUniversal();
}

std::string LiveryModelData::ButtonUrl() const {
    return Livery->LiveryButtonUrl();
}

Ref<paxhaven::AircraftModel> LiveryModelData::AircraftModel() const {
    return Livery->GetAircraftModel();
}

std::string LiveryModelData::AirlineId() const {
    return _airline ? _airline->Id() : "";
}

// A row without an airline has nothing to unlock, so it counts as unlocked.
bool LiveryModelData::AirlineIsUnlocked() const {
    return !_airline || UnlockedHere(*_airline);
}

// Asks for the livery's own airline, not the row's: a livery for any airline gives false here even
// when AirlineId returns the selected airline.
bool LiveryModelData::HasAirline() const {
    return static_cast<bool>(Livery->GetAirline());
}

// Collected objectives count too, as long as they are in the collection.
bool LiveryModelData::HasLiveryObjective() const {
    return !Livery->AvailableLiveryObjectives.IsEmpty();
}

const ReactiveCollection<Ptr<LiveryObjective>>& LiveryModelData::AvailableLiveryObjectiveList() const {
    return Livery->AvailableLiveryObjectives;
}

bool LiveryModelData::IsLiveryUnlocked() const {
    return Livery->IsUnlocked();
}

std::string LiveryModelData::AircraftAirlineId() const {
    return PlayerLiveryManager::GetAircraftByAirlineId({AirlineId(), AircraftModel()->Id()});
}

bool LiveryModelData::IsAircraftModelUnlockedInAirline(const paxhaven::Airline& airline) const {
    return AircraftModelExtensions::IsUnlocked(*AircraftModel(), airline);
}

bool LiveryModelData::IsAssignedInAirline(const std::string& airlineId) const {
    return PlayerLiveryManager::Instance().IsLiveryAssignedInAirline(Id(), {airlineId, AircraftModel()->Id()});
}

// The manager takes the pair first and the livery id second here, the reverse of the call above.
int LiveryModelData::GetCount(const std::string& airlineId) const {
    return PlayerLiveryManager::Instance().GetLiveryCount({airlineId, AircraftModel()->Id()}, Id());
}

// While the airline has not unlocked the aircraft, only the default livery shows progress, namely
// that of the pass reward for the aircraft. At level 3 of rank 4 the default livery gives 0.75 and
// the others 0. Once the aircraft is unlocked, the livery's own progress counts. The airline must
// not be null.
float LiveryModelData::LiveryProgress(const Ref<paxhaven::Airline>& airline) const {
    if (IsAircraftModelUnlockedInAirline(*airline)) return LiveryObjectiveProgress(airline->Id());
    if (!IsDefault()) return 0;
    for (const Ptr<AirlineRewardModelData>& reward : _airlineRewardList) {
        if (reward->Id() == airline->Id()) return reward->Progress();
    }
    return 0;
}

float LiveryModelData::LiveryObjectiveProgress(const std::string& airlineId) const {
    // Without objectives the livery may still come from the airline's pass, so a reward counts
    // only if it is of this airline and is this very livery.
    if (!HasLiveryObjective()) {
        for (const Ptr<AirlineRewardModelData>& reward : _airlineRewardList) {
            const Ref<paxhaven::Livery> rewardLivery =
                reward->RewardType() == RewardType::AircraftLivery ? reward->RewardLivery() : Ref<paxhaven::Livery>();
            if (reward->Id() == airlineId && rewardLivery && rewardLivery->Id() == Id()) return reward->Progress();
        }
        return 0;
    }
    // The first objective not yet collected decides: if the first is collected and the second
    // stands at 0.4, the result is 0.4.
    for (const Ptr<LiveryObjective>& objective : Livery->AvailableLiveryObjectives) {
        if (!objective->Collected()) return objective->ProgressValue();
    }
    // Reached when all objectives are collected, so 0 does not always mean that nothing was done.
    return 0;
}

std::string AircraftLiveryModelData::Id() const {
    return AircraftModel->Id();
}

std::string AircraftLiveryModelData::Name() const {
    return AircraftModel->Name();
}

// Prefers the livery's sprite; without a livery it shows the hangar sprite, which may itself be
// empty.
Ref<Sprite> AircraftLiveryModelData::LiverySprite3D() const {
    return _livery ? _livery->Sprite3D() : HangarSprite(*AircraftModel);
}

bool AircraftLiveryModelData::IsUnlockedInAirline(const paxhaven::Airline& airline) const {
    return AircraftModelExtensions::IsUnlocked(*AircraftModel, airline);
}

bool AircraftLiveryModelData::IsAircraftDefaultInAirline(const paxhaven::Airline& airline) const {
    return AircraftModelExtensions::IsDefaultInAirline(*AircraftModel, airline);
}

}  // namespace paxhaven
