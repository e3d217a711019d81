#include "airport/passengers/passenger_visual.h"

#include "engine/art/figure.h"
#include "engine/core/random.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/transform.h"
#include "simulation/core/game_engine.h"
#include "simulation/passengers/engine_passenger.h"

namespace paxhaven {

namespace {

/// Metres in a real second, at which a figure's legs keep up at a pace of 1.
constexpr float kStroll = 1.4F;
constexpr float kScale = 1.15F, kEventScale = 1.25F;

FigureStance StanceOf(const EnginePassenger& passenger) {
    switch (passenger.State) {
        case PassengerState::Walking: return FigureStance::Walking;
        case PassengerState::Sit: return FigureStance::Sitting;
        case PassengerState::Action: return ParseEnum<FigureStance>(passenger.CurrentActionPoint->Animation()).value_or(FigureStance::Action);
        case PassengerState::Idle: break;
    }
    return FigureStance::Idle;
}

}  // namespace

REFLECT(PassengerVisual, _figure);

void PassengerVisual::GenerateVisual(const EnginePassenger& passenger) {
    passenger.UpdateRandomSeed("Clothes");
    _figure->SetPerson(Random::Range(0, 100'000));
    _figure->GetTransform().SetLocalScale(Vector3(passenger.IsEventPassenger() ? kEventScale : kScale));
    passenger.CarryingLuggage().Subscribe([this](bool carrying) { _figure->SetHasLuggage(carrying); }).AddToOnDisable(this);
    _currentPassengerState.reset();
    UpdateAnimation(passenger);
}

void PassengerVisual::UpdateAnimation(const EnginePassenger& passenger) {
    if (std::exchange(_currentPassengerState, passenger.State) == passenger.State) return;
    _figure->SetStance(StanceOf(passenger), passenger.Speed * static_cast<float>(GameEngine::DefaultSpeed()) / kStroll);
}

}  // namespace paxhaven
