// The missions that follow the airport's traffic, its contracts and its airlines.

#include "airlines/contracts/contract_info.h"
#include "airlines/contracts/flight_performance_row.h"
#include "airlines/contracts/player_contract_manager.h"
#include "airlines/flights/commercial_flight.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/airline_pass.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/airlines/contract_type.h"
#include "engine/core/strings.h"
#include "engine/locale/culture.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "foundation/assets/asset_reference_cached.h"
#include "foundation/events/messenger_events.h"
#include "progression/missions/mission_kind.h"
#include "save/tables/flight_performance_queries.h"
#include "save/tables/flight_performance_tables.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine_data.h"

namespace paxhaven {

namespace {

// Hands out the manager's collection by reference, so a caller that loops over it sees the
// airlines as they stand at that moment, not a snapshot taken when the mission was made.
const ReactiveCollection<Ptr<PlayerAirline>>& Airlines() {
    return PlayerAirlineManager::Instance()->AllAirlines();
}

// A null airline puts an empty text in place of #AIRLINE, so the placeholder itself does not reach
// the player: "Fly for #AIRLINE" becomes "Fly for ".
std::string WithAirline(std::string text, const Ref<Airline>& airline) {
    return ReplaceAll(std::move(text), "#AIRLINE", airline ? airline->BaseName() : "");
}

}  // namespace

/// The configurations that name one airline, which is loaded when it is first asked for.
class AirlineMissionData : public MissionData {
    REFLECTED(AirlineMissionData, MissionData);

public:
    // Null means that the configuration names no airline. Each subclass decides what that stands
    // for: any airline, no airline, or a fault in the content.
    Ref<Airline> GetAirline() const { return _airlineReference.IsSet() ? _airlineReference.GetOrLoad() : nullptr; }

protected:
    // The base builds the text first and the name goes in afterwards, so #AIRLINE may also come
    // from what the base puts into the text.
    std::string Description(const std::string& replacement) const override {
        return WithAirline(MissionData::Description(replacement), GetAirline());
    }

private:
    // Marked optional in the reflection below. The missions that cannot do without it demand it in
    // CheckContent.
    AssetReferenceCached<Airline> _airlineReference;
};

// Declared ahead because the two halves of a mission need each other: the configuration befriends
// its runtime class, and the runtime class derives from MissionOf of the complete configuration.
class GetFlightThroughAirportMission;
class FullyBoardedFlightCountMission;
class FlightsAverageMoodMission;
class CompleteContractsMission;
class GetWearLevelOnContractMission;
class RelationshipWithAirlineMission;
class SignPartnershipMission;
class SignContractsMission;
class PlaceContractMission;
class AirlineFlightsCompletedMission;
class AirlinePassRankReachedCountMission;
class AirlineRelationshipCountMission;
class AirlineUnlockedCountMission;

/// Counts the landings of aircraft of some hauls.
class GetFlightThroughAirportMissionData final : public MissionData {
    REFLECTED(GetFlightThroughAirportMissionData, MissionData);
    // The runtime class reads the private fields below through Config().
    friend GetFlightThroughAirportMission;

    // Only declared here: the body has to create the runtime class, which is still incomplete at
    // this point, so it stands near the end of the file.
    Ptr<Mission> CreateRuntimeObject() const override;

    // The haul of a landing aircraft must be in this list, so an empty list counts no landing. A
    // haul listed twice still adds 1 per landing.
    std::vector<HaulType> _aircraftTypes;
};

class GetFlightThroughAirportMission final : public MissionOf<GetFlightThroughAirportMissionData> {
public:
    void RegisterListeners() override {
        // The handler captures this, so its subscription must not outlive the mission; that is why
        // it goes into Disposables.
        Disposables.Add(Messenger::AddListener(MessengerEvents::FlightLanded, [this](IAircraftModel& aircraft) {
            if (std::ranges::count(Config()._aircraftTypes, aircraft.GetHaulType()) > 0) IncrementProgress(1);
        }));
    }
};

/// Counts the airliners that take off with every seat taken.
class FullyBoardedFlightCountMissionData final : public MissionData {
    REFLECTED(FullyBoardedFlightCountMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
};

class FullyBoardedFlightCountMission final : public MissionOf<FullyBoardedFlightCountMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(GameEvents::FlightTookOff().Subscribe([this](const Ptr<IFlight>& flight) {
            // The event reports flights of every kind. The cast gives null for one that is not
            // commercial, and the test below drops it before it asks about boarding.
            const auto commercial = flight.As<CommercialFlight>();
            if (commercial && commercial->FullyBoarded()) IncrementProgress(1);
        }));
    }
};

