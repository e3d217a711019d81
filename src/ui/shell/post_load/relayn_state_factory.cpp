#include "ui/shell/post_load/relayn_state_factory.h"

#include "airport/camera/player_camera.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/game_ready_behaviour.h"
#include "engine/core/date_time.h"
#include "engine/reflect/reflect.h"
#include "foundation/reactive/collection_streams.h"
#include "liveops/word_of_the_day/word_of_the_day_loader.h"
#include "liveops/word_of_the_day/word_of_the_day_screens.h"
#include "simulation/core/light_simulation.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

namespace {

RelaynStatus ReadyIf(bool ready) {
    return ready ? RelaynStatus::Ready : RelaynStatus::NotReady;
}

bool IsOnTop(const Ref<ScreenElement>& element) {
    if (!element) return false;
    const auto& entries = element->Stack()->Elements().Items();
    return !entries.empty() && entries.back().Screen == element;
}

bool IsCameraGliding() {
    const Ref<PlayerCamera>& camera = PlayerCamera::Instance();
    return camera && camera->IsSwitchingView().Value();
}

/// The news have pages to show here.
bool NewsToShow() {
    const Ref<WordOfTheDayDisplayer>& displayer = WordOfTheDayDisplayer::Instance();
    const Ref<AirportData> airport = Airport::Current();
    return displayer && displayer->HasPagesFor(airport ? airport->Id() : std::string());
}

}  // namespace

RelaynState RelaynStateFactory::ExpiredFromTimeSpan(TimeSpan span, RelaynState state) {
    return state.Add([due = WallClock::UtcNow() + span] {
        return WallClock::UtcNow() > due ? RelaynStatus::Expired : RelaynStatus::Ready;
    });
}

RelaynState RelaynStateFactory::ReadyWhenScreenElementsAreVisible(std::vector<Ref<ScreenElement>> elements,
                                                                  RelaynState state) {
    return state.Add([elements] {
        return ReadyIf(std::ranges::any_of(elements, [](const auto& element) { return element->IsVisible().Value(); }));
    });
}

RelaynState RelaynStateFactory::ReadyWhenScreenElementOnTop(const Ref<ScreenElement>& element, RelaynState state) {
    return state.Add([element] { return ReadyIf(IsOnTop(element)); });
}

RelaynState RelaynStateFactory::ReadyWhenHomepageOnTop(RelaynState state) {
    return state.Add(
        [] { return ReadyIf(UIManager::Instance() && IsOnTop(UIManager::Instance()->HomePageElement())); });
}

RelaynState RelaynStateFactory::WhenWordOfTheDayIsReady(const Ref<WordOfTheDayParser>& parser, RelaynState state) {
    return state.Add([parser] { return ReadyIf(parser && parser->IsWordOfTheDayReadyToBeProcessed()); });
}

RelaynState RelaynStateFactory::WhenCameraIsStill(RelaynState state) {
    return state.Add([] { return ReadyIf(!IsCameraGliding()); });
}

RelaynState RelaynStateFactory::AfterTheNews(RelaynState state) {
    return state.Add([] { return ReadyIf(!IsCameraGliding() || !NewsToShow()); });
}

/// Has the queue served at every change of the screen stack, once its target has been on top, and never while a replay
/// of the time away runs: the start of one says so at once, so that a readiness seen just before it is not served
/// during it. The end of a glide of the camera serves it too, for what waits for the camera to be still. Of two with
/// one target, the later destroys the object of the earlier.
class RelaynTrigger final : public GameReadyBehaviour {
    REFLECTED(RelaynTrigger, GameReadyBehaviour);

    void OnGameReady() override {
        const Ref<RelaynTrigger> previous = std::exchange((*_activeInstances)[_target], this);
        if (previous && previous != this) DestroyImmediate(&previous->GetSceneObject());
        RelaynScheduler::Instance().SubscribeToTriggers(TriggerReady()).AddTo(this);
    }

    Observable<bool> TriggerReady() const {
        const Ref<PlayerCamera>& camera = PlayerCamera::Instance();
        const auto cameraStill = camera ? Observable<bool>(camera->IsSwitchingView()).SkipFirst().WhereFalse().AsUnit()
                                        : Observable<Unit>::Never();
        return ObserveCollectionChanges(_screenStack->Elements())
            .AsUnit()
            .Merge(LightSimulation::SimulationIsRunning().SkipFirst().AsUnit())
            .Merge(cameraStill)
            .SkipWhile([target = _target] { return !IsOnTop(target); })
            .Select([] {
                return !LightSimulation::SimulationIsRunning().Value() &&
                       (!UIManager::Instance() || !UIManager::Instance()->IsSwitchingView());
            });
    }

    static inline Static<std::map<Ref<ScreenElement>, Ref<RelaynTrigger>>> _activeInstances;
    Ref<ScreenStack> _screenStack;
    Ref<ScreenElement> _target;
};
REFLECT(RelaynTrigger, _screenStack, _target);

}  // namespace paxhaven
