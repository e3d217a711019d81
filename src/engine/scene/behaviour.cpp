/*
 * Turns changes in a behaviour's created, enabled and active state into OnEnable and OnDisable,
 * and runs the steps of those that are on. RefreshRunning queues a behaviour that has yet to
 * start; StartNewcomers then puts it on the step lists and sends OnStart, and RunStep walks one
 * list and prunes it.
 */
#include "engine/scene/behaviour.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"

namespace paxhaven {
namespace {

Static<std::vector<Ref<Behaviour>>> newcomers;
Static<std::array<std::vector<Ref<Behaviour>>, 3>> stepLists;

}  // namespace

REFLECT(Behaviour, _enabled, METHOD(SetEnabled));

template <class Callback>
void Behaviour::Guarded(Callback callback) {
    try {
        (this->*callback)();
    } catch (...) {
        Log::Exception(std::current_exception(), Path());
    }
}

void Behaviour::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    // The subscriptions outlive the switch by a frame, and stay if the behaviour is enabled again
    // by then.
    if (!enabled && _untilDisabled.Count() > 0) {
        Scheduler::AfterFrames(1, FramePhase::Update, [this] {
            if (!_enabled) _untilDisabled.Clear();
        }).AddTo(this);
    }
    RefreshRunning();
}

void Behaviour::KeepUntilDisabled(Subscription subscription) const {
    if (_enabled) Component::KeepUntilDisabled(std::move(subscription));
}

void Behaviour::RefreshRunning() {
    const bool running = _stage == Stage::Created && IsActiveAndEnabled();
    // The flag changes before the callback, so a callback that switches the behaviour again nests
    // without sending the same one twice.
    if (std::exchange(_running, running) == running) return;
    if (!running) return Guarded(&Behaviour::OnDisable);
    _started ? JoinSteps() : newcomers->push_back(this);
    Guarded(&Behaviour::OnEnable);
}

void Behaviour::JoinSteps() {
    for (const Step step : {kFixedStep, kUpdateStep, kLateStep}) {
        if (!_ignoredSteps[step] && !std::exchange(_listedSteps[step], true)) (*stepLists)[step].push_back(this);
    }
}

void Behaviour::StartNewcomers() {
    while (!newcomers->empty()) {
        // The queue is emptied first because OnStart may wake others, which the outer loop then
        // starts too. One queued twice, by going off and on before its start, is skipped the
        // second time through `_started`.
        for (const Ref<Behaviour>& behaviour : std::exchange(*newcomers, {})) {
            if (!behaviour || !behaviour->_running || std::exchange(behaviour->_started, true)) continue;
            behaviour->JoinSteps();
            behaviour->Guarded(&Behaviour::OnStart);
        }
    }
}

void Behaviour::RunStep(Step step) {
    constexpr std::array kCallbacks = {&Behaviour::FixedUpdate, &Behaviour::Update, &Behaviour::LateUpdate};
    std::vector<Ref<Behaviour>>& list = (*stepLists)[step];
    // Those that join meanwhile wait for the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // Fetched by index, as a callback may add to the list and move its storage.
        Behaviour* behaviour = list[i].Get();
        if (behaviour && behaviour->_running) behaviour->Guarded(kCallbacks[step]);
    }
    // Clearing `_listedSteps` lets JoinSteps list the behaviour again later. One that keeps the
    // default LateUpdate runs it once, which marks the step ignored, and drops out here for good.
    std::erase_if(list, [step](const Ref<Behaviour>& behaviour) {
        return !behaviour || !(behaviour->_listedSteps[step] = behaviour->_running && !behaviour->_ignoredSteps[step]);
    });
}

}  // namespace paxhaven