/// Counts the flights whose passengers were at least that satisfied on average.
class FlightsAverageMoodMissionData final : public MissionData {
    REFLECTED(FlightsAverageMoodMissionData, MissionData);
    friend FlightsAverageMoodMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    // Adds the flights on record and those still waiting to be written. With a minimum of 0.8,
    // three saved flights that qualify and two waiting ones at 0.9 and 0.5, the result is 3 + 1 =
    // 4.
    float GetRetroactiveStartingValue() const override {
        int count = Saved<FlightPerformanceQueries>().CountFlightPerformances({}, _minimumMood);
        // A catch-up writes its flights at its end: those that wait count already.
        if (LightSimulation::PendingResult()) {
            for (const Ptr<FlightPerformanceRow>& flight : Saved<FlightPerformanceTables>().Waiting().Flights)
                if (flight->AveragePaxSatisfactionTotal >= _minimumMood) ++count;
        }
        return static_cast<float>(count);
    }

    // Inclusive: a flight whose average equals the minimum counts.
    float _minimumMood = 0;
};

class FlightsAverageMoodMission final : public MissionOf<FlightsAverageMoodMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(PlayerContractManager::Instance().OnNewFlightPerformance.Subscribe(
            [this](const Ptr<FlightPerformanceRow>& flight) {
                // The same comparison as for the waiting flights in the starting value, so a
                // flight is judged alike whether it came before or after the mission began.
                if (flight->AveragePaxSatisfactionTotal >= Config()._minimumMood) IncrementProgress(1);
            }));
    }
};

/// Counts the contracts that end, broken ones too, of one airline or one type when it says so.
class CompleteContractsMissionData final : public AirlineMissionData {
    REFLECTED(CompleteContractsMissionData, AirlineMissionData);
    friend CompleteContractsMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    // Only a mission for one airline goes through the step that fills in #AIRLINE; a text for any
    // airline should not use that placeholder.
    std::string Description(const std::string& replacement) const override {
        return _hasAirline ? AirlineMissionData::Description(replacement) : MissionData::Description(replacement);
    }
    // Two independent filters, each passed when its flag is off. With only _hasContractType on and
    // the type Charter, a charter of any airline is accepted and a regular contract is not.
    bool Accepts(const ContractInfo& contract) const {
        const Ref<Airline> airline = _hasAirline ? GetAirline() : nullptr;
        // Airlines are compared by id, not by object. When the mission wants an airline but none
        // is set, no contract matches.
        const bool airlineMatches = !_hasAirline || (airline && contract.GetAirline()->Id() == airline->Id());
        return airlineMatches && (!_hasContractType || contract.GetContractType() == _contractType);
    }
    void CheckContent(ContentCheck& check) const override {
        AirlineMissionData::CheckContent(check);
        // Without this rule the mission could be shipped with the flag on and no airline, and
        // Accepts would then refuse every contract.
        check.Require(!_hasAirline || GetAirline(), "a contract mission for one airline names it");
    }

    // These flags, not the values, switch the filters on. With both off every completed contract
    // counts.
    bool _hasAirline = false;
    bool _hasContractType = false;
    // Looked at only while _hasContractType is on, so the default does not limit a mission to
    // charters.
    ContractType _contractType = ContractType::Charter;
};

class CompleteContractsMission final : public MissionOf<CompleteContractsMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(Messenger::AddListener(MessengerEvents::ContractCompleted, [this](PlayerContractRow& contract) {
            // A row can lack its Info, and Accepts takes a reference, so the test must come first.
            if (contract.Info && Config().Accepts(*contract.Info)) IncrementProgress(1);
        }));
    }
};

