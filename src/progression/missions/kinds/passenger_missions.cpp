// The missions that follow the passengers: how many pass a stage, and how satisfied they are on their way.

#include "airlines/contracts/contract_info.h"
#include "airlines/flights/commercial_flight.h"
#include "app/config/airlines/airline.h"
#include "app/config/equipment/equipment_info.h"
#include "app/config/passengers/pax_satisfaction_config.h"
#include "foundation/assets/asset_reference_cached.h"
#include "foundation/events/messenger_events.h"
#include "progression/missions/mission_kind.h"
#include "simulation/core/simulation_engine_data.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/pax_satisfaction.h"

namespace paxhaven {

namespace {

// Returned by reference, so streams built on it see later arrivals and departures; a copy would
// stay as it was when taken.
const ReactiveCollection<Ptr<EnginePassenger>>& Passengers() {
    return SimulationEngineData::Instance().EnginePassengers;
}

}  // namespace

/// A mission that follows each passenger from when it arrives, or from now for those already here, until it leaves.
/// A passenger that has left holds no subscription.
class PassengerMission : public Mission {
public:
    // Handles the bookkeeping of who is followed, so a kind overrides Follow, and Follows when it
    // is selective, rather than this method. Passengers already present are handed over while the
    // first Subscribe runs, so Follow can be called, and can even move progress, before the two
    // later entries are added.
    void RegisterListeners() override {
        Disposables.Add(Arrivals(Passengers(), true).Subscribe([this](const Ptr<EnginePassenger>& passenger) {
            // Null entries are skipped. The address is the key, so following the same passenger
            // again replaces its earlier subscription instead of counting it twice.
            if (passenger && Follows(*passenger)) _followed[passenger.get()] = Follow(passenger);
        }));
        // The pointer serves only as a key here and is not dereferenced. Erasing a passenger that
        // Follows refused finds nothing and does nothing.
        Disposables.Add(Passengers().ObserveRemove().Subscribe(
            [this](const CollectionItemEvent<Ptr<EnginePassenger>>& left) { _followed.erase(left.Value.get()); }));
        // The passengers' subscriptions live in the map, not in Disposables, so they need this
        // entry to end with the other listeners. Without it a completed mission would go on
        // hearing judgements from passengers still in the airport. If the mission completes while
        // those already present are handed over, this runs as soon as it is added.
        Disposables.Add(Subscription([this] { _followed.clear(); }));
    }

protected:
    // Asked once, when the passenger is handed over. One refused then is not asked again during
    // its stay, so the answer should rest on something already settled on arrival.
    virtual bool Follows(const EnginePassenger&) const { return true; }
    // The map keeps the result until the passenger leaves. An empty subscription is a valid answer
    // for a passenger with nothing left to report.
    virtual Subscription Follow(const Ptr<EnginePassenger>& passenger) = 0;

    /// Each judgement added to the passenger's history from now on.
    static Observable<PAXSatisfactionEvent> NewJudgements(const EnginePassenger& passenger) {
        // Entries already in the history are not replayed: a passenger followed with five
        // judgements behind it is first heard at the sixth. This holds for new and restored
        // missions alike.
        return passenger.Satisfaction()->EventsHistory().ObserveAdd().Select(
            [](const CollectionItemEvent<PAXSatisfactionEvent>& added) { return added.Value; });
    }

private:
    std::map<const EnginePassenger*, Subscription> _followed;
};

// Declared ahead because a friend declaration without the word class needs a name that is already
// known.
class GetPaxThroughAirportMission;
class PaxGeneralSatisfactionMission;
class PaxHappinessMission;
class MoodFeedbackCountMission;
class PaxUsedServiceBuildableMission;

/// Adds the passengers that pass the accepted stages.
class GetPaxThroughAirportMissionData final : public MissionData {
    REFLECTED(GetPaxThroughAirportMissionData, MissionData);
    friend GetPaxThroughAirportMission;

    Ptr<Mission> CreateRuntimeObject() const override;

    // An empty list accepts no stage, so such a mission would not advance.
    std::vector<PaxStage> _acceptedPaxStages;
};

// Works from stage messages that carry a number of passengers, so it needs no subscription for
// each passenger and takes no account of those who changed stage before it began listening.
class GetPaxThroughAirportMission final : public MissionOf<GetPaxThroughAirportMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(Messenger::AddListener(MessengerEvents::PaxChangedStage, [this](PaxStage stage, int count) {
            // The number of matches is used only as a yes or no. A stage listed twice still adds a
            // message's count once: a count of 3 gives 3, not 6.
            if (std::ranges::count(Config()._acceptedPaxStages, stage) > 0)
                IncrementProgress(static_cast<float>(count));
        }));
    }
};

/// Counts the passengers who pass the boarding desk at least that satisfied.
class PaxGeneralSatisfactionMissionData final : public MissionData {
    REFLECTED(PaxGeneralSatisfactionMissionData, MissionData);
    friend PaxGeneralSatisfactionMission;

