/*
 * Chooses one pose from the desk's action, typing unless it is security control, and sets it on
 * the agent parts once at the start, so a later change of the action has no effect.
 */
#include "airport/passengers/airport_agents.h"

#include "engine/art/model_view.h"
#include "engine/reflect/reflect.h"
#include "engine/render/figure_pose.h"
#include "engine/render/mesh_renderer.h"

namespace paxhaven {

REFLECT(AirportAgents, _action);

void AirportAgents::OnStart() {
    const FigurePose pose = _action == AirportAgentAction::SecurityControl ? FigurePose::Action : FigurePose::Typing;
    for (const Ref<MeshRenderer>& part : GetComponent<ModelView>()->Renderers()) {
        if (part->GetSceneObject().Name().starts_with("Agent")) SetFigurePose(part->Values(), pose);
    }
}

}  // namespace paxhaven