/// The best condition, in percent, in which a contract's flights left the airport's pavements.
class GetWearLevelOnContractMissionData final : public MissionData {
    REFLECTED(GetWearLevelOnContractMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
    // Looks for the least worn of the contracts signed at present and turns wear into condition.
    // Average wears of 0.3 and 0.1 leave lowest at 0.1, which gives about 90 percent.
    float GetRetroactiveStartingValue() const override {
        // Wear is taken as a fraction where 1 is fully worn, so the search starts from the worst
        // value.
        float lowest = 1;
        for (const auto& [id, contract] : PlayerContractManager::Instance().SignedContracts())
            lowest = std::min(lowest, contract->GetAverageWear());
        // With no contract there is nothing to be proud of yet.
        return PlayerContractManager::Instance().SignedContracts().Count() == 0 ? 0 : (1 - lowest) * 100;
    }
};

class GetWearLevelOnContractMission final : public MissionOf<GetWearLevelOnContractMissionData> {
public:
    void RegisterListeners() override {
        Disposables.Add(Messenger::AddListener(MessengerEvents::ContractCompleted, [this](PlayerContractRow& contract) {
            // Progress here is a level, not a count. At a progress of 80, a contract that ends
            // with a wear of 0.1 raises it to about 90, while one with 0.4, about 60, changes
            // nothing.
            const float condition = (1 - contract.GetAverageWear()) * 100;
            if (condition > Progress().Value()) SetProgress(condition);
        }));
    }
};

/// Either the relationship gained with an airline, or the relationship reached; without an airline, the best of all.
class RelationshipWithAirlineMissionData final : public AirlineMissionData {
    REFLECTED(RelationshipWithAirlineMissionData, AirlineMissionData);
    friend RelationshipWithAirlineMission;

public:
    // Earn adds up the rises of the relationship; Reach keeps the highest value seen.
    NESTED_ENUM(RelationshipMissionType, Earn, Reach);

private:
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override {
        if (const Ptr<PlayerAirline> record = Record()) return static_cast<float>(record->Relationship().Value());
        // Starting from 0 means that airlines with only negative relationships give 0, as does an
        // empty collection.
        int highest = 0;
        for (const Ptr<PlayerAirline>& each : Airlines()) highest = std::max(highest, each->Relationship().Value());
        return static_cast<float>(highest);
    }
    // Null has two meanings: no airline is configured, or the current airport has no record of it.
    // RegisterListeners tells them apart by asking for the airline again.
    Ptr<PlayerAirline> Record() const {
        const Ref<Airline> airline = GetAirline();
        return airline ? PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport(*airline) : nullptr;
    }