    Ptr<Mission> CreateRuntimeObject() const override;

    // Inclusive: with a goal of 0.5, a total of exactly 0.5 counts.
    float _satisfactionGoal = 0;
};

class PaxGeneralSatisfactionMission final : public PassengerMission {
    // The cast holds because the data class makes this mission with itself as the data. The base
    // is PassengerMission rather than MissionOf, so the typed access is repeated here.
    const auto& Config() const { return static_cast<const PaxGeneralSatisfactionMissionData&>(Data()); }

    // Counts a passenger at most once, by its satisfaction at the moment it is seen past the desk;
    // what it feels before or after that moment does not matter.
    Subscription Follow(const Ptr<EnginePassenger>& passenger) override {
        // One already past its desk was judged before this mission began, unless the mission has only just begun.
        const bool passed = passenger->PassedBoardingDesk().Value();
        // For a passenger already past the desk, a new mission that is not retroactive goes on and
        // judges it at once. A restored or retroactive one stops here, since its progress may
        // already include that passenger and a reload would count it again.
        if (passed && !CountsPresentItems()) return {};
        const EnginePassenger* followed = passenger.get();
        // The property gives its current value on subscription, then its changes. The filter drops
        // the initial false of a passenger still on its way, and Take(1) ends the stream at the
        // first true.
        return passenger->PassedBoardingDesk()
            .Where([](bool past) { return past; })
            .Take(1)
            .Subscribe([this, followed] {
                if (followed->Satisfaction()->GetTotalSatisfaction(false) >= Config()._satisfactionGoal)
                    IncrementProgress(1);
            });
    }
};

class PaxHappinessAboutEquipmentMission;
class PaxHappinessForSpecificServiceMission;

/// Counts the services that pleased passengers, of one airline's flights when it names one. The two subclasses
/// narrow it to one equipment or one service.
class PaxHappinessMissionData : public MissionData {
    REFLECTED(PaxHappinessMissionData, MissionData);
    friend PaxHappinessMission;

public:
    // Null stands for any airline. The reference is tested first so that an unset one is not
    // loaded.
    Ref<Airline> GetAirline() const { return _airlineReference.IsSet() ? _airlineReference.GetOrLoad() : nullptr; }

private:
    Ptr<Mission> CreateRuntimeObject() const override;

    float _minimumSatisfaction = 0;
    AssetReferenceCached<Airline> _airlineReference;
};

class PaxHappinessAboutEquipmentMissionData final : public PaxHappinessMissionData {
    REFLECTED(PaxHappinessAboutEquipmentMissionData, PaxHappinessMissionData);
    friend PaxHappinessAboutEquipmentMission;

    Ptr<Mission> CreateRuntimeObject() const override;

    // Dereferenced for each judgement that passes the base test, so content has to name one.
    Ref<EngineBuildableInfo> _buildable;
};

class PaxHappinessForSpecificServiceMissionData final : public PaxHappinessMissionData {
    REFLECTED(PaxHappinessForSpecificServiceMissionData, PaxHappinessMissionData);
    friend PaxHappinessForSpecificServiceMission;

    Ptr<Mission> CreateRuntimeObject() const override;

    Ref<PaxServiceConfig> _service;
};

// Applies the airline filter on arrival and the service filter on each judgement. The subclasses
// change only the second, so both inherit the airline restriction. One passenger can count several
// times, once for each service that pleased it.
class PaxHappinessMission : public PassengerMission {
protected:
    /// A service that pleased the passenger enough; the subclasses also ask which equipment or which service.
    virtual bool IsValidSatisfactionEvent(const PAXSatisfactionEvent& event) const {
        // A judgement without a service is one of the terminal and is left out whatever its value.
        return event.PaxService && event.Value >= Config()._minimumSatisfaction;
    }

private:
    const PaxHappinessMissionData& Config() const { return static_cast<const PaxHappinessMissionData&>(Data()); }

    // With no airline named, even a passenger without a flight is followed. Once one is named, a
    // passenger whose flight or contract is absent cannot be matched and is ignored. Airlines are
    // compared by id.
    bool Follows(const EnginePassenger& passenger) const override {
        const Ref<Airline> airline = Config().GetAirline();
        if (!airline) return true;
        const auto& flight = passenger.Flight;
        return flight && flight->GetContractInfo() && flight->GetContractInfo()->GetAirline()->Id() == airline->Id();
    }
    Subscription Follow(const Ptr<EnginePassenger>& passenger) override {
        return NewJudgements(*passenger).Subscribe([this](const PAXSatisfactionEvent& event) {
            // The call is virtual, so the narrower test of a subclass applies without its having
            // to subscribe anew.
            if (IsValidSatisfactionEvent(event)) IncrementProgress(1);
        });
    }
};

