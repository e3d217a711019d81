#pragma once

#include <map>

#include "airlines/hangar/hangar_selection.h"
#include "app/startup/game_ready_behaviour.h"
#include "foundation/assets/asset_reference_cached.h"

namespace paxhaven {

class AirlinePassData;
class Sprite;

/// What the hangar's screens look up: which airlines fly a model, a model's liveries, the airline passes' rewards
/// for each model, the models of each airline, and which airlines came with a live event. Built once the game is
/// ready; later live events only add to the event airlines.
class AircraftLiveryHangarBinder final : public GameReadyBehaviourSingleton<AircraftLiveryHangarBinder> {
    REFLECTED(AircraftLiveryHangarBinder, BehaviourSingleton);

public:
    using Airlines = std::vector<Ref<Airline>>;
    using Models = std::vector<Ref<AircraftModel>>;
    using Liveries = std::vector<Ref<Livery>>;
    using Rewards = std::vector<Ptr<AircraftHangarRewardModel>>;

    /// By aircraft model id, and by airline id for the models.
    const std::map<std::string, Airlines>& AircraftToAirline() const { return _aircraftToAirline; }
    const std::map<std::string, Liveries>& AircraftToLivery() const { return _aircraftToLivery; }
    const std::map<std::string, Rewards>& AircraftToReward() const { return _aircraftToReward; }
    const std::map<std::string, Models>& AirlineToAircraft() const { return _airlineToAircraft; }
    const std::map<Ref<Airline>, AirlineLiveEvent>& AirlineToLiveEvent() const { return _airlineToLiveEvent; }
    /// In the current airport.
    const std::map<Ref<Airline>, Ptr<AirlinePassData>>& AirlineToPassData() const { return _airlineToPassData; }
    /// The icon of the livery messages.
    Ref<Sprite> SkinIconSprite() const;

    void Initialize();
    /// Over all airlines.
    AircraftRewardState GetAircraftUnlockedState(const AircraftModel& model) const;
    AircraftRewardState GetAircraftUnlockedStateByAirline(const AircraftModel& model, const Airline& airline) const;
    /// Null when the model has no rewards.
    const Rewards* TryGetAircraftReward(const std::string& aircraftId) const;
    /// The first of the model's rewards in that airline's pass, or null.
    Ptr<AircraftHangarRewardModel> TryGetAircraftRewardInAirline(const std::string& aircraftId,
                                                                 const std::string& airlineId) const;
    /// An airline of the main event, or one that the current airport does not play outside events.
    bool IsMainEventAirline(const Ref<Airline>& airline) const;

private:
    void OnGameReady() override { Initialize(); }
    void OnDestroy() override;

    void InitializeEventAirline();
    void InitializeAircraftToReward();
    void InitializeAircraftToLivery();
    void InitializeAircraftToAirline();
    void InitializeAirlineToPassData();
    void AddMainEvent(const Ptr<LiveEvent>& mainEvent);
    void AddSecondaryEvent(const Ptr<LiveEvent>& event);
    void ResetEventAirlineToDefaultLiveries() const;
    static void RemoveUniversalLiveryFromEventAirline(const Airline& airline, const AircraftModel& model);
    /// Neither in an event nor playable here: the hangar does not show it.
    bool IsMainEventAirlineDisabled(const Ref<Airline>& airline) const;
    void AddRewardToRewardList(const AircraftModel& model, const Ref<Airline>& airline,
                               const Ptr<AirlinePassReward>& reward, const Ref<Livery>& livery);

    Ref<SelectedAircraft> _selectedAircraft;
    Ref<SelectedAirline> _selectedAirline;
    Ref<SelectedLivery> _selectedLivery;
    AssetReferenceCached<Sprite> _skinIconSprite;

    std::map<std::string, Airlines> _aircraftToAirline;
    std::map<std::string, Liveries> _aircraftToLivery;
    std::map<std::string, Rewards> _aircraftToReward;
    std::map<std::string, Models> _airlineToAircraft;
    std::map<Ref<Airline>, AirlineLiveEvent> _airlineToLiveEvent;
    std::map<Ref<Airline>, Ptr<AirlinePassData>> _airlineToPassData;
};

}  // namespace paxhaven