    RelationshipMissionType _missionRelationshipType = RelationshipMissionType::Reach;
};

class RelationshipWithAirlineMission final : public MissionOf<RelationshipWithAirlineMissionData> {
public:
    void RegisterListeners() override {
        using Type = RelationshipWithAirlineMissionData::RelationshipMissionType;
        // Three cases follow from this: a record is followed alone, a named airline without a
        // record is not followed at all, and with no name every airline is followed.
        const Ptr<PlayerAirline> record = Config().Record();
        const bool earn = Config()._missionRelationshipType == Type::Earn;
        const auto follow = [this, earn](const Ptr<PlayerAirline>& airline) {
            // Each airline is measured against its own last value, so that two airlines do not mix.
            auto last = Make<int>(airline->Relationship().Value());
            // last is shared with the handler and starts at the present value, so a first call
            // with that same value gives a rise of 0 and adds nothing.
            Disposables.Add(airline->Relationship().Subscribe([this, earn, last](int relationship) {
                if (!earn) {
                    // Progress moves only upwards: a relationship that falls, or another airline
                    // with a lower one, leaves the best value in place.
                    if (relationship > Progress().Value()) SetProgress(static_cast<float>(relationship));
                    return;
                }
                // The exchange stores the new value and returns the old one, so falls move the
                // base too. From 40 to 30 gives -10 and adds nothing; from 30 to 35 then adds 5,
                // although 35 is still below 40.
                const int rise = relationship - std::exchange(*last, relationship);
                if (rise > 0) IncrementProgress(static_cast<float>(rise));
            }));
        };
        if (record) return follow(record);
        // Must come before the loop: otherwise a mission for one airline would count the
        // relationships of all the others.
        if (Config().GetAirline()) return;
        for (const Ptr<PlayerAirline>& each : Airlines()) follow(each);
    }
};

/// Counts the airlines unlocked, or the given one.
class SignPartnershipMissionData final : public AirlineMissionData {
    REFLECTED(SignPartnershipMissionData, AirlineMissionData);
    friend SignPartnershipMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override {
        // Each record that the mission follows and that is unlocked now adds 1.
        return static_cast<float>(std::ranges::count_if(Airlines(), [this](const Ptr<PlayerAirline>& each) {
            return Follows(*each) && each->IsUnlocked().Value();
        }));
    }
    // Without a configured airline every record is followed. The starting value and the listeners
    // share this test, so both look at the same airlines.
    bool Follows(const PlayerAirline& record) const {
        const Ref<Airline> airline = GetAirline();
        return !airline || record.AirlineId() == airline->Id();
    }
};

class SignPartnershipMission final : public MissionOf<SignPartnershipMissionData> {
public:
    void RegisterListeners() override {
        for (const Ptr<PlayerAirline>& each : Airlines()) {
            // Airlines outside the mission get no subscription at all, so the handler below need
            // not check again.
            if (!Config().Follows(*each)) continue;
            // A partnership that the player signed before the mission came counts; the airlines that the airport
            // starts with were never signed.
            const bool present = CountsPresentItems() && !AirlineExtensions::IsDefaultAirline(*each->GetAirline());
            // The property delivers its present value first. Keeping it counts an airline that is
            // already unlocked; Skip(1) drops it, so that only later changes count.
            const auto flag = present ? each->IsUnlocked().AsObservable() : each->IsUnlocked().Skip(1);
            // Only a change to unlocked adds 1. A change back to locked is filtered out and takes
            // nothing off.
            Disposables.Add(
                flag.Where([](bool unlocked) { return unlocked; }).Subscribe([this] { IncrementProgress(1); }));
        }
    }
};

/// Counts the contracts signed for some hauls.
class SignContractsMissionData final : public MissionData {
    REFLECTED(SignContractsMissionData, MissionData);
    friend SignContractsMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override {
        // The collection holds pairs of id and contract, hence second. A contract without its Info
        // is left out before Accepts would need it.
        return static_cast<float>(std::ranges::count_if(
            PlayerContractManager::Instance().SignedContracts(),
            [this](const auto& each) { return each.second->Info && Accepts(*each.second->Info); }));
    }
    // #TYPE becomes the localized name of the whole mask, and an empty mask gives an empty text.
    std::string Description(const std::string& replacement) const override {
        return ReplaceAll(
            MissionData::Description(replacement), "#TYPE",
            _contractType == HaulTypeMask::None ? "" : HaulTypeExtensions::ToLocalizedString(_contractType));
    }
    // The filter is a mask, so one mission can take several hauls at once. The starting value and
    // the listener both use it.
    bool Accepts(const ContractInfo& contract) const {
        return HaulTypeExtensions::IsInMask(contract.GetHaulType(), _contractType);
    }

    // Despite its name this holds hauls; it has nothing to do with the ContractType that other
    // missions here compare.
    HaulTypeMask _contractType = HaulTypeMask::All;
};

class SignContractsMission final : public MissionOf<SignContractsMissionData> {
public:
    void RegisterListeners() override {
        // This message carries the contract's information itself and not a saved row, so there is
        // no Info to test.
        Disposables.Add(Messenger::AddListener(MessengerEvents::ContractSignedByPlayer, [this](ContractInfo& contract) {
            if (Config().Accepts(contract)) IncrementProgress(1);
        }));
    }
};

/// Counts the contracts put on the planning: a regular one when its flights are placed, a charter once all of its
/// flights are planned or flown. Taking them off takes the count back.
class PlaceContractMissionData final : public MissionData {
    REFLECTED(PlaceContractMissionData, MissionData);
    friend PlaceContractMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    // The mission starts from nothing, whatever is already on the planning. RegisterListeners
    // remembers the charters complete by then, so that they are not counted later.
    float GetStartingProgress() const override { return 0; }
    std::string Description(const std::string& replacement) const override {
        // Both lists keep the order of the configuration and are joined with commas, so two slots
        // appear as "first, second".
        std::vector<std::string> slots, hauls;
        for (const SlotTime slot : _slotTimes) slots.push_back(ToString(slot));
        for (const HaulType haul : _haulTypes) {
            // General aviation contributes an empty name, so a mission for that haul alone shows
            // nothing in place of #HAUL_TYPE.
            if (haul == HaulType::GeneralAviation) {
                hauls.emplace_back();
                continue;
            }
            // The translation key is built from ToString of the haul, so a change to that text
            // also changes the key that is looked up. The upper case follows the rules of the
            // current culture.
            hauls.push_back(
                Culture::Current().ToUpper(Translations::Translate("Config/AircraftTypes/" + ToString(haul))));
        }
        return ReplaceAll(ReplaceAll(MissionData::Description(replacement), "#SLOT_TIME", Join(slots, ", ")),
                          "#HAUL_TYPE", Join(hauls, ", "));
    }
    // SlotTime::ALL anywhere in the list opens the mission to every slot, whatever else is listed.
    bool IsValidSlotTime(SlotTime slot) const {
        return AcceptsAny(_slotTimes, slot) || std::ranges::count(_slotTimes, SlotTime::ALL) > 0;
    }
    bool IsValidHaulType(HaulType haul) const { return AcceptsAny(_haulTypes, haul); }
    // The order matters: the pointer and then Info are tested before anything reads the contract's
    // type, slot and haul. The handlers of PlaceContractMission rely on this check and use Info
    // without testing it.
    bool IsValidContract(const PlayerContractRow* contract, ContractType type) const {
        return contract && contract->Info && contract->Info->GetContractType() == type &&
               IsValidSlotTime(contract->Info->GetSlotTime()) && IsValidHaulType(contract->Info->GetHaulType());
    }

