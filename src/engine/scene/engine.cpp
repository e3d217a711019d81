#include "engine/scene/engine.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/io/deferred_writes.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/tasks/threads.h"

namespace paxhaven {
namespace {

struct ApplicationState {
    bool hasFocus = true;
    bool quitRequested = false;
    bool quitting = false;
    Subject<bool> focusChanged;
    Subject<> onQuit;
};

Static<ApplicationState> application;

template <class Callback>
void TellBehaviours(Callback tell) {
    for (const Ref<Behaviour>& behaviour : FindObjectsOfType<Behaviour>()) {
        if (!behaviour || !behaviour->IsCreated()) continue;
        Behaviour& listener = *behaviour;
        try {
            tell(listener);
        } catch (...) {
            Log::Exception(std::current_exception(), listener.Path());
        }
    }
}

}  // namespace

void Engine::RunFrame(double realSeconds, bool draw) {
    Time::BeginFrame(realSeconds);
    Scheduler::Run(FramePhase::Input);
    MainThread::RunPosted();
    RunGuarded(&SceneManager::ServeNextRequest);

    while (Time::NextFixedStep()) {
        Behaviour::RunStep(Behaviour::kFixedStep);
        Scheduler::Run(FramePhase::FixedUpdate);
    }

    Behaviour::StartNewcomers();
    Behaviour::RunStep(Behaviour::kUpdateStep);
    Scheduler::Run(FramePhase::Update);
    Scheduler::Run(FramePhase::Animation);
    // What woke during the update is started now, so that it is not drawn unprepared.
    Behaviour::StartNewcomers();
    Behaviour::RunStep(Behaviour::kLateStep);
    Scheduler::Run(FramePhase::LateUpdate);
    // So is what woke in the late update, such as the rows a list has just made: a row's bindings connect when it
    // starts, and it is laid out and drawn with them.
    Behaviour::StartNewcomers();

    Scheduler::Run(FramePhase::Layout);
    if (draw) Scheduler::Run(FramePhase::Draw);
    Scheduler::Run(FramePhase::EndOfFrame);
    detail::DestroyPendingObjects();
    detail::FreeRetiredObjects();
}

bool Engine::HasFocus() {
    return application->hasFocus;
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(application->hasFocus, hasFocus) == hasFocus) return;
    // A game in the background may be closed at any moment, as the save's commits are synced then.
    if (!hasFocus) {
        DeferredWrites::Release();
        DeferredWrites::WriteAll();
    }
    TellBehaviours([&](Behaviour& behaviour) { behaviour.OnApplicationFocus(hasFocus); });
    TellBehaviours([&](Behaviour& behaviour) { behaviour.OnApplicationPause(!hasFocus); });
    RunGuarded([&] { application->focusChanged.OnNext(hasFocus); });
}

Observable<bool> Engine::FocusChanged() {
    return application->focusChanged;
}

void Engine::RequestQuit() {
    application->quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return application->quitRequested;
}

bool Engine::IsQuitting() {
    return application->quitting;
}

Observable<Unit> Engine::Quitting() {
    return application->onQuit;
}

void Engine::Quit() {
    SetFocus(false);
    application->quitting = true;
    TellBehaviours([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    RunGuarded([] { application->onQuit.Trigger(); });
    Reset();
}

void Engine::Reset() {
    application->quitting = true;
    // Twice, because the farewells of the first round may start or load something again.
    for (int round = 0; round < 2; ++round) {
        SceneManager::UnloadAll();
        detail::DisposeDetachedSubscriptions();
        Scheduler::CancelAll();
        ThreadPool::WaitUntilIdle();
        MainThread::DropPosted();
        AssetStore::UnloadAll();
        detail::FreeRetiredObjects();
    }
    ResetStatics();
}

}  // namespace paxhaven
