/*
 * Moves passenger bodies to and from an instantiated gate door and reads which state its animator
 * is in. Two frames run after a body arrives or leaves, before the state or the collected errors
 * are read.
 */
#include "engine/animation/clip_animator.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

// The police control's doors swing open for whoever walks in, and close behind the last one out.
class PoliceDoors : public EngineTest {
protected:
    PoliceDoors() : _doors(Instantiate(Assets::Load<SceneObject>("airport/buildables/base/gate_door"))) {}

    static Ref<BoxCollider> Passenger(const std::string& name) {
        const Ref<SceneObject> passenger = SceneObject::Create(name);
        passenger->SetLayer(Layer("Passengers"));
        const Ref<BoxCollider> body = passenger->AddComponent<BoxCollider>();
        body->SetSize({0.3F, 1.7F, 0.3F});
        passenger->GetTransform().SetPosition({0, 1, -0.6F});
        return body;
    }
    // The body is moved far off, not destroyed, so the door has to notice a passenger who walked
    // away and still exists.
    static void Leave(const Ref<BoxCollider>& passenger) { passenger->GetTransform().SetPosition({0, 1, 20}); }

    // Needs the animator on the door's root, so it cannot be called after a test has destroyed
    // that component.
    std::string Doors() const { return _doors->GetComponent<ClipAnimator>()->CurrentState(); }

    Ref<SceneObject> _doors;
};

TEST_F(PoliceDoors, StayOpenUntilTheLastPassengerHasLeft) {
    const auto first = Passenger("First");
    RunFrames(2);
    EXPECT_EQ(Doors(), "Open");
    const auto second = Passenger("Second");
    RunFrames(2);
    // The stays overlap: the second is still inside here, so doors that closed at the first exit
    // would fail the next check.
    Leave(first);
    RunFrames(2);
    EXPECT_EQ(Doors(), "Open");
    Leave(second);
    RunFrames(2);
    EXPECT_EQ(Doors(), "Closed");
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PoliceDoors, ThatHaveGoneLetPassengersInAndOutWithoutAFault) {
    DestroyImmediate(_doors->GetComponent<ClipAnimator>().Get());
    const auto passenger = Passenger("Passenger");
    RunFrames(2);
    Leave(passenger);
    RunFrames(2);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace paxhaven