    std::vector<SlotTime> _slotTimes;
    std::vector<HaulType> _haulTypes;
};

class PlaceContractMission final : public MissionOf<PlaceContractMissionData> {
public:
    void RegisterListeners() override {
        // Filled afresh before the subscriptions exist. Without this, moving a flight of a charter
        // that was complete beforehand would look like a new completion and add 1.
        _completeCharters.clear();
        // Validity is tested before completeness, since counting the flights reads Info.
        for (const auto& [id, contract] : PlayerContractManager::Instance().SignedContracts())
            if (IsValidCharterContract(contract.get()) && IsComplete(*contract)) _completeCharters.insert(id);
        // A frame's changes come together, and each contract among them counts once: auto-planning places several.
        const auto each = [this](void (PlaceContractMission::*handle)(PlayerContractRow&),
                                 bool (PlaceContractMission::*valid)(const PlayerContractRow*) const) {
            // Builds the handler for one kind of event and contract from two member functions. The
            // valid test runs first because the handlers take a reference and read Info.
            return [this, handle, valid](const std::vector<CollectionItemEvent<Ptr<IFlight>>>& batch) {
                for (const Ptr<PlayerContractRow>& contract : ContractsOf(batch))
                    if ((this->*valid)(contract.get())) (this->*handle)(*contract);
            };
        };
        const auto& flights = SimulationEngineData::Instance().FlightList;
        // Additions and removals are each observed twice, once for regular contracts and once for
        // charters. A contract has one type, so it passes only one of the two tests and is not
        // counted by both.
        Disposables.Add(flights.ObserveAdd().BatchFrame().Subscribe(
            each(&PlaceContractMission::OnRegularContractPlanned, &PlaceContractMission::IsValidRegularContract)));
        Disposables.Add(flights.ObserveRemove().BatchFrame().Subscribe(
            each(&PlaceContractMission::OnRegularContractCancelled, &PlaceContractMission::IsValidRegularContract)));
        // A charter's handlers count its flights in the list as it stands when the batch arrives,
        // not event by event, so several flights planned in one frame are judged together.
        Disposables.Add(flights.ObserveAdd().BatchFrame().Subscribe(
            each(&PlaceContractMission::OnCharterFlightPlanned, &PlaceContractMission::IsValidCharterContract)));
        Disposables.Add(flights.ObserveRemove().BatchFrame().Subscribe(
            each(&PlaceContractMission::OnCharterFlightCancelled, &PlaceContractMission::IsValidCharterContract)));
    }

    // Fixes the contract type, so that this and its charter twin have the signature that the
    // handler builder expects.
    bool IsValidRegularContract(const PlayerContractRow* contract) const {
        return Config().IsValidContract(contract, ContractType::Regular);
    }
    bool IsValidCharterContract(const PlayerContractRow* contract) const {
        return Config().IsValidContract(contract, ContractType::Charter);
    }

