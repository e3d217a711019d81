/*
 * Checks raycasts and trigger events against colliders placed by hand. Rays must see the colliders
 * as they stand at the call, with no frame run in between, while enters and stays show up after
 * running frames. The trigger tests share one doorway at the origin whose listeners append to a
 * string, so one comparison covers which events came, how often and in what order.
 */
#include "engine/physics/physics.h"

#include <array>

#include "support/engine_test.h"

namespace paxhaven {
namespace {

class Colliders : public EngineTest {
protected:
    template <class Shape = BoxCollider>
    static Ref<Shape> Make(const std::string& name, Vector3 position) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Shape>();
    }

    Ref<BoxCollider> MakeDoorway() {
        const Ref<BoxCollider> doorway = Make("Doorway", {});
        doorway->SetIsTrigger(true);
        // The sign tells the event and the name tells who caused it: "+A=A-A" would be A entering,
        // staying for one more step and leaving.
        const auto note = [this](const char* sign) {
            return [this, sign](const Ref<Collider>& other) { notes += sign + other->GetSceneObject().Name(); };
        };
        listeners.Add(doorway->OnTriggerEnter().Subscribe(note("+")));
        listeners.Add(doorway->OnTriggerStay().Subscribe(note("=")));
        listeners.Add(doorway->OnTriggerExit().Subscribe(note("-")));
        return doorway;
    }

    std::string notes;
    // Ends before `notes` dies: the scene is unloaded after this fixture, and its unloading still sends the exits of
    // those that are in the doorway then.
    CompositeDisposable listeners;
};

TEST_F(Colliders, ARayFindsTheNearestOnItsLayersWhereTheyAreNow) {
    const auto ground = Make("Ground", {0, -0.5F, 0});
    ground->GetSceneObject().SetLayer(Layer("Ground"));
    ground->GetSceneObject().SetTag("Apron");
    const auto ball = Make<SphereCollider>("Ball", {0, 3, 0});
    ball->GetTransform().SetLocalScale(Vector3(2));
    const Ray down{{0, 10, 0}, {0, -7, 0}};

    const std::vector<RaycastHit> hits = Physics::RaycastAll(down);
    ASSERT_EQ(hits.size(), 2U);
    // At scale 2 the ball's top is at y = 4, so a ray from y = 10 meets it after 6; the
    // direction's length of 7 must not scale the distance.
    EXPECT_FLOAT_EQ(hits[0].distance, 6);
    EXPECT_EQ(hits[1].normal, kUp);
    EXPECT_EQ(Physics::Raycast(down, 100, {"Ground"}).value().Tag(), "Apron");
    EXPECT_FALSE(Physics::Raycast(down, 5));

    // A buffer keeps the nearest hits that it has room for, whatever order the colliders come in.
    const auto top = Make("Top", {0, 8, 0});
    std::array<RaycastHit, 2> buffer;
    ASSERT_EQ(Physics::RaycastNonAlloc(down, buffer), 2);
    EXPECT_EQ(buffer[0].GetSceneObject().Name(), "Top");
    EXPECT_EQ(buffer[1].GetSceneObject().Name(), "Ball");
    EXPECT_EQ(Physics::RaycastNonAlloc(down, buffer, 100, {"Ground"}), 1);
    EXPECT_EQ(buffer[0].Tag(), "Apron");
    EXPECT_EQ(Physics::RaycastNonAlloc(down, std::span(buffer).first(0)), 0);
    top->SetEnabled(false);

    ball->SetEnabled(false);
    // The unit box now covers x from 0.1 to 1.1 and misses the ray at x = 0. Turned by 45 degrees,
    // its half diagonal of about 0.71 reaches past 0.6 and the ray hits again.
    ground->GetTransform().SetPosition({0.6F, -0.5F, 0});
    EXPECT_FALSE(Physics::Raycast(down));
    ground->GetTransform().SetEulerAngles({0, 45, 0});
    EXPECT_TRUE(Physics::Raycast(down));
}

TEST_F(Colliders, EveryEnterHasItsExitHoweverTheOtherLeaves) {
    MakeDoorway();
    const auto a = Make("A", {}), b = Make("B", {}), c = Make("C", {});
    Make("Far", {0, 2, 0});
    RunFrames(1);
    a->GetTransform().SetPosition({3, 0, 0});
    b->GetSceneObject().SetActive(false);
    RunFrames(1);
    DestroyImmediate(&c->GetSceneObject());
    RunFrames(1);
    // B's exit precedes A's although A was moved first, and C, still inside, gets one stay before
    // its destruction sends its exit.
    EXPECT_EQ(notes, "+A+B+C-B-A=C-C");
}

TEST_F(Colliders, ManyEnterAtOnceHoweverTheyAreSizedAndPlaced) {
    MakeDoorway();
    // The doorway ends at 0.5 on each side. Wide reaches in to x = 0.4, Offset's centre shifts its
    // box to z = 0.2, Scaled begins at x = 0 and Turned, with its length along z, reaches -0.4.
    const auto wide = Make("Wide", {4.9F, 0, 0});
    wide->SetSize({9, 1, 1});
    Make("Offset", {0, 0, 6.2F})->SetCenter({0, 0, -6});
    Make("Scaled", {5, 0, 0})->GetTransform().SetLocalScale(Vector3(10));
    const auto turned = Make("Turned", {0, 0, -4.9F});
    turned->SetSize({9, 1, 1});
    turned->GetTransform().SetEulerAngles({0, 90, 0});
    // Beside it, and across its corner: the box around this one reaches the doorway, the box itself does not.
    Make("Beside", {-1.1F, 0, 0});
    const auto across = Make("Across", {2.5F, 0, 2.5F});
    across->SetSize({9, 1, 1});
    across->GetTransform().SetEulerAngles({0, 45, 0});
    RunFrames(1);
    EXPECT_EQ(notes, "+Wide+Offset+Scaled+Turned");
}

TEST_F(Colliders, AListenerMayDestroyTheTriggerAndThoseInIt) {
    const auto doorway = MakeDoorway();
    const auto a = Make("A", {}), b = Make("B", {});
    // This runs after the listener that notes "+A". B is gone before its own enter, so it gets
    // neither enter nor exit, while A, already inside, still gets its exit from the dying doorway.
    doorway->OnTriggerEnter()
        .Subscribe([=](const Ref<Collider>&) {
            DestroyImmediate(&b->GetSceneObject());
            DestroyImmediate(&doorway->GetSceneObject());
        })
        .AddTo(a);
    RunFrames(2);
    EXPECT_EQ(notes, "+A-A");
}

}  // namespace
}  // namespace paxhaven
