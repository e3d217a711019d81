#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ptr.h"
#include "foundation/reactive/variables/selected_item.h"

namespace paxhaven {

class AircraftModel;
class AircraftModelView;
class Airline;
class AirlinePassReward;
class LiveEvent;
class Livery;
enum class AircraftLiveryType;

/// How far the player has an aircraft model: not at all, owned, or waiting in an airline pass to be collected.
ENUM(AircraftRewardState, Locked, Collected, ToCollect);

/// The haul filters of the hangar's lists. The three hauls have the numbers of `HaulType`.
ENUM(HaulTypeFilter, All = -1, ShortHaul, MediumHaul, LongHaul, Favourite);

/// The aircraft model that the hangar's screens look at.
using SelectedAircraft = SelectedItem<Ref<AircraftModel>>;
/// The aircraft that stands in the hangar now.
using SelectedAircraftModel = SelectedItem<Ref<AircraftModelView>>;
using SelectedAirline = SelectedItem<Ref<Airline>>;
using SelectedLivery = SelectedItem<Ref<Livery>>;
/// Starts at All.
class SelectedHaulTypeFilter final : public SelectedItem<HaulTypeFilter> {
    REFLECTED(SelectedHaulTypeFilter, SelectedItem);

public:
    SelectedHaulTypeFilter() { SetSelection(HaulTypeFilter::All); }
};
using SelectedLiveryTypeFilter = SelectedItem<AircraftLiveryType>;

/// A reward of an airline pass that brings an aircraft model or a livery, seen from the model that it is for.
class AircraftHangarRewardModel {
public:
    AircraftHangarRewardModel(Ref<paxhaven::Airline> airline, Ptr<paxhaven::AirlinePassReward> reward,
                              Ref<paxhaven::Livery> livery)
        : Airline(std::move(airline)), AirlinePassReward(std::move(reward)), Livery(std::move(livery)) {}

    const Ref<paxhaven::Airline> Airline;
    const Ptr<paxhaven::AirlinePassReward> AirlinePassReward;
    const Ref<paxhaven::Livery> Livery;
};

/// The live event that brings an airline into the airport.
class AirlineLiveEvent {
public:
    AirlineLiveEvent(Ptr<paxhaven::LiveEvent> event, bool mainEvent)
        : LiveEvent(std::move(event)), MainEvent(mainEvent) {}

    std::optional<DateTime> StartDateTime() const;
    std::optional<DateTime> EndDateTime() const;

    const Ptr<paxhaven::LiveEvent> LiveEvent;
    const bool MainEvent;
};

}  // namespace paxhaven