    /// Flown and planned, each flight once.
    static int CountTotalPlannedAndFinishedFlights(const PlayerContractRow& contract) {
        // Needs a contract with its Info; the callers have checked it through
        // IsValidCharterContract.
        const std::string& id = contract.Info->Id();
        // A flight can be on record and still in the list, so the ids go into a set. With A and B
        // flown and B and C in the list, the result is 3 and not 4.
        std::set<std::string> ids;
        for (const FlightPerformanceRow& flown : Saved<FlightPerformanceQueries>().GetFlightPerformances(id, false))
            ids.insert(flown.FlightId);
        for (const Ptr<IFlight>& planned : SimulationEngineData::Instance().FlightList)
            if (planned->GetContractId() == id) ids.insert(planned->FlightId());
        return static_cast<int>(ids.size());
    }

private:
    // Taking a contract off never brings the count below 0.
    void OnRegularContractPlanned(PlayerContractRow&) { IncrementProgress(1); }
    void OnRegularContractCancelled(PlayerContractRow&) {
        // The mission starts at 0, so a contract planned before it began can be taken off without
        // having been counted.
        if (Progress().Value() > 0) IncrementProgress(-1);
    }
    /// A charter that was complete already, one of whose flights was moved to another time or ramp, is not counted
    /// again.
    void OnCharterFlightPlanned(PlayerContractRow& contract) {
        if (IsComplete(contract) && _completeCharters.insert(contract.ContractId).second) IncrementProgress(1);
    }
    /// Only the flight that had completed the charter takes it back.
    void OnCharterFlightCancelled(PlayerContractRow& contract) {
        // Counted after the removal. For a charter of 4 flights, taking one off gives 3, which
        // clears the mark and takes 1 back; taking off another gives 2, which is no longer 4 - 1,
        // so nothing more is taken.
        const int count = CountTotalPlannedAndFinishedFlights(contract);
        // Done before the test of the progress, so that a charter broken up while the progress is
        // 0 can still count when it is completed again.
        if (count < contract.Info->FlightCount()) _completeCharters.erase(contract.ContractId);
        if (Progress().Value() == 0) return;
        if (count == contract.Info->FlightCount() - 1) IncrementProgress(-1);
    }
    static bool IsComplete(const PlayerContractRow& contract) {
        return CountTotalPlannedAndFinishedFlights(contract) >= contract.Info->FlightCount();
    }

    /// The distinct signed contracts of a batch of flights, in the order they first appear.
    static std::vector<Ptr<PlayerContractRow>> ContractsOf(
        const std::vector<CollectionItemEvent<Ptr<IFlight>>>& batch) {
        std::vector<Ptr<PlayerContractRow>> contracts;
        // One batch often holds several flights of the same contract. The search in the result
        // keeps one entry for each, and a flight without a saved contract is passed over.
        for (const auto& event : batch) {
            const Ptr<PlayerContractRow> contract =
                PlayerContractManager::Instance().GetContractSaveById(event.Value->GetContractId());
            if (contract && std::ranges::find(contracts, contract) == contracts.end()) contracts.push_back(contract);
        }
        return contracts;
    }

