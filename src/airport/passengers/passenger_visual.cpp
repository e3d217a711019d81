/*
 * Turns a twin into a figure with a person, clothes, a bag and a stance. GenerateVisual sets
 * everything up for a new passenger; after that the subscription to its luggage changes the bag,
 * and UpdateAnimation changes the stance. The looks are drawn at random after the twin has set the
 * seed, so Dress can run again when an event status changes and still find the same person.
 */
#include "airport/passengers/passenger_visual.h"

#include "airlines/flights/commercial_flight.h"
#include "airport/passengers/luggage_manager.h"
#include "app/config/airlines/airline.h"
#include "app/config/passengers/passenger_info.h"
#include "engine/art/figure.h"
#include "engine/core/random.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/transform.h"
#include "liveops/event_passengers/event_passenger_info.h"
#include "liveops/event_passengers/event_passenger_manager.h"
#include "simulation/core/game_engine.h"
#include "simulation/passengers/engine_passenger.h"

namespace paxhaven {

namespace {

/// Metres in a real second, at which a figure's legs keep up at a pace of 1.
constexpr float kStroll = 1.4F;
constexpr float kScale = 1.15F;
/// On top of the event's own growth of the whole passenger.
constexpr float kEventScale = 1.25F;

// The upper bound is exclusive. An empty list makes at() throw, so the styles and outfits of both
// sexes need at least one entry.
template <class T>
const T& AnyOf(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

FigureStance StanceOf(const EnginePassenger& passenger) {
    switch (passenger.State) {
        case PassengerState::Walking: return FigureStance::Walking;
        case PassengerState::Sit: return FigureStance::Sitting;
        case PassengerState::Action:
            // The action point names its own stance; a name that is no FigureStance falls back to
            // Action.
            return ParseEnum<FigureStance>(passenger.CurrentActionPoint->Animation()).value_or(FigureStance::Action);
        case PassengerState::Idle: break;
    }
    return FigureStance::Idle;
}

}  // namespace

REFLECT(PassengerVisual, _figure, _maleStyles, _femaleStyles);

void PassengerVisual::GenerateVisual(const EnginePassenger& passenger) {
    Dress(passenger);
    // An arriving passenger takes the look of the bag last destroyed, the one just taken off a
    // belt. The subscription ends on disable, so a view in the pool no longer follows its old
    // twin.
    passenger.CarryingLuggage()
        .Subscribe([this, arrives = !passenger.OnDeparture](bool carrying) { ShowOrHideLuggage(carrying, arrives); })
        .AddToOnDisable(this);
    // Otherwise a pooled view whose last passenger ended in the same state would skip its first
    // stance.
    _currentPassengerState.reset();
    UpdateAnimation(passenger);
}

void PassengerVisual::Dress(const EnginePassenger& passenger) {
    passenger.UpdateRandomSeed("Model");
    const bool male = Random::Range(0, 2) == 0;
    // A seed of its own keeps the clothes independent of the draws for the model. The order of the
    // draws below is part of the look: person, outfit, style.
    passenger.UpdateRandomSeed("Clothes");
    _figure->SetPerson(Random::Range(0, 100'000));
    // An event passenger wears the event's clothes, drawn as the airline's would be.
    Ref<PassengerVisualInfo> clothes = passenger.Flight->GetAirline()->PassengerVisual();
    // Stays true even if the event brings no clothes. The figure then wears the airline's at the
    // event scale, and FollowEventStatus still dresses it anew when the event is over.
    _wearsEventClothes = passenger.IsEventPassenger() && passenger.EventStatus.Value() != EventPassengerStatus::None;
    if (_wearsEventClothes) {
        const Ref<EventPassengerInfo> event = EventPassengerManager::Instance().CurrentEventPassengerInfo();
        if (event && event->EventPassengerVisual()) clothes = event->EventPassengerVisual();
    }
    const PassengerOutfit& outfit = AnyOf(clothes->Outfits(male));
    _figure->SetClothes(AnyOf(male ? _maleStyles : _femaleStyles), outfit.Top, outfit.Bottom);
    _figure->GetTransform().SetLocalScale(Vector3(_wearsEventClothes ? kEventScale : kScale));
}

void PassengerVisual::ShowOrHideLuggage(bool show, bool useLastDestroyed) {
    LuggageManager& manager = *LuggageManager::Instance();
    if (_luggage) manager.DestroyLuggage(_luggage);
    _luggage = show ? manager.CreatePassengerLuggage(useLastDestroyed, _figure->GetTransform()) : nullptr;
    _figure->SetHasLuggage(show);
}

void PassengerVisual::UpdateAnimation(const EnginePassenger& passenger) {
    // A figure is posed only when the state changes; a new speed within the same state does not
    // reach it.
    if (std::exchange(_currentPassengerState, passenger.State) == passenger.State) return;
    // The default game speed is used, not the current one, because the pace is not set again when
    // the player changes the speed. At 0.07 metres a game second and a default speed of 20, the
    // pace is 1.4 / 1.4 = 1.
    _figure->SetStance(StanceOf(passenger), passenger.Speed * static_cast<float>(GameEngine::DefaultSpeed()) / kStroll);
}

}  // namespace paxhaven
