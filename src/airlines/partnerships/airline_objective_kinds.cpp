/*
 * Turns each kind of airline unlock condition into a running objective that measures its own
 * progress. The data classes at the end create the objectives and choose the starting progress.
 * AirlineObjective later calls RegisterListeners, once the game state is loaded and if the
 * condition is not yet met. There a kind usually either follows a value, which can also fall, or
 * counts events, which only adds. Listeners in _compositeDisposable end when the condition is met,
 * while those in _whileLoaded go on.
 */
#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/liveries/livery.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/airline_objective.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/content/game_data_initializer.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/locale/format.h"
#include "engine/reactive/timers.h"
#include "foundation/events/messenger_events.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/collection_streams.h"
#include "progression/licences/licence_screen_manager.h"
#include "save/tables/airline_tables.h"
#include "services/links/application_link_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"

namespace paxhaven {

namespace {

Observable<float> AsProgress(const Observable<int>& values) {
    return values.Select([](int value) { return static_cast<float>(value); });
}

// Gives each kind typed access to its configuration. Kinds that concern another airline share
// OtherAirlineObjectiveData and differ only in what they listen to.
template <class KindData>
class AirlineObjectiveOf : public AirlineObjective {
public:
    explicit AirlineObjectiveOf(const Airline& airline) : AirlineObjective(airline.Id()) {}

protected:
    // The cast is unchecked, so each CreateRuntimeObject below must pair an objective with data of
    // its KindData or of a type derived from it.
    const KindData& Terms() const { return static_cast<const KindData&>(Data()); }
};

class AircraftTypeCertified final : public AirlineObjectiveOf<AircraftTypeCertifiedUnlockData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    void RegisterListeners() override {
        // The licence is looked up only when the game is ready, not as soon as the state is
        // loaded.
        GameInitializationStatus::ObserveGameReady().Subscribe([this] { FollowLicence(); }).AddTo(_compositeDisposable);
    }

    /// Losing the licence undoes the condition, even after it was met.
    void FollowLicence() {
        const auto licence =
            LicenceScreenManager::Instance()->FindHaulTypeLicence(Terms().AircraftTypeNeeded()->GetHaulType());
        // Without a licence for this haul type nothing is followed, and the progress stays as it
        // was.
        if (!licence) return;
        // Any state other than Obtained sets the progress back to 0. The subscription goes into
        // _whileLoaded because _compositeDisposable is cleared on completion, after which a lost
        // licence would go unnoticed.
        licence->CurrentState()
            .Subscribe([this](LicenceState state) { SetProgress(state == LicenceState::Obtained ? 1 : 0); })
            .AddTo(_whileLoaded);
    }
};

class CompleteContractsWithOtherAirline final : public AirlineObjectiveOf<OtherAirlineObjectiveData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    void RegisterListeners() override {
        // Airlines are compared by id, and each completed contract with the target adds one.
        Messenger::AddListener(MessengerEvents::ContractCompleted, [this](const PlayerContractRow& contract) {
            if (contract.GetAirline()->Id() == Terms().TargetAirline()->Id()) IncrementProgress(1);
        }).AddTo(_compositeDisposable);
    }
};

class SignContractsWithOtherAirline final : public AirlineObjectiveOf<OtherAirlineObjectiveData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    // Hears only of contracts signed from now on. Those signed earlier are already in the starting
    // progress that CreateRuntimeObject passes.
    void RegisterListeners() override {
        Messenger::AddListener(MessengerEvents::ContractSignedByPlayer, [this](const ContractInfo& contract) {
            if (contract.GetAirline()->Id() == Terms().TargetAirline()->Id()) IncrementProgress(1);
        }).AddTo(_compositeDisposable);
    }
};

class GlobalSatisfaction final : public AirlineObjectiveOf<GlobalSatisfactionUnlockData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    // Each new value replaces the progress, so it can fall again until the condition is met.
    void RegisterListeners() override { Follow(PlayerAirlineManager::Instance()->GlobalSatisfaction()); }
    // Rounds for display only, with halves going to the even number: 72.5 is shown as 72, while
    // the progress keeps its fraction.
    std::string ProgressToString() const override { return ToText(RoundHalfToEven(Progress().Value())); }
};

class RelationshipWithOtherAirline final : public AirlineObjectiveOf<OtherAirlineObjectiveData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    void RegisterListeners() override {
        // The other airline may belong to a different airport. If the player has it nowhere,
        // nothing is followed and the restored progress stands.
        if (const auto other = PlayerAirlineManager::Instance()->FindInAnyAirport(Terms().TargetAirline()->Id()))
            Follow(AsProgress(other->Relationship()));
    }

    // Starts from the higher of the saved progress and the present relationship: 30 saved with a
    // relationship of 45 restores 45, but 50 saved stays 50. The row is const, so a copy is
    // raised.
    void Restore(const AirlineObjectiveRow& row) override {
        const int relationship = PlayerAirlineManager::Instance()->GetAirlineRelationship(*Terms().TargetAirline());
        AirlineObjectiveRow raised = row;
        raised.Progress = std::max(row.Progress, static_cast<float>(relationship));
        AirlineObjective::Restore(raised);
    }

    std::string ProgressToString() const override { return ToText(RoundHalfToEven(Progress().Value() * 100.0) / 100); }
};

