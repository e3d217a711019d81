/*
 * Ties parts of the screen to the state of LightSimulation: each class names the observable it
 * follows in PropertyToObserve, and the two text displays turn its values into their label in
 * UpdateComponent.
 */
#include "engine/locale/translations.h"
#include "simulation/core/light_simulation.h"
#include "ui/framework/navigation/reactive_components.h"

// What covers the airport while a replay runs.

namespace paxhaven {

// Supplies only the condition, whether a replay is running; the enabling itself is left to
// CanvasEnabler.
class SimulationRunningActivator final : public CanvasEnabler {
    REFLECTED(SimulationRunningActivator, ReactiveComponent);

    Observable<bool> PropertyToObserve() override { return LightSimulation::SimulationIsRunning(); }
};
REFLECT(SimulationRunningActivator);

class SimulationIsRunningDisplay final : public Text2DDisplayWithReactiveProperty<bool> {
    REFLECTED(SimulationIsRunningDisplay, ReactiveComponent);

    Observable<bool> PropertyToObserve() override { return LightSimulation::SimulationIsRunning(); }
    // The translation is looked up whenever a running state arrives, not kept from an earlier one.
    void UpdateComponent(const bool& isRunning) override {
        GetText()->SetText(isRunning ? Translations::Translate("Simulation/SimulationIsRunning") : "");
    }
};
REFLECT(SimulationIsRunningDisplay);

class SimulationStateDisplay final : public Text2DDisplayWithReactiveProperty<std::string> {
    REFLECTED(SimulationStateDisplay, ReactiveComponent);

    Observable<std::string> PropertyToObserve() override { return LightSimulation::SimulationState(); }
    // The state is shown just as it comes, with no translation at this point.
    void UpdateComponent(const std::string& state) override { GetText()->SetText(state); }
};
REFLECT(SimulationStateDisplay);

}  // namespace paxhaven
