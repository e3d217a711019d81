/*
 * Drives the passengers' views through each frame. Update first pools the views set aside in the
 * frame before, then steps a share of the twins and moves everyone. LateUpdate takes the views of
 * finished twins off the list, which therefore does not shrink while Update walks through it. The
 * simulation's remove event sets a flag, so that LateUpdate searches the list only when someone
 * has left.
 */
#include "airport/passengers/passengers_engine.h"

#include "airport/camera/scene_object_focuser.h"
#include "airport/passengers/passenger.h"
#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/render/shader_values.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/light_simulation.h"
#include "simulation/core/simulation_engine.h"
#include "simulation/passengers/engine_passenger.h"

namespace paxhaven {

REFLECT(PassengersEngine);

void PassengersEngine::OnStart() {
    GameEngine::GameSpeedChanged()
        .StartWith(GameEngine::Speed())
        .Subscribe([this](int speed) { OnGameSpeedChanged(speed); })
        .AddTo(this);
    SimulationEngine::EnginePassengers().ObserveRemove().Subscribe([this] { _someoneLeft = true; }).AddTo(this);
}

void PassengersEngine::OnGameSpeedChanged(int speed) {
    ShaderValues::Global().SetFloat("_EngineSpeed",
                                    static_cast<float>(speed) / static_cast<float>(GameEngine::DefaultSpeed()));
    for (const Ref<Passenger>& passenger : _passengers) passenger->UpdateAgentSpeed();
}

void PassengersEngine::Update() {
    // Comes before the check for a pause, so views also return to the pool while the game stands
    // still.
    for (const Ref<Passenger>& passenger : std::exchange(_leaving, {})) {
        if (passenger) passenger->DestroyPassenger();
    }
    if (GameEngine::Speed() == 0 || LightSimulation::SimulationIsRunning().Value()) return;
    const int count = _passengers.Count();
    if (count <= MaxPassengersToProcessPerFrame) _currentIndex = 0;
    // With 400 passengers the first frame steps 0 to 149, the second 150 to 299, the third 300 to
    // 399 and then 0 to 49. With none, the loop is not entered and nothing is divided by 0.
    for (int stepped = 0; stepped < std::min(count, MaxPassengersToProcessPerFrame); ++stepped) {
        _currentIndex %= count;
        // The index moves on before the step runs, so a passenger whose step fails does not hold
        // up the others.
        RunGuarded([&] { _passengers[_currentIndex++]->InGameSimulation(); }, "Passenger");
    }
    const float gameSeconds = GameEngine::DeltaTime();
    for (const Ref<Passenger>& passenger : _passengers) passenger->MoveInStraightLine(gameSeconds);
}

void PassengersEngine::LateUpdate() {
    if (!std::exchange(_someoneLeft, false)) return;
    // Backwards, because RemoveAt shifts the later entries down. The Ref is copied before that, as
    // its place in the list is then taken by another.
    for (int index = _passengers.Count() - 1; index >= 0; --index) {
        if (!_passengers[index]->GetEngineObject()->NeedsDestroy) continue;
        const Ref<Passenger> passenger = _passengers[index];
        _passengers.RemoveAt(index);
        if (SceneObjectFocuser::ObjectSelected().Value() == passenger->Selectable())
            SceneObjectFocuser::ClearSelection();
        _leaving.push_back(passenger);
    }
}

}  // namespace paxhaven
