/*
 * Pins down the order in which the engine calls behaviours, scheduled actions and scene loads, and
 * what becomes of references, subscriptions and transforms along the way. Probes append each
 * callback to one shared list, and a test acts on objects or runs frames, then takes the list as a
 * single string and compares it with the exact sequence expected. Taking the list also empties it,
 * so where a test takes it several times, each comparison covers only what happened since the one
 * before. Some tests give a probe a function to run inside its callbacks, to change the scene
 * while the engine is still walking through it.
 */
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

Static<std::vector<std::string>> calls;

/// Notes each callback as "object.callback", and misbehaves in the one that it is told to.
class LifeProbe final : public Behaviour {
    REFLECTED(LifeProbe, Behaviour);

public:
    std::string destroyIn, throwIn, deactivateIn;
    /// Runs after each callback has been noted.
    std::function<void(LifeProbe&, const std::string&)> then;

private:
    // The callback is recorded before anything else happens, so it stays in the list even if the
    // probe then throws or destroys its object. Nested callbacks set off from here are therefore
    // listed after the one that caused them.
    void Note(const std::string& callback) {
        calls->push_back(GetSceneObject().Name() + "." + callback);
        if (then) then(*this, callback);
        if (callback == destroyIn) DestroyImmediate(&GetSceneObject());
        if (callback == deactivateIn) GetSceneObject().SetActive(false);
        // Dereferencing an unset reference throws, which stands in for a typical mistake in game
        // code.
        if (callback == throwIn) Ref<Transform>()->Position();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }
};

REFLECT(LifeProbe, destroyIn, throwIn, deactivateIn);

class Lifecycle : public EngineTest {
protected:
    // Leaves the shared list empty, so calling this and ignoring the result drops the callbacks of
    // the setup.
    static std::string TakeCalls() { return Join(std::exchange(*calls, {}), " "); }

    /// An inactive object with a probe.
    static Ref<LifeProbe> Asleep(std::string name, SceneNode parent = {}) {
        // The object is switched off before the probe is added; otherwise creation and enabling
        // would run inside AddComponent, before a test could set the probe's fields.
        const Ref<SceneObject> object = SceneObject::Create(std::move(name), parent);
        object->SetActive(false);
        return object->AddComponent<LifeProbe>();
    }
    static Ref<LifeProbe> Awake(std::string name, SceneNode parent = {}) {
        // Under an active parent, or none, the probe is created and enabled before this returns.
        // Under an inactive parent it stays unwoken until that parent is activated.
        return SceneObject::Create(std::move(name), parent)->AddComponent<LifeProbe>();
    }
};

TEST_F(Lifecycle, CallbacksComeInHierarchyOrderStageByStage) {
    const Ref<LifeProbe> a = Asleep("a");
    // b is active itself but sleeps because its parent does, so nothing has been called yet.
    const Ref<LifeProbe> b = Awake("b", a);
    EXPECT_EQ(TakeCalls(), "");

    a->GetSceneObject().SetActive(true);
    // Creation finishes for the whole subtree before the first enabling, so an OnEnable can rely
    // on its children having been created.
    EXPECT_EQ(TakeCalls(), "a.create b.create a.enable b.enable");
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a.start b.start a.update b.update a.late b.late");

    b->SetEnabled(false);
    // Destroy only marks the object: a still gets its update and late update in the next frame and
    // is torn down after them. The disabled b gets neither, and its teardown has no second
    // disable.
    Destroy(&a->GetSceneObject());
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "b.disable a.update a.late a.disable a.destroy b.destroy");
    EXPECT_FALSE(a || b);
    EXPECT_THROW(a->Enabled(), NullReferenceError);
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfInAnyCallback) {
    // A disable is called only where an enable came before, so destruction in create goes straight
    // to destroy. The last two rows destroy the object again while it is already being torn down,
    // and no callback may repeat.
    const std::pair<const char*, const char*> cases[] = {
        {"create", "a.create a.destroy"},
        {"enable", "a.create a.enable a.disable a.destroy"},
        {"start", "a.create a.enable a.start a.disable a.destroy"},
        {"update", "a.create a.enable a.start a.update a.disable a.destroy"},
        {"disable", "a.create a.enable a.start a.update a.late a.disable a.destroy"},
        {"destroy", "a.create a.enable a.start a.update a.late a.disable a.destroy"},
    };
    for (const auto& [callback, expected] : cases) {
        const Ref<LifeProbe> probe = Asleep("a");
        const Ref<SceneObject> object = &probe->GetSceneObject();
        probe->destroyIn = callback;
        object->SetActive(true);
        RunFrames();
        // In the first four cases the object is already gone and this adds no calls. In the last
        // two it starts the teardown in which the probe destroys its whole object.
        DestroyImmediate(probe);
        RunFrames();
        EXPECT_EQ(TakeCalls(), expected) << callback;
        EXPECT_FALSE(object) << callback;
    }
}