    /// The charters whose flights were all planned or flown when they were last looked at.
    std::set<std::string> _completeCharters;
};

/// Counts the flights completed for one airline.
class AirlineFlightsCompletedMissionData final : public AirlineMissionData {
    REFLECTED(AirlineFlightsCompletedMissionData, AirlineMissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
    void CheckContent(ContentCheck& check) const override {
        AirlineMissionData::CheckContent(check);
        // Unlike the other missions with an optional airline, this one has no meaning for "any":
        // without a name the listener is not even registered.
        check.Require(static_cast<bool>(GetAirline()), "a mission of an airline's flights names the airline");
    }
};

class AirlineFlightsCompletedMission final : public MissionOf<AirlineFlightsCompletedMissionData> {
public:
    void RegisterListeners() override {
        const Ref<Airline> airline = Config().GetAirline();
        if (!airline) return;
        // The handler keeps a copy of the id, which is all it needs to compare.
        Disposables.Add(PlayerContractManager::Instance().OnNewFlightPerformance.Subscribe(
            [this, id = airline->Id()](const Ptr<FlightPerformanceRow>& flight) {
                // A flight's row carries only its contract's id, so the airline is found through
                // the saved contract. A flight whose contract or Info cannot be found does not
                // count.
                const auto contract = PlayerContractManager::Instance().GetContractSaveById(flight->ContractId);
                if (contract && contract->Info && contract->Info->GetAirline()->Id() == id) IncrementProgress(1);
            }));
    }
};

/// Counts the airlines whose pass reaches a rank, or its last one.
class AirlinePassRankReachedCountMissionData final : public MissionData {
    REFLECTED(AirlinePassRankReachedCountMissionData, MissionData);
    friend AirlinePassRankReachedCountMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    // Airlines that already have the rank count from the start, and RegisterListeners leaves those
    // same airlines out. If 2 of 5 passes are there, progress starts at 2 and only the other 3 are
    // followed.
    float GetStartingProgress() const override {
        return static_cast<float>(std::ranges::count_if(
            Airlines(), [this](const Ptr<PlayerAirline>& each) { return each->PassData() && HasReached(*each); }));
    }
    // The rank goes into the translation key, not into the translated text, so each rank can have
    // a wording of its own.
    std::string LocalizedDescriptionKey(const std::string& replacement) const override {
        return ReplaceAll(MissionData::LocalizedDescriptionKey(replacement), "#RANK", std::to_string(_rank));
    }
    // Needs an airline with pass data, which both callers test first.
    bool HasReached(const PlayerAirline& airline) const {
        const AirlinePassData& pass = *airline.PassData();
        // Either sign of a finished pass is enough here, and _rank plays no part.
        if (_useMaxRank) return pass.Completed().Value() || pass.HasReachedRank(pass.MaxRank());
        return pass.HasReachedRank(_rank);
    }

    // Ignored when _useMaxRank is on.
    int _rank = 1;
    bool _useMaxRank = false;
};

class AirlinePassRankReachedCountMission final : public MissionOf<AirlinePassRankReachedCountMissionData> {
public:
    void RegisterListeners() override {
        for (const Ptr<PlayerAirline>& each : Airlines()) {
            // An airline without a pass has no experience to follow, and one that has reached the
            // rank is already in the starting progress; following it would count it twice.
            if (!each->PassData() || Config().HasReached(*each)) continue;
            // One airline counts once: its subscription ends at the first experience that reaches the rank.
            auto done = Make<Subscription>();
            *done = each->PassExperience().Skip(1).Subscribe([this, airline = each, done] {
                // Runs at each later change of the experience, and most changes do not reach the
                // rank, so the subscription stays until one does.
                if (!Config().HasReached(*airline)) return;
                IncrementProgress(1);
                // The handler ends its own subscription, which it can reach only because done is
                // shared between it and the registration.
                done->Dispose();
            });
            // Covers the airlines that do not reach the rank while the mission runs: disposing of
            // the mission ends whatever subscription done still holds.
            Disposables.Add(Subscription([done] { done->Dispose(); }));
        }
    }
};

/// How many airlines stand at or above a relationship.
class AirlineRelationshipCountMissionData final : public MissionData {
    REFLECTED(AirlineRelationshipCountMissionData, MissionData);
    friend AirlineRelationshipCountMission;

    Ptr<Mission> CreateRuntimeObject() const override;
    // The same Count sets the start and each update, so the progress does not depend on when the
    // mission began.
    float GetStartingProgress() const override { return Count(); }
    std::string LocalizedDescriptionKey(const std::string& replacement) const override {
        return ReplaceAll(MissionData::LocalizedDescriptionKey(replacement), "#RELATIONSHIP",
                          std::to_string(_relationshipThreshold));
    }
    // The threshold is inclusive. With 50 and relationships of 20, 50 and 80 the result is 2; if
    // the second falls to 49 it becomes 1.
    float Count() const {
        return static_cast<float>(std::ranges::count_if(Airlines(), [this](const Ptr<PlayerAirline>& each) {
            return each->Relationship().Value() >= _relationshipThreshold;
        }));
    }

