/*
 * Turns passengers' satisfaction events into thought bubbles. Each passenger's event history is
 * subscribed to, and an event goes from OnThought to Consider, which may queue it in _picked until
 * Update shows it after a delay. Update also runs the cycle of pause and wave on one clock,
 * _waveTime, and PrepareWave clears the wave's counts before anything is picked. An event of the
 * selected passenger goes straight to Display and touches neither the queue nor the counts.
 */
#include "simulation/passengers/passenger_thought_scheduler.h"

#include "airport/camera/scene_object_focuser.h"
#include "airport/passengers/passenger.h"
#include "airport/passengers/passengers_engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/reflect.h"
#include "simulation/core/light_simulation.h"
#include "simulation/passengers/engine_passenger.h"
#include "simulation/passengers/game_pax_satisfaction.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

float SecondsIn(Vector2 range) {
    return Random::Range(range.x, range.y);
}

}  // namespace

// Members are initialised in the order of their declaration, and the icons read StateType and
// TargetType, so those two must stay declared ahead of them.
PassengerThoughtViewInfo::PassengerThoughtViewInfo(Ref<paxhaven::Passenger> passenger,
                                                   const PAXSatisfactionEvent& event,
                                                   const PaxSatisfactionConfig& config)
    : Passenger(std::move(passenger)),
      StateType(event.GetThoughtState()),
      TargetType(event.GetThoughtTarget()),
      IconAction(TargetType ? config.GetThoughtTargetIcon(*TargetType) : nullptr),
      IconState(config.GetThoughtStateIcon(StateType, event.Value)),
      IconStateColor(config.GetThoughtIconStateColor(StateType, event.Value)) {}

REFLECT(PassengerThoughtScheduler);

void PassengerThoughtScheduler::OnStart() {
    // Passengers already walking when the game became ready (a loaded game's) think as well.
    for (const Ref<Passenger>& passenger : PassengersEngine::Instance()->Passengers()) ObserveThoughtsOf(passenger);
    PassengersEngine::Instance()
        ->Passengers()
        .ObserveAdd()
        .Subscribe([this](const CollectionItemEvent<Ref<Passenger>>& added) { ObserveThoughtsOf(added.Value); })
        .AddTo(this);
    // The first value is skipped, so OnViewChanged answers only to the ones after it.
    UIManager::Instance()
        ->IsExteriorView()
        .Skip(1)
        .Subscribe([this](bool outside) { OnViewChanged(outside); })
        .AddTo(this);
}

// The subscription is tied to the passenger view's being disabled, not to this scheduler, hence
// the check of both references in the handler. A view without a simulated twin, or whose twin
// keeps no satisfaction, is not observed.
void PassengerThoughtScheduler::ObserveThoughtsOf(const Ref<Passenger>& passenger) {
    const Ptr<EnginePassenger> twin = passenger ? passenger->GetEngineObject() : nullptr;
    if (!twin || !twin->Satisfaction()) return;
    twin->Satisfaction()
        ->EventsHistory()
        .ObserveAdd()
        .Subscribe([self = Ref(this), passenger](const CollectionItemEvent<PAXSatisfactionEvent>& met) {
            if (self && passenger) self->OnThought(*passenger, met.Value);
        })
        .AddToOnDisable(passenger);
}

void PassengerThoughtScheduler::Update() {
    _waveTime += Time::DeltaTime();
    // Both times start at zero, so the first frame already ends an empty wave and begins a pause.
    // With a cooldown of 10 and a duration of 4, the clock runs from -10 to 4: ten seconds of
    // pause, then four of picking.
    if (_waveTime >= _waveDuration) {
        const PaxSatisfactionConfig& config = GamePaxSatisfaction::Config();
        _waveTime = -SecondsIn(config.ThoughtMinMaxWaveCooldown());
        _waveDuration = SecondsIn(config.ThoughtMinMaxWaveDuration());
        _isPicking = false;
        _picked.clear();
        // A change of view weighs again only what came in the wave that it falls in.
        _latestCandidate.reset();
    }
    // _isPicking stays set until the wave ends, so the counts are reset and the limit is worked
    // out once a wave, from the affluence at its start.
    if (_waveTime >= 0 && !_isPicking) PrepareWave();
    std::erase_if(_picked, [this](const Picked& thought) {
        if (thought.WaveTime > _waveTime) return false;
        const Ptr<EnginePassenger> twin = thought.Passenger ? thought.Passenger->GetEngineObject() : nullptr;
        // The view may have gone to another passenger during the delay; its thought is then
        // dropped without being shown.
        if (twin && twin->UniqueId == thought.UniqueId) {
            ++_currentThoughtCount;
            Display(*thought.Passenger, thought.Event);
        }
        return true;
    });
}