TEST_F(Lifecycle, DeactivatingInCreationKeepsTheRestAsleep) {
    const Ref<LifeProbe> a = Asleep("a");
    Awake("b", a);
    a->deactivateIn = "create";
    a->GetSceneObject().SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a.create");
    // Creation happens once in a life: a goes on to its enabling, and deactivateIn does not fire
    // again. Only b, which the first activation never reached, is still to be created.
    a->GetSceneObject().SetActive(true);
    EXPECT_EQ(TakeCalls(), "b.create a.enable b.enable");
}

TEST_F(Lifecycle, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    const Ref<LifeProbe> a = Awake("a", SceneObject::Create("top"));
    Awake("b");
    a->throwIn = "update";
    TakeCalls();
    RunFrames();
    // The exception costs a only the rest of that one callback: b is still updated, and a still
    // gets its late update.
    EXPECT_EQ(TakeCalls(), "a.start b.start a.update b.update a.late b.late");
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_TRUE(Contains(errors[0], "top/a (LifeProbe)")) << errors[0];
}

TEST_F(Lifecycle, SubscriptionsEndWithTheirOwnersActivity) {
    const Ref<LifeProbe> probe = Awake("a");
    const Subject<> subject;

    subject.Subscribe().AddToOnDisable(probe);
    probe->GetSceneObject().SetActive(false);
    EXPECT_FALSE(subject.HasObservers());
    // With an inactive owner there is no later disabling to wait for, so the subscription has to
    // end at once instead of leaking.
    subject.Subscribe().AddToOnDisable(probe);
    EXPECT_FALSE(subject.HasObservers()) << "the owner is not running";

    probe->GetSceneObject().SetActive(true);
    subject.Subscribe().AddToOnDisable(probe);
    probe->SetEnabled(false);
    EXPECT_TRUE(subject.HasObservers()) << "disabling only the component is noticed a frame later";
    RunFrames();
    EXPECT_FALSE(subject.HasObservers());

    // AddTo binds to the owner's destruction alone, so it holds even though the probe is disabled
    // here, and it survives the deactivation that follows.
    subject.Subscribe().AddTo(probe);
    probe->GetSceneObject().SetActive(false);
    EXPECT_TRUE(subject.HasObservers());
    DestroyImmediate(probe);
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(Lifecycle, QuittingLosesTheFocusFirst) {
    std::vector<std::string> heard;
    Awake("a");
    TakeCalls();
    // The list is copied at the moment the subscriber is told, which proves that the blur and quit
    // callbacks have both been delivered before Quitting is raised.
    Engine::Quitting().Subscribe([&] { heard = *calls; }).Detach();
    Engine::Quit();
    EXPECT_EQ(Join(heard, " "), "a.blur a.quit");
}

TEST_F(Lifecycle, ScenesLoadInRequestOrderAndKeptObjectsOutliveThem) {
    WriteContent("One.scene.yaml",
                 "children: [{name: a, components: {LifeProbe: {}}}, {name: b, components: {LifeProbe: {}}}]");
    WriteContent("x/Two.scene.yaml", "children: [{name: c, components: {LifeProbe: {}}}]");
    SceneManager::LoadAsync("One");
    // The second load waits its turn and comes a frame after the first. Its subscriber hears of it
    // once c is created and enabled but before c starts, so it can still set up the scene's
    // objects ahead of their OnStart.
    SceneManager::LoadAsync("Two").Subscribe([] { calls->push_back("done"); }).Detach();
    EXPECT_EQ(TakeCalls(), "");
    RunFrames();
    // Only the beginning is compared, because the updates of the same frame follow.
    EXPECT_TRUE(TakeCalls().starts_with("a.create b.create a.enable b.enable a.start"));
    RunFrames();
    EXPECT_TRUE(TakeCalls().starts_with("c.create c.enable done c.start"));

    const Ref<LifeProbe> first = FindObjectOfType<LifeProbe>();
    SceneManager::KeepAcrossLoads(first);
    // This load happens within the call, without a frame. Single mode tears down b and the old c
    // before the new c is created, and a, which was kept, gets no callback at all.
    SceneManager::Load("Two", LoadSceneMode::Single);
    EXPECT_EQ(TakeCalls(), "b.disable b.destroy c.disable c.destroy c.create c.enable");
    EXPECT_TRUE(first);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Two");
}

TEST_F(Lifecycle, AFrameRunsItsStepsInOrderAndStartsWhatWokeDuringTheUpdate) {
    const Ref<LifeProbe> a = Awake("a");
    a->then = [](LifeProbe&, const std::string& callback) {
        // b is created and enabled on the spot, inside a's update. It has missed the updates of
        // this frame, but it starts after the animation phase and so takes part in the late
        // update.
        if (callback == "update") std::ignore = SceneObject::Create("b")->AddComponent<LifeProbe>();
    };
    const auto note = [](const char* text) { return Action([text] { calls->push_back(text); }); };
    // Zero frames means the current frame: the routine runs after the behaviours' own updates, the
    // tween after that, and the end action after the late updates.
    Scheduler::AfterFrames(0, FramePhase::Update, note("routine")).Detach();
    Scheduler::AfterFrames(0, FramePhase::Animation, note("tween")).Detach();
    Scheduler::AtEndOfFrame(note("end")).Detach();
    RunFrames();
    EXPECT_EQ(TakeCalls(),
              "a.create a.enable a.start a.update b.create b.enable routine tween b.start a.late b.late end");
}

// The rows that a list makes in its late update are laid out and drawn in the same frame, so they start first: a row
// whose bindings connect at its start is never drawn without them.
TEST_F(Lifecycle, WhatWokeInTheLateUpdateStartsBeforeTheLayout) {
    const Ref<LifeProbe> a = Awake("a");
    // The flag lets only the first late update make an object; without it the second frame would
    // add another and its list would differ.
    a->then = [made = false](LifeProbe&, const std::string& callback) mutable {
        if (callback == "late" && !std::exchange(made, true))
            std::ignore = SceneObject::Create("c")->AddComponent<LifeProbe>();
    };
    Scheduler::AfterFrames(0, FramePhase::Layout, Action([] { calls->push_back("layout"); })).Detach();
    RunFrames();
    // c starts ahead of the layout but gets no late update in the frame that made it. Its updates
    // begin with the next one.
    EXPECT_EQ(TakeCalls(), "a.create a.enable a.start a.update a.late c.create c.enable c.start layout");
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a.update c.update a.late c.late");
}

TEST_F(Lifecycle, EveryCreationComesBeforeAnyStartAndSearchesSeeTheUnwoken) {
    const Ref<LifeProbe> a = Asleep("a");
    const Ref<LifeProbe> hidden = Asleep("hidden");
    std::vector<std::string> seen;
    a->then = [&](LifeProbe&, const std::string& callback) {
        // The search is made only while a is being created, the one moment when b is active in the
        // hierarchy but not yet created.
        if (callback != "create") return;
        // b is not woken yet, and the inactive one is skipped unless asked for.
        for (const Ref<LifeProbe>& probe : FindObjectsOfType<LifeProbe>())
            seen.push_back(probe->GetSceneObject().Name());
        seen.push_back(std::to_string(FindObjectsOfType<LifeProbe>(Inactive::Include).size()));
    };
    Awake("b", a);
    a->GetSceneObject().SetActive(true);
    // The plain search finds a and b, and the one that includes inactive objects counts hidden as
    // well, which makes 3.
    EXPECT_EQ(Join(seen, " "), "a b 3");
    EXPECT_EQ(TakeCalls(), "a.create b.create a.enable b.enable");
    EXPECT_EQ(FindObjectOfType<LifeProbe>(), a);
    EXPECT_TRUE(hidden);
}

TEST_F(Lifecycle, DestroyingFromInsideTheCallbacksOfOthers) {
    WriteContent("Popup.scene.yaml", "children: [{name: manager, components: {LifeProbe: {}}}]");

    // A manager ends its own scene while the scene's load is being reported, and again from its update.
    SceneManager::LoadAsync("Popup")
        .Subscribe([] { SceneManager::UnloadAsync("Popup").Subscribe().Detach(); })
        .Detach();
    RunFrames(3);
    EXPECT_EQ(TakeCalls(),
              "manager.create manager.enable manager.start manager.update manager.late manager.disable "
              "manager.destroy");
    EXPECT_FALSE(SceneManager::Find("Popup"));

    SceneManager::Load("Popup");
    FindObjectOfType<LifeProbe>()->then = [](LifeProbe& probe, const std::string& callback) {
        // Here the scene goes at once, from inside the update of its own object, so unlike above
        // no late update follows.
        if (callback == "update") DestroyImmediate(&probe.GetSceneObject().GetScene());
    };
    RunFrames(2);
    EXPECT_EQ(TakeCalls(),
              "manager.create manager.enable manager.start manager.update manager.disable manager.destroy");
    EXPECT_FALSE(SceneManager::Find("Popup"));

    // A destroyed popup may open the next one from its farewell, and a creation may end a sibling at once.
    const Ref<LifeProbe> popup = Awake("popup");
    popup->then = [](LifeProbe&, const std::string& callback) {
        if (callback != "destroy") return;
        const Ref<LifeProbe> next = Asleep("next");
        Awake("sibling", next);
        next->then = [](LifeProbe& self, const std::string& step) {
            // The sibling is destroyed before its own turn to be created comes. It therefore never
            // appears in the list, and the walk over the children has to cope with losing one that
            // it has not reached.
            if (step == "create") DestroyImmediate(self.GetSceneObject().Find("sibling"));
        };
        next->GetSceneObject().SetActive(true);
    };
    TakeCalls();
    // The popup lives through the first frame and is destroyed at its end, where next is created
    // and enabled. Next has its start and updates in the second frame.
    Destroy(&popup->GetSceneObject());
    RunFrames(2);
    EXPECT_EQ(TakeCalls(),
              "popup.start popup.update popup.late popup.disable popup.destroy next.create next.enable "
              "next.start next.update next.late");
    EXPECT_EQ(FindObjectOfType<LifeProbe>()->GetSceneObject().ChildCount(), 0);
}

TEST_F(Lifecycle, ACreationMayAddAComponentOrSwitchItselfOff) {
    const Ref<LifeProbe> a = Asleep("a");
    Awake("b", a);
    // The second probe shares the object's name, so it is listed as "a" too. Having no function of
    // its own, it does not add a third.
    a->then = [](LifeProbe& self, const std::string& callback) {
        if (callback != "create") return;
        self.SetEnabled(false);
        std::ignore = self.GetSceneObject().AddComponent<LifeProbe>();
    };
    a->GetSceneObject().SetActive(true);
    // The added one is created and enabled inside AddComponent, as anywhere else.
    EXPECT_EQ(TakeCalls(), "a.create a.create a.enable b.create b.enable");
    EXPECT_EQ(a->GetSceneObject().GetComponents<LifeProbe>().size(), 2U);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a.start b.start a.update b.update a.late b.late");

    Destroy(&a->GetSceneObject(), 0.3F);
    // At 60 frames a second, 17 frames make 0.283 s and 19 make 0.317 s, on either side of the 0.3
    // s delay. Frame 18 falls right on it and is left untested, since rounding could decide it
    // either way.
    RunFrames(17);
    EXPECT_TRUE(a);
    RunFrames(2);
    EXPECT_FALSE(a);
}

TEST_F(Lifecycle, ADestroyedObjectStaysAKeyAndReadsAsAbsent) {
    const Ref<LifeProbe> probe = Awake("a");
    const Ref<Transform> transform = &probe->GetSceneObject().GetTransform();
    // The reference is used as a map key before its target dies; its place in the order must not
    // change afterwards, or the entry could no longer be found.
    std::map<Ref<Transform>, int> marks{{transform, 1}};
    DestroyImmediate(&probe->GetSceneObject());
    // A dead reference compares equal to null, yet IsSet still tells it from one that was never
    // assigned.
    EXPECT_TRUE(transform == nullptr && !transform && transform.IsSet());
    EXPECT_EQ(marks.at(transform), 1);
    EXPECT_THROW(transform->Position(), NullReferenceError);
}

TEST_F(Lifecycle, TransformsFollowTheirParentsAndCanKeepTheirPlace) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<SceneObject> child = SceneObject::Create("child", parent);
    child->GetTransform().SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child->GetTransform().Position(), Vector3(0, 0, 1));

    parent->GetTransform().SetPositionAndRotation({10, 0, 0}, FromEuler({0, 90, 0}));
    parent->GetTransform().SetLocalScale(Vector3(2));
    // The quarter turn about y takes the child's local +Z to +X and the scale doubles it: 10 + 2 =
    // 12.
    EXPECT_LT(glm::distance(child->GetTransform().Position(), Vector3(12, 0, 0)), 1e-5F);

    // Unparenting keeps the world pose, so what came from the parent is folded into the child's
    // local values: position 12, a turn of 90 degrees and a scale of 2.
    child->SetParent(nullptr);
    EXPECT_LT(glm::distance(child->GetTransform().LocalPosition(), Vector3(12, 0, 0)), 1e-5F);
    EXPECT_NEAR(child->GetTransform().EulerAngles().y, 90, 1e-3);
    EXPECT_EQ(child->GetTransform().LocalScale(), Vector3(2));

    parent->SetParent(child);
    // The parent now hangs under the child, so this would close a loop in the hierarchy and must
    // be refused.
    EXPECT_THROW(child->SetParent(parent), InvalidOperationError);
}