class AirlinePassRankReached final : public AirlineObjectiveOf<OtherAirlineObjectiveData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    void RegisterListeners() override {
        const Airline& target = *Terms().TargetAirline();
        // With a record in this airport the rank is followed live, and the saved experience below
        // is not read.
        if (const auto other = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(target.Id()))
            return Follow(AsProgress(other->PassData()->PassCurrentRank()));
        // Otherwise the rank is worked out once from the saved experience. It is not followed, so
        // a later change shows only when the listeners are registered again.
        const std::int64_t experience = Saved<AirlineTables>().GetAirlinePassExperience(target.Id());
        SetProgress(static_cast<float>(AirlineExtensions::GetAirlinePassRankByExperience(target, experience)));
    }
};

class PlayerLevelReached final : public AirlineObjectiveOf<PlayerLevelReachedObjectiveData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    void RegisterListeners() override { Follow(AsProgress(PlayerLevelManager::Instance()->ObserverLevel())); }
};

class DurevAdUzudiRankReached final : public AirlineObjectiveOf<DurevAdUzudiRankReachedObjectiveData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    void RegisterListeners() override {
        // The rank is derived anew from each value of the global relationship, so a fall in the
        // relationship can lower the progress too.
        Follow(AsProgress(PlayerAirlineManager::CurrentGlobalRelationship().Select(
            &PlayerAirlineManager::GetCurrentDurevAdUzudiRank)));
    }
};

class AircraftModelFlightObjective final : public AirlineObjectiveOf<AircraftModelFlightObjectiveData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    void RegisterListeners() override {
        // The filter has to run before AsUnit, which drops the flight and leaves only the fact
        // that something happened.
        Count(GameEvents::FlightTookOff()
                  .Where([this](const Ptr<IFlight>& flight) { return IsFlightAircraft(flight); })
                  .AsUnit());
    }

    bool IsFlightAircraft(const Ptr<IFlight>& flight) const {
        // The type is tested as well as the model, so another kind of flight with the same
        // aircraft model does not count.
        return flight.Is<CommercialFlight>() && flight->Model().Id() == Terms().GetAircraftModel()->Id();
    }
};

class FlightLivery final : public AirlineObjectiveOf<FlightLiveryUnlockData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    void RegisterListeners() override {
        Count(
            GameEvents::FlightTookOff().Where([this](const Ptr<IFlight>& flight) { return WoreIt(flight); }).AsUnit());
    }

    /// A hangar livery is only for show, and never counts.
    bool WoreIt(const Ptr<IFlight>& flight) const {
        // The cast yields null for a flight that is not commercial, and such a flight is passed
        // over without an error.
        const Ptr<CommercialFlight> commercial = flight.As<CommercialFlight>();
        if (!commercial) return false;
        const Ref<Livery> livery = commercial->GetLivery();
        // A commercial flight without a livery is logged and not counted; the test also guards the
        // dereference below.
        if (!livery) {
            Logs::Livery.Error().Write("There is no livery for aircraft {} in airline {} with flightId {}",
                                       commercial->GetAircraftModel()->Id(), commercial->GetAirline()->Id(),
                                       commercial->FlightId());
            return false;
        }
        return livery->GetLiveryType() != AircraftLiveryType::Hangar && livery->Id() == Terms().GetLivery()->Id();
    }
};

class PlacedBuildable final : public AirlineObjectiveOf<PlacedBuildableUnlockData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    void RegisterListeners() override {
        // An empty entry in the collection is skipped before its configuration is read. Several
        // buildables with the same listed id each count.
        const auto isListed = [this](const Ref<Buildable>& each) {
            return each && FindById(Terms().Buildables(), each->Configuration()->Id());
        };
        // Recounts the whole collection on each change, so removing one of three listed buildables
        // brings the progress from 3 to 2. The inner lambda must copy isListed, because that local
        // is gone by the time later changes arrive.
        Follow(
            ObserveCollectionChanges(GameEngine::BuildableManager().Buildables()).Select([=](const auto& buildables) {
                return static_cast<float>(std::ranges::count_if(buildables, isListed));
            }));
    }
};

// Shared by the starting progress and the repeated check, so both measure the condition in the
// same way.
float InstalledAsProgress(const ExternalApplicationUnlockData& terms) {
    return terms.GetApplicationLinkData()->IsAppInstalled() ? 1 : 0;
}