void PassengerThoughtScheduler::PrepareWave() {
    _isPicking = true;
    _uniquePassengerIdDisplayed.clear();
    _thoughtCountByState.clear();
    _currentThoughtCount = 0;
    _maxThoughtCount = GamePaxSatisfaction::Config().GetThoughtMaxDisplay(Affluence());
}

int PassengerThoughtScheduler::Affluence() {
    const auto& passengers = PassengersEngine::Instance()->Passengers();
    return static_cast<int>(std::ranges::count_if(passengers, [](const Ref<Passenger>& passenger) {
        const Ptr<EnginePassenger> twin = passenger ? passenger->GetEngineObject() : nullptr;
        return twin && twin->OnDeparture && !twin->CheckIn.Is(EquipmentProcessStatus::None);
    }));
}

void PassengerThoughtScheduler::OnThought(Passenger& passenger, const PAXSatisfactionEvent& event) {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    if (SceneObjectFocuser::ObjectSelected().Value() == passenger.Selectable()) return Display(passenger, event);
    // The candidate records the view at the moment of the event, because OnViewChanged later
    // alters that field alone and weighs the rest unchanged.
    const Candidate candidate{&passenger, passenger.GetEngineObject()->UniqueId, event,
                              UIManager::Instance()->IsExteriorView().Value()};
    if (_isPicking) _latestCandidate = candidate;
    Consider(candidate);
}

void PassengerThoughtScheduler::OnViewChanged(bool isExteriorView) {
    if (!_latestCandidate) return;
    _latestCandidate->IsExteriorView = isExteriorView;
    Consider(*_latestCandidate);
}

void PassengerThoughtScheduler::Consider(const Candidate& candidate) {
    // The exchange comes first, so a candidate is remembered even when it is refused or comes
    // during a pause. The same one twice running is ignored, but a change of view makes it differ
    // and lets it through to be weighed again.
    if (std::exchange(_lastConsidered, candidate) == candidate || !_isPicking || !CanBeDisplayed(candidate)) return;
    const PaxSatisfactionConfig& config = GamePaxSatisfaction::Config();
    const PaxThoughtState state = candidate.Event.GetThoughtState();
    // A forced thought uses up none of the wave's limits, neither the total, nor its state's
    // share, nor its passenger's single turn.
    if (!config.EventInfoIsForceDisplay(state, candidate.Event.Value)) {
        ++_currentThoughtCount;
        ++_thoughtCountByState[state];
        _uniquePassengerIdDisplayed.insert(candidate.UniqueId);
    }
    // The time is on the wave's clock. A thought picked at 3.5 with a delay of 1 is due at 4.5, so
    // a wave of 4 seconds ends first and clears it unseen.
    _picked.push_back(
        {candidate.Passenger, candidate.UniqueId, candidate.Event, _waveTime + SecondsIn(config.ThoughtMinMaxDelay())});
}

bool PassengerThoughtScheduler::CanBeDisplayed(const Candidate& candidate) {
    const PaxSatisfactionConfig& config = GamePaxSatisfaction::Config();
    const PAXSatisfactionEvent& event = candidate.Event;
    const Ptr<EnginePassenger> twin = candidate.Passenger ? candidate.Passenger->GetEngineObject() : nullptr;
    const std::optional<PaxThoughtTarget> target = event.GetThoughtTarget();
    const PaxThoughtState state = event.GetThoughtState();
    if (candidate.IsExteriorView || !twin || twin->UniqueId != candidate.UniqueId || !target ||
        !config.GetThoughtTargetIcon(*target))
        return false;
    // Forcing skips the limits below but not the conditions above: even a forced thought needs an
    // interior view, the same passenger and a target with an icon.
    if (config.EventInfoIsForceDisplay(state, event.Value)) return true;
    return _currentThoughtCount < _maxThoughtCount && !_uniquePassengerIdDisplayed.contains(candidate.UniqueId) &&
           _thoughtCountByState[state] < config.GetPassengerMaxCountPerWave(state, event.Value);
}

void PassengerThoughtScheduler::Display(Passenger& passenger, const PAXSatisfactionEvent& event) {
    const PaxSatisfactionConfig& config = GamePaxSatisfaction::Config();
    passenger.ShowThought(static_cast<float>(config.ThoughtDisplayDuration()), {&passenger, event, config});
}

}  // namespace paxhaven