TEST_F(Lifecycle, ALongFrameIsClampedAndSplitIntoFixedSteps) {
    int steps = 0;
    // Counts the fixed steps, which may run several times in a single frame.
    Scheduler::EveryFrames(1, FramePhase::FixedUpdate, [&] { ++steps; }).Detach();
    RunFrames(1, 30);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25F);
    // The steps come out of the clamped 0.25 s, not the length asked for: 12 steps of 0.02 s take
    // 0.24 s, and the 0.01 s left over is too short for another.
    EXPECT_EQ(steps, 12);
}

TEST_F(Lifecycle, SearchesAndReferencesTellEachClassApartEveryTime) {
    const Ref<LifeProbe> probe = Awake("a");
    SceneObject& object = probe->GetSceneObject();
    const Ref<Transform> transform = &object.GetTransform();
    // Asks for exactly one match, so a search that returns the same object twice fails the checks
    // that expect it.
    const auto holds = [](const auto& found, const Object* one) {
        return std::ranges::count_if(found, [&](const auto& ref) { return ref.Get() == one; }) == 1;
    };
    // Asked twice in turn: the answer for one class or one question must not stand for another.
    for (int round = 0; round < 2; ++round) {
        // A search by base class finds the derived probe, but not the transform, which is a
        // component without being a Behaviour.
        EXPECT_TRUE(holds(FindObjectsOfType<Behaviour>(), probe.Get()));
        EXPECT_FALSE(holds(FindObjectsOfType<Behaviour>(), transform.Get()));
        EXPECT_TRUE(holds(FindObjectsOfType<Transform>(), transform.Get()));
        EXPECT_EQ(FindObjectsOfType<LifeProbe>(), std::vector{probe});
        // A node made from a component, whichever kind, stands for the object that carries it.
        EXPECT_EQ(SceneNode(transform.Get()).Get(), &object);
        EXPECT_EQ(SceneNode(&object).Get(), &object);
        EXPECT_EQ(SceneNode(probe.Get()).Get(), &object);
    }
}
}  // namespace
}  // namespace paxhaven