class ExternalApplicationInstalled final : public AirlineObjectiveOf<ExternalApplicationUnlockData> {
    using AirlineObjectiveOf::AirlineObjectiveOf;

    void RegisterListeners() override {
        // Polls at the configured interval until the condition is met. The first check comes only
        // after one full interval, and until then the starting progress from CreateRuntimeObject
        // stands in.
        Follow(Interval(TimeSpan::FromSeconds(Terms().CheckAppInstalledIntervalInSeconds())).Select([this] {
            return InstalledAsProgress(Terms());
        }));
    }
};

}  // namespace

Ptr<AirlineObjective> AircraftTypeCertifiedUnlockData::CreateRuntimeObject(const Airline& airline) const {
    // Passing this makes the configuration the objective's Data(), which Terms() later casts back.
    // The 0 is the starting progress.
    return ObjectiveTracker::Create<AircraftTypeCertified>(this, 0, airline);
}

Ptr<AirlineObjective> CompleteContractsWithOtherAirlineUnlockData::CreateRuntimeObject(const Airline& airline) const {
    return ObjectiveTracker::Create<CompleteContractsWithOtherAirline>(this, 0, airline);
}

// Contracts already signed with the target count from the start: with two of them the objective
// begins at 2, and the listener adds the later ones.
Ptr<AirlineObjective> SignContractsWithOtherAirlineUnlockData::CreateRuntimeObject(const Airline& airline) const {
    float signedAlready = 0;
    for (const auto& [id, contract] : PlayerContractManager::Instance().SignedContracts())
        if (contract->GetAirline()->Id() == TargetAirline()->Id()) ++signedAlready;
    return ObjectiveTracker::Create<SignContractsWithOtherAirline>(this, signedAlready, airline);
}

Ptr<AirlineObjective> GlobalSatisfactionUnlockData::CreateRuntimeObject(const Airline& airline) const {
    // Starts from the present satisfaction, so the progress is meaningful even before any listener
    // is registered.
    return ObjectiveTracker::Create<GlobalSatisfaction>(
        this, PlayerAirlineManager::Instance()->GlobalSatisfaction().Value(), airline);
}

Ptr<AirlineObjective> RelationshipWithOtherAirlineUnlockData::CreateRuntimeObject(const Airline& airline) const {
    const auto isHere = [](const Airline& each) {
        return GameDataInitializer::Instance()->IsPlayableInAirport(Airport::Current()->Id(), each.Id());
    };
    // Both airlines have to be playable in the current airport. If one is not, the error is logged
    // but the objective is still created.
    if (!isHere(airline) || !isHere(*TargetAirline())) {
        Logs::Airline.Error().Write(
            "Error with airline unlock condition for airline {} with target airline {}: both airlines need to be "
            "available in the same airport! ({})",
            airline.Id(), TargetAirline()->Id(), Name());
    }
    return ObjectiveTracker::Create<RelationshipWithOtherAirline>(this, 0, airline);
}

Ptr<AirlineObjective> AirlinePassRankReachedObjectiveData::CreateRuntimeObject(const Airline& airline) const {
    // Starts at 0 whatever the present rank is; the real one arrives when the listeners are
    // registered.
    return ObjectiveTracker::Create<AirlinePassRankReached>(this, 0, airline);
}

Ptr<AirlineObjective> PlayerLevelReachedObjectiveData::CreateRuntimeObject(const Airline& airline) const {
    return ObjectiveTracker::Create<PlayerLevelReached>(this, 0, airline);
}

Ptr<AirlineObjective> DurevAdUzudiRankReachedObjectiveData::CreateRuntimeObject(const Airline& airline) const {
    return ObjectiveTracker::Create<DurevAdUzudiRankReached>(this, 0, airline);
}

Ptr<AirlineObjective> AircraftModelFlightObjectiveData::CreateRuntimeObject(const Airline& airline) const {
    // Starts at 0, as earlier take-offs are not looked up here.
    return ObjectiveTracker::Create<AircraftModelFlightObjective>(this, 0, airline);
}

Ptr<AirlineObjective> PlacedBuildableUnlockData::CreateRuntimeObject(const Airline& airline) const {
    // Buildables that already stand are not lost by starting at 0, since the listener counts the
    // whole collection and not just additions.
    return ObjectiveTracker::Create<PlacedBuildable>(this, 0, airline);
}

Ptr<AirlineObjective> ExternalApplicationUnlockData::CreateRuntimeObject(const Airline& airline) const {
    // The application is checked at once, so one that is already installed need not wait for the
    // first poll.
    return ObjectiveTracker::Create<ExternalApplicationInstalled>(this, InstalledAsProgress(*this), airline);
}

Ptr<AirlineObjective> FlightLiveryUnlockData::CreateRuntimeObject(const Airline& airline) const {
    return ObjectiveTracker::Create<FlightLivery>(this, 0, airline);
}

}  // namespace paxhaven
