#pragma once

#include "airlines/hangar/hangar_selection.h"
#include "app/config/aircraft/haul_type.h"
#include "engine/reactive/reactive_collection.h"

namespace paxhaven {

class AirlinePassData;
class LiveryObjective;
class Sprite;
enum class RewardType;

/// An airline in the hangar's airline lists.
class IAirlineData {
public:
    virtual ~IAirlineData() = default;

    virtual const Ref<paxhaven::Airline>& Airline() const = 0;
    /// A view model that is one compares it in its own members.
    bool operator==(const IAirlineData&) const = default;
    std::string Id() const;
    std::string Name() const;
    Ref<Sprite> AirlineLogo() const;
    Ref<Sprite> AirlineIcon() const;
    Color AirlineColor() const;
    /// In the current airport.
    bool AirlineUnlocked() const;
    bool IsAircraftDefault(const AircraftModel& aircraft) const;
};

/// The event state of an airline, fixed when its entry is made.
struct AirlineEventState {
    explicit AirlineEventState(const Ref<paxhaven::Airline>& airline);

    /// The end of its live event, else the largest date.
    std::optional<DateTime> EventEndDate;
    bool IsEventActive = false;
    /// Not unlockable here outside an event, or in one now.
    bool IsEventAirline = false;
    bool IsMainEventAirline = false;
};

class AirlineModelData final : public IAirlineData, public AirlineEventState {
public:
    explicit AirlineModelData(Ref<paxhaven::Airline> airline);

    const Ref<paxhaven::Airline>& Airline() const override { return _airline; }
    bool AirlineFavourite() const;
    /// Favourites first, then unlocked airlines, then those of a running event.
    int GetWeight() const;
    /// Never 0: sort stably on the weight.
    int CompareTo(const AirlineModelData& other) const { return GetWeight() < other.GetWeight() ? -1 : 1; }

private:
    Ref<paxhaven::Airline> _airline;
};

/// An airline whose pass holds a reward for the selected aircraft model.
class AirlineRewardModelData final : public IAirlineData, public AirlineEventState {
public:
    AirlineRewardModelData(Ref<paxhaven::Airline> airline, Ptr<paxhaven::AirlinePassReward> reward);

    const Ref<paxhaven::Airline>& Airline() const override { return _airline; }
    const Ptr<paxhaven::AirlinePassReward>& AirlinePassReward() const { return _reward; }
    /// 0 without pass data.
    int AirlinePassLevel() const;
    int RewardUnlockRank() const;
    bool RewardCollected() const;
    /// False while the pass is below the reward's rank.
    bool RewardToCollect() const;
    /// Over 1 once the pass is past the reward's rank.
    float Progress() const;
    paxhaven::RewardType RewardType() const;
    /// Empty for a reward that is no livery.
    Ref<Livery> RewardLivery() const;
    void CollectAirlinePassReward() const;

private:
    Ptr<paxhaven::AirlinePassReward> _reward;
    Ptr<AirlinePassData> _airlinePassData;
    Ref<paxhaven::Airline> _airline;
};

/// The card of the selected aircraft model.
class AircraftHangarInfoModelData {
public:
    explicit AircraftHangarInfoModelData(Ref<paxhaven::AircraftModel> model) : AircraftModel(std::move(model)) {}

    std::string Id() const;
    std::string Name() const;
    std::string Description() const;
    std::string Passengers() const;
    std::string Speed() const;
    std::string Altitude() const;
    std::string Range() const;

    const Ref<paxhaven::AircraftModel> AircraftModel;
};

/// A row of an aircraft list.
class AircraftModelData {
public:
    AircraftModelData(Ref<paxhaven::AircraftModel> model, AircraftRewardState state)
        : AircraftModel(std::move(model)), RewardState(state) {}

    void SetRewardState(AircraftRewardState state) { RewardState = state; }
    std::string Id() const;
    std::string Name() const;
    /// Of its hangar livery.
    Ref<Sprite> Icon() const;
    paxhaven::HaulType HaulType() const;
    bool IsAircraftDefaultInAirline(const paxhaven::Airline& airline) const;
    bool IsUnlockedInAirline(const paxhaven::Airline& airline) const;
    /// Of the livery that the airline's model wears, else of the hangar livery.
    Ref<Sprite> GetLiveryIcon(const paxhaven::Airline& airline) const;

    const Ref<paxhaven::AircraftModel> AircraftModel;
    AircraftRewardState RewardState;
};

/// A row of the livery list. Everything is read at each call.
class LiveryModelData {
public:
    using RewardList = std::vector<Ptr<AirlineRewardModelData>>;

    LiveryModelData(Ref<paxhaven::Livery> livery, Ref<paxhaven::Airline> airline, RewardList airlineRewardList,
                    bool hasBundleInShop);

    std::string Id() const;
    std::string LiveryName() const;
    AircraftLiveryType LiveryType() const;
    bool IsDefault() const;
    bool IsUniversal() const;
    std::string ButtonUrl() const;
    Ref<paxhaven::AircraftModel> AircraftModel() const;
    /// Empty without an airline.
    std::string AirlineId() const;
    /// True without an airline.
    bool AirlineIsUnlocked() const;
    /// The livery itself belongs to an airline.
    bool HasAirline() const;
    bool HasLiveryObjective() const;
    const ReactiveCollection<Ptr<LiveryObjective>>& AvailableLiveryObjectiveList() const;
    bool IsLiveryUnlocked() const;
    /// The key of the pair's assignment and random mode.
    std::string AircraftAirlineId() const;
    bool IsAircraftModelUnlockedInAirline(const paxhaven::Airline& airline) const;
    bool IsAssignedInAirline(const std::string& airlineId) const;
    /// The copies of a universal livery left for the pair.
    int GetCount(const std::string& airlineId) const;
    /// From 0 to 1 and beyond; 0 when there is nothing to measure.
    float LiveryProgress(const Ref<paxhaven::Airline>& airline) const;
    float LiveryObjectiveProgress(const std::string& airlineId) const;

    const bool HasBundleInShop;
    const Ref<paxhaven::Livery> Livery;

private:
    Ref<paxhaven::Airline> _airline;
    RewardList _airlineRewardList;
};

/// An aircraft model of an airline's fleet, in the livery that it wears.
class AircraftLiveryModelData {
public:
    AircraftLiveryModelData(Ref<paxhaven::AircraftModel> model, Ref<Livery> livery, AircraftRewardState state)
        : RewardStateInAirline(state), AircraftModel(std::move(model)), _livery(std::move(livery)) {}

    std::string Id() const;
    std::string Name() const;
    Ref<Sprite> LiverySprite3D() const;
    bool IsUnlockedInAirline(const paxhaven::Airline& airline) const;
    bool IsAircraftDefaultInAirline(const paxhaven::Airline& airline) const;

    AircraftRewardState RewardStateInAirline;
    const Ref<paxhaven::AircraftModel> AircraftModel;

private:
    Ref<Livery> _livery;
};

struct LiveryListModelData {
    Ref<paxhaven::Airline> Airline;
    std::vector<Ptr<LiveryModelData>> LiveryModelList;
};

struct SelectedAircraftListModelData {
    std::vector<Ptr<AircraftModelData>> AircraftModelList;
    Ref<paxhaven::Airline> Airline;
};

struct SelectedAirlineListModelData {
    std::vector<Ptr<AirlineModelData>> AirlineModelList;
    std::vector<Ptr<AirlineRewardModelData>> AirlineRewardModelList;
    Ref<paxhaven::AircraftModel> AircraftModel;
};

}  // namespace paxhaven