class PaxHappinessAboutEquipmentMission final : public PaxHappinessMission {
    bool IsValidSatisfactionEvent(const PAXSatisfactionEvent& event) const override {
        const auto& config = static_cast<const PaxHappinessAboutEquipmentMissionData&>(Data());
        return PaxHappinessMission::IsValidSatisfactionEvent(event) && event.BuildableId == config._buildable->Id();
    }
};

class PaxHappinessForSpecificServiceMission final : public PaxHappinessMission {
    bool IsValidSatisfactionEvent(const PAXSatisfactionEvent& event) const override {
        const auto& config = static_cast<const PaxHappinessForSpecificServiceMissionData&>(Data());
        // The base test must come first: it establishes that the event has a service before its id
        // is read.
        return PaxHappinessMission::IsValidSatisfactionEvent(event) && event.PaxService->Id() == config._service->Id();
    }
};

/// Counts every judgement that reaches a value, of the terminal or of a service.
class MoodFeedbackCountMissionData final : public MissionData {
    REFLECTED(MoodFeedbackCountMissionData, MissionData);
    friend MoodFeedbackCountMission;

    Ptr<Mission> CreateRuntimeObject() const override;

    float _minimumSatisfaction = 0;
};

// Does not ask for a service, so judgements of the terminal count too, and one passenger adds 1
// for each judgement that reaches the minimum.
class MoodFeedbackCountMission final : public PassengerMission {
    const auto& Config() const { return static_cast<const MoodFeedbackCountMissionData&>(Data()); }

    Subscription Follow(const Ptr<EnginePassenger>& passenger) override {
        return NewJudgements(*passenger).Subscribe([this](const PAXSatisfactionEvent& event) {
            if (event.Value >= Config()._minimumSatisfaction) IncrementProgress(1);
        });
    }
};

/// Counts the services given by some kinds of equipment.
class PaxUsedServiceBuildableMissionData final : public MissionData {
    REFLECTED(PaxUsedServiceBuildableMissionData, MissionData);
    friend PaxUsedServiceBuildableMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    // The value of the judgement is not looked at, so a service that displeased the passenger
    // counts as well. An empty list matches no equipment, and equipment listed twice still counts
    // a service once.
    bool IsValidPaxEvent(const PAXSatisfactionEvent& event) const {
        return event.PaxService && std::ranges::any_of(_buildables, [&](const Ref<EngineBuildableInfo>& each) {
                   return each->Id() == event.BuildableId;
               });
    }

    std::vector<Ref<EngineBuildableInfo>> _buildables;
};

class PaxUsedServiceBuildableMission final : public PassengerMission {
    const auto& Config() const { return static_cast<const PaxUsedServiceBuildableMissionData&>(Data()); }

    Subscription Follow(const Ptr<EnginePassenger>& passenger) override {
        return NewJudgements(*passenger).Subscribe([this](const PAXSatisfactionEvent& event) {
            if (Config().IsValidPaxEvent(event)) IncrementProgress(1);
        });
    }
};

// These definitions stand after all the classes because making a mission needs its complete type,
// while the missions' inline bodies need their data classes complete.
Ptr<Mission> GetPaxThroughAirportMissionData::CreateRuntimeObject() const {
    return Made<GetPaxThroughAirportMission>();
}
Ptr<Mission> PaxGeneralSatisfactionMissionData::CreateRuntimeObject() const {
    return Made<PaxGeneralSatisfactionMission>();
}
Ptr<Mission> PaxHappinessMissionData::CreateRuntimeObject() const {
    return Made<PaxHappinessMission>();
}
Ptr<Mission> PaxHappinessAboutEquipmentMissionData::CreateRuntimeObject() const {
    return Made<PaxHappinessAboutEquipmentMission>();
}
Ptr<Mission> PaxHappinessForSpecificServiceMissionData::CreateRuntimeObject() const {
    return Made<PaxHappinessForSpecificServiceMission>();
}
Ptr<Mission> MoodFeedbackCountMissionData::CreateRuntimeObject() const {
    return Made<MoodFeedbackCountMission>();
}
Ptr<Mission> PaxUsedServiceBuildableMissionData::CreateRuntimeObject() const {
    return Made<PaxUsedServiceBuildableMission>();
}

REFLECT(GetPaxThroughAirportMissionData, _acceptedPaxStages);
REFLECT(PaxGeneralSatisfactionMissionData, _satisfactionGoal);
// The airline may be left out, which GetAirline turns into null. The two narrower kinds list only
// their own field below, as these two belong to their base.
REFLECT(PaxHappinessMissionData, _minimumSatisfaction, OPTIONAL(_airlineReference));
REFLECT(PaxHappinessAboutEquipmentMissionData, _buildable);
REFLECT(PaxHappinessForSpecificServiceMissionData, _service);
REFLECT(MoodFeedbackCountMissionData, _minimumSatisfaction);
REFLECT(PaxUsedServiceBuildableMissionData, _buildables);

}  // namespace paxhaven