    int _relationshipThreshold = 0;
};

class AirlineRelationshipCountMission final : public MissionOf<AirlineRelationshipCountMissionData> {
public:
    void RegisterListeners() override {
        // A change to one airline recounts them all and sets the result. The progress can
        // therefore go down again, and no value per airline has to be remembered.
        for (const Ptr<PlayerAirline>& each : Airlines())
            Disposables.Add(each->Relationship().Subscribe([this] { SetProgress(Config().Count()); }));
    }
};

/// Counts the airlines unlocked beyond the one the airport starts with.
class AirlineUnlockedCountMissionData final : public MissionData {
    REFLECTED(AirlineUnlockedCountMissionData, MissionData);
    Ptr<Mission> CreateRuntimeObject() const override;
    float GetRetroactiveStartingValue() const override {
        // The airlines that the airport starts with are unlocked too, so they are taken out here;
        // otherwise a new airport would begin with progress.
        return static_cast<float>(std::ranges::count_if(Airlines(), [](const Ptr<PlayerAirline>& each) {
            return each->IsUnlocked().Value() && !AirlineExtensions::IsDefaultAirline(*each->GetAirline());
        }));
    }
};

class AirlineUnlockedCountMission final : public MissionOf<AirlineUnlockedCountMissionData> {
public:
    void RegisterListeners() override {
        // The event's airline is not looked at: each unlock reported from now on adds 1.
        Disposables.Add(
            PlayerAirlineManager::Instance()->OnAirlineUnlock().Subscribe([this] { IncrementProgress(1); }));
    }
};

// This and the bodies below stand after all the runtime classes, because Made has to create an
// object of a complete type.
Ptr<Mission> GetFlightThroughAirportMissionData::CreateRuntimeObject() const {
    return Made<GetFlightThroughAirportMission>();
}
Ptr<Mission> FullyBoardedFlightCountMissionData::CreateRuntimeObject() const {
    return Made<FullyBoardedFlightCountMission>();
}
Ptr<Mission> FlightsAverageMoodMissionData::CreateRuntimeObject() const {
    return Made<FlightsAverageMoodMission>();
}
Ptr<Mission> CompleteContractsMissionData::CreateRuntimeObject() const {
    return Made<CompleteContractsMission>();
}
Ptr<Mission> GetWearLevelOnContractMissionData::CreateRuntimeObject() const {
    return Made<GetWearLevelOnContractMission>();
}
Ptr<Mission> RelationshipWithAirlineMissionData::CreateRuntimeObject() const {
    return Made<RelationshipWithAirlineMission>();
}
Ptr<Mission> SignPartnershipMissionData::CreateRuntimeObject() const {
    return Made<SignPartnershipMission>();
}
Ptr<Mission> SignContractsMissionData::CreateRuntimeObject() const {
    return Made<SignContractsMission>();
}
Ptr<Mission> PlaceContractMissionData::CreateRuntimeObject() const {
    return Made<PlaceContractMission>();
}
Ptr<Mission> AirlineFlightsCompletedMissionData::CreateRuntimeObject() const {
    return Made<AirlineFlightsCompletedMission>();
}
Ptr<Mission> AirlinePassRankReachedCountMissionData::CreateRuntimeObject() const {
    return Made<AirlinePassRankReachedCountMission>();
}
Ptr<Mission> AirlineRelationshipCountMissionData::CreateRuntimeObject() const {
    return Made<AirlineRelationshipCountMission>();
}
Ptr<Mission> AirlineUnlockedCountMissionData::CreateRuntimeObject() const {
    return Made<AirlineUnlockedCountMission>();
}

// The only optional field among these. The subclasses inherit it and do not list it again.
REFLECT(AirlineMissionData, OPTIONAL(_airlineReference));
REFLECT(GetFlightThroughAirportMissionData, _aircraftTypes);
REFLECT(FullyBoardedFlightCountMissionData);
REFLECT(FlightsAverageMoodMissionData, _minimumMood);
REFLECT(CompleteContractsMissionData, _hasAirline, _hasContractType, _contractType);
REFLECT(GetWearLevelOnContractMissionData);
REFLECT(RelationshipWithAirlineMissionData, _missionRelationshipType);
// Has no field of its own: the airline comes from AirlineMissionData, and leaving it out means any
// airline.
REFLECT(SignPartnershipMissionData);
REFLECT(SignContractsMissionData, _contractType);
REFLECT(PlaceContractMissionData, _slotTimes, _haulTypes);
REFLECT(AirlineFlightsCompletedMissionData);
REFLECT(AirlinePassRankReachedCountMissionData, _rank, _useMaxRank);
REFLECT(AirlineRelationshipCountMissionData, _relationshipThreshold);
REFLECT(AirlineUnlockedCountMissionData);

}  // namespace paxhaven
