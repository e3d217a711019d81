/*
 * Changes where passengers can walk around building work. One component adds an obstacle the size
 * of a site; the other hides a piece of barrier while an equipment is in its trigger. The barrier
 * remembers a single collider and returns when that one leaves or is destroyed.
 */
#include "airport/builder/obstacles.h"

#include "app/config/buildables/buildable_configuration.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/events/messenger.h"
#include "foundation/events/messenger_events.h"

namespace paxhaven {

REFLECT(DynamicNavMeshObstacle);
REFLECT(BuilderGhostWall, ghostWallMeshRenderer, OPTIONAL(ghostWallObstacle));

void DynamicNavMeshObstacle::Initialize(const BuildableConfiguration& configuration) {
    _navMeshObstacle = GetSceneObject().AddComponent<NavMeshObstacle>();
    // One unit less than the footprint each way: a site of 4 by 3 blocks 3 by 2, so its rim stays
    // walkable.
    _navMeshObstacle->SetSize(Vector3(configuration.Width() - 1, 2, configuration.Depth() - 1));
}

void BuilderGhostWall::OnCreate() {
    const auto isEquipment = [](const Ref<Collider>& other) { return other->GetSceneObject().Tag() == "Equipment"; };
    const Ref<Collider> trigger = GetComponent<Collider>();
    trigger->OnTriggerEnter()
        .Where(isEquipment)
        .Subscribe([this](const Ref<Collider>& other) {
            // The last to enter replaces the one before. If A enters, then B, the exit of A
            // changes nothing and the exit of B brings the wall back; if A is still inside, its
            // next stay event hides the wall again.
            _currentCollidingEquipment = other;
            Show(false);
        })
        .AddTo(this);
    trigger->OnTriggerStay()
        .Where(isEquipment)
        .Subscribe([this](const Ref<Collider>& other) {
            // When the last to come has left, one that stays must be the one to bring the wall back.
            if (!_currentCollidingEquipment) _currentCollidingEquipment = other;
            Show(false);
        })
        .AddTo(this);
    // No filter by tag is needed, because only the remembered collider passes the check.
    trigger->OnTriggerExit()
        .Subscribe([this](const Ref<Collider>& other) { CheckIfStillColliding(other); })
        .AddTo(this);
    // Destruction counts as leaving, or the wall could wait for the exit of a collider that is
    // gone.
    Messenger::AddListener(MessengerEvents::EquipmentDestroyedByTheGame, [this](Collider& other) {
        CheckIfStillColliding(&other);
    }).AddTo(this);
}

void BuilderGhostWall::CheckIfStillColliding(const Ref<Collider>& other) {
    // Show uses the renderer unchecked, so a wall without one has to stop here.
    if (!ghostWallMeshRenderer || other != _currentCollidingEquipment) return;
    _currentCollidingEquipment = nullptr;
    Show(true);
}

void BuilderGhostWall::Show(bool show) const {
    ghostWallMeshRenderer->SetEnabled(show);
    if (ghostWallObstacle) ghostWallObstacle->SetEnabled(show);
}

}  // namespace paxhaven
