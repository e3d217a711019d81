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

bool IsOnTop(const Ref<ScreenStack>& stack, const Ref<ScreenElement>& element) {
    if (!stack || !element) return false;
    const auto& entries = stack->Elements().Items();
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

// On the UTC clock: the local one jumps by an hour when summer time begins or ends.
RelaynStateFactory::Condition RelaynStateFactory::GetExpiredTimeSpan(TimeSpan span) {
    return [due = WallClock::UtcNow() + span] {
        return WallClock::UtcNow() > due ? RelaynStatus::Expired : RelaynStatus::Ready;
    };
}

RelaynState RelaynStateFactory::ExpiredFromTimeSpan(TimeSpan span, RelaynState state) {
    return state.Add(GetExpiredTimeSpan(span));
}

RelaynStateFactory::Condition RelaynStateFactory::GetScreenElementsAreVisible(
    std::vector<Ref<ScreenElement>> elements) {
    return [elements = std::move(elements)] {
        return ReadyIf(std::ranges::any_of(elements, [](const auto& element) { return element->IsVisible().Value(); }));
    };
}

RelaynState RelaynStateFactory::ReadyWhenScreenElementsAreVisible(std::vector<Ref<ScreenElement>> elements,
                                                                  RelaynState state) {
    return state.Add(GetScreenElementsAreVisible(std::move(elements)));
}

RelaynStateFactory::Condition RelaynStateFactory::GetScreenElementOnTop(Function<Ref<ScreenStack>()> stack,
                                                                        Function<Ref<ScreenElement>()> element) {
    return [stack = std::move(stack), element = std::move(element)] {
        return ReadyIf(stack && element && IsOnTop(stack(), element()));
    };
}

RelaynState RelaynStateFactory::ReadyWhenScreenElementOnTop(Function<Ref<ScreenStack>()> stack,
                                                            Function<Ref<ScreenElement>()> element, RelaynState state) {
    return state.Add(GetScreenElementOnTop(std::move(stack), std::move(element)));
}

RelaynState RelaynStateFactory::ReadyWhenScreenElementOnTop(const Ref<ScreenStack>& stack,
                                                            const Ref<ScreenElement>& element, RelaynState state) {
    return ReadyWhenScreenElementOnTop([stack] { return stack; }, [element] { return element; }, std::move(state));
}

RelaynState RelaynStateFactory::ReadyWhenHomepageOnTop(RelaynState state) {
    return ReadyWhenScreenElementOnTop(
        [] { return UIManager::Instance() ? UIManager::Instance()->GetScreenStack() : Ref<ScreenStack>(); },
        [] { return UIManager::Instance() ? UIManager::Instance()->HomePageElement() : Ref<ScreenElement>(); },
        std::move(state));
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
/// of the time away runs or the player's camera glides from one view to another, as into the airport after its load:
/// the start of either says so at once, so that a readiness seen in the frames just before it is not served during it,
/// and the end of a glide serves it. Of two with one target, the later destroys the object of the earlier and takes
/// its place.
class RelaynTrigger final : public GameReadyBehaviour {
    REFLECTED(RelaynTrigger, GameReadyBehaviour);

    void OnGameReady() override {
        OverridePreviousInstance();
        RelaynScheduler::Instance().SubscribeToTriggers(TriggerReady()).AddTo(this);
    }

    void OnDestroy() override {
        const auto found = _activeInstances->find(_target);
        if (found != _activeInstances->end() && found->second == this) _activeInstances->erase(found);
    }

    // Left out of the map, the survivor of two would let a third subscribe beside it.
    void OverridePreviousInstance() {
        const Ref<RelaynTrigger> previous = std::exchange((*_activeInstances)[_target], this);
        if (previous && previous != this) DestroyImmediate(&previous->GetSceneObject());
    }

    Observable<bool> TriggerReady() const {
        const Ref<PlayerCamera>& camera = PlayerCamera::Instance();
        const auto glides =
            camera ? Observable<bool>(camera->IsSwitchingView()).SkipFirst().AsUnit() : Observable<Unit>::Never();
        return ObserveCollectionChanges(_screenStack->Elements())
            .AsUnit()
            .Merge(LightSimulation::SimulationIsRunning().SkipFirst().AsUnit())
            .Merge(glides)
            .SkipWhile([stack = _screenStack, target = _target] { return !IsOnTop(stack, target); })
            .Select([] { return !LightSimulation::SimulationIsRunning().Value() && !IsCameraGliding(); });
    }

    static inline Static<std::map<Ref<ScreenElement>, Ref<RelaynTrigger>>> _activeInstances;
    Ref<ScreenStack> _screenStack;
    Ref<ScreenElement> _target;
};
REFLECT(RelaynTrigger, _screenStack, _target);

}  // namespace paxhaven
