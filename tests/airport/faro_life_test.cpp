#include "engine/art/model_view.h"
#include "engine/scene/scene.h"
#include "simulation/running_game_test.h"

namespace paxhaven {
namespace {

class FaroLife : public RunningGameTest {};

// The boats of Faro's lagoon sail from the start, as its cars drive: none of them stays moored for a minute.
TEST_F(FaroLife, TheLagoonsBoatsSailOnceTheAirportIsReady) {
    Boot();
    std::vector<std::pair<Ref<ModelView>, Vector3>> boats;
    for (const Ref<ModelView>& view : FindObjectsOfType<ModelView>()) {
        const SceneObject* parent = view->GetSceneObject().Parent();
        if (parent && parent->Name() == "Lagoon") boats.emplace_back(view, view->GetTransform().Position());
    }
    ASSERT_EQ(boats.size(), 3U);
    RunFor(TimeSpan::FromMinutes(1), 0.1);
    for (const auto& [boat, moored] : boats) EXPECT_GT(glm::distance(boat->GetTransform().Position(), moored), 1.0F);
}

}  // namespace
}  // namespace paxhaven
