/*
 * Builds a navigation graph from the apron pieces that lie in a scene and drives test agents over
 * it. Construct and Init are the two ways to build the graph, with overlaps settled by rank or
 * with the active chunks as laid, and both end by putting the agents on the new graph. Update then
 * turns touches and right presses into ground points, finds the nearest connector's chunk and
 * sends or warps the agents there, before it steps them. ApronGraphPieces lays the pieces and
 * their ranks, which Construct and Rebuild read, and GraphTestSummary reports the result as text.
 */
#include "simulation/apron/developer/graph_test.h"

#include "airport/apron/apron_constructor.h"
#include "airport/apron/apron_expansion.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/geometry/vectors.h"
#include "foundation/helpers/input/inputs.h"
#include "simulation/navigation/apron_chunk.h"

namespace paxhaven {

REFLECT(ApronExpansionPriorityHolder, Priority);
REFLECT(ApronNavigationAgentHolder, OPTIONAL(_speed), OPTIONAL(_distanceToTarget));
REFLECT(GraphTest, OPTIONAL(speedMultiplier), _camera, agents, OPTIONAL(globalBoundSize), OPTIONAL(_resolveOverlaps),
        OPTIONAL(_pause));
REFLECT(ApronGraphPieces);

namespace {

/// Where the ray meets the ground plane; nothing when it runs along it or away from it.
std::optional<Vector3> OnGround(const Ray& ray) {
    // A ray almost level with the ground would make the division below blow up.
    if (std::abs(ray.direction.y) < 1e-6F) return std::nullopt;
    // From a height of 10 with direction.y at -0.5 the distance is 20. With direction.y at 0.5 it
    // is -20, so the ground lies behind the ray and there is no point.
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance < 0) return std::nullopt;
    return ray.GetPoint(distance);
}

// The side is the whole width: a side of 100 reaches 50 each way from the point.
Rect SquareAround(Vector3 point, float side) {
    return Rect::FromMinMax(VectorExtensions::To2D(point) - side / 2, VectorExtensions::To2D(point) + side / 2);
}

// Goes down through all the descendants. Objects added below later are not covered.
void SetLayerOfAll(SceneObject& object, Layer layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) SetLayerOfAll(*child, layer);
}

}  // namespace

void ApronNavigationAgentHolder::OnCreate() {
    _agent.Init(_speed, _distanceToTarget, GetTransform().Position(), GetSceneObject().Name());
}

// Turns before it moves, since the heading is taken from the old position towards the new one. A
// step too short to give a direction, as when the agent stands still or is paused, leaves the last
// heading as it was.
void ApronNavigationAgentHolder::MoveTo(Vector3 position) const {
    Transform& transform = GetTransform();
    if (glm::distance(transform.Position(), position) > 1e-4F) transform.LookAt(position);
    transform.SetPosition(position);
}

void ApronNavigationAgentHolder::Actualize(float deltaTime) {
    _agent.Actualize(deltaTime);
    MoveTo(_agent.Position());
}

void ApronNavigationAgentHolder::SetOnGraph(const Ptr<ApronChunkNavigation>& chunk,
                                            const Ptr<ApronConnector>& connector) {
    _agent.SetOnGraph(chunk, connector);
}

// The way starts at the chunk the agent is on now, so an agent that has not been put on the graph
// has no start and gets false.
bool ApronNavigationAgentHolder::SetDestination(const ApronNavigation& navigation,
                                                const Ptr<ApronChunkNavigation>& chunk) {
    const Ptr<ApronChunkNavigation>& from = _agent.CurrentChunk().Value();
    if (!from || !chunk) return false;
    return _agent.SetPath(navigation.FindPath(*from, *chunk, {}), nullptr);
}

// Sets the position without MoveTo, so the object keeps its heading instead of turning along the
// jump.
void ApronNavigationAgentHolder::Warp(const ApronChunkNavigation& chunk) {
    _agent.WarpOnPath(chunk);
    GetTransform().SetPosition(_agent.Position());
}

// Construct and Init each write the flag again, so ResolvesOverlaps tells how the graph was last
// built, whichever way that was asked for.
void GraphTest::OnStart() {
    if (_resolveOverlaps) return Construct();
    Init();
}

// Inactive pieces are included because Rebuild switches pieces off and must find them again the
// next time.
std::vector<Ref<ApronExpansion>> GraphTest::Expansions() const {
    std::vector<Ref<ApronExpansion>> found;
    for (const SceneObject* root : GetSceneObject().GetScene().Roots())
        std::ranges::copy(root->GetComponentsInChildren<ApronExpansion>(Inactive::Include), std::back_inserter(found));
    return found;
}

// Inactive roots are passed over here. Whatever is to be in the graph must therefore be switched
// on before this is called.
std::vector<Ref<ApronChunkNavigationHolder>> GraphTest::ActiveChunkHolders() const {
    std::vector<Ref<ApronChunkNavigationHolder>> found;
    for (const SceneObject* root : GetSceneObject().GetScene().Roots()) {
        if (root->ActiveSelf())
            std::ranges::copy(root->GetComponentsInChildren<ApronChunkNavigationHolder>(), std::back_inserter(found));
    }
    return found;
}

Rect GraphTest::GlobalBounds() const {
    return SquareAround(Vector3(0), globalBoundSize);
}

// The ranks go in before the chunks are constructed, because overlaps are settled by them. A piece
// without a rank holder counts as rank 0. The agents come last, since they need connectors of the
// finished graph.
void GraphTest::Construct() {
    _resolveOverlaps = true;
    for (const Ref<ApronExpansion>& expansion : Expansions()) {
        const Ref<ApronExpansionPriorityHolder> rank = expansion->GetComponent<ApronExpansionPriorityHolder>();
        expansion->SetConfig(nullptr, rank ? rank->Priority : 0);
    }
    ApronConstructor::ConstructChunks(_navigation, ActiveChunkHolders(), GlobalBounds());
    PlaceAgents();
}

void GraphTest::Init() {
    _resolveOverlaps = false;
    std::vector<Ptr<ApronChunkNavigation>> chunks;
    for (const auto& holder : ActiveChunkHolders()) chunks.push_back(holder->GetApronChunk());
    _navigation.InitAircraftNavigation(std::move(chunks), GlobalBounds());
    PlaceAgents();
}

// The old state is undone and the right pieces are switched on first, since both ways of building
// collect only active chunks.
void GraphTest::Rebuild(bool resolveOverlaps) {
    const std::vector<Ref<ApronExpansion>> expansions = Expansions();
    const auto rank = [](const Ref<ApronExpansion>& expansion) {
        const Ref<ApronExpansionPriorityHolder> holder = expansion->GetComponent<ApronExpansionPriorityHolder>();
        return holder ? holder->Priority : 0;
    };
    // Among equal ranks the first piece found wins: with ranks 2, 0 and 0 the second piece is
    // kept. With no pieces this is the end iterator, but then the loop below never runs and it is
    // not dereferenced.
    const auto lowest = std::ranges::min_element(expansions, {}, rank);
    for (const Ref<ApronExpansion>& expansion : expansions) {
        expansion->ResetDisableChunks();
        // Pieces laid over one another would put two nodes in one place.
        expansion->GetSceneObject().SetActive(resolveOverlaps || expansion == *lowest);
    }
    if (resolveOverlaps) return Construct();
    Init();
}

// Pieces that are switched off as a whole are skipped, so with one piece laid alone the others do
// not add to the count. Within an active piece the search must include inactive objects, as those
// are the ones counted.
int GraphTest::SetAsideChunks() const {
    int count = 0;
    for (const Ref<ApronExpansion>& expansion : Expansions()) {
        if (!expansion->GetSceneObject().ActiveSelf()) continue;
        for (const auto& holder : expansion->GetComponentsInChildren<ApronChunkNavigationHolder>(Inactive::Include))
            count += holder->GetSceneObject().ActiveSelf() ? 0 : 1;
    }
    return count;
}

// Empty references in the list and agents switched off in the scene are both left out.
std::vector<Ref<ApronNavigationAgentHolder>> GraphTest::ActiveAgents() const {
    std::vector<Ref<ApronNavigationAgentHolder>> active;
    for (const Ref<ApronNavigationAgentHolder>& agent : agents) {
        if (agent && agent->GetSceneObject().ActiveInHierarchy()) active.push_back(agent);
    }
    return active;
}

// The search starts from where the object stands and reaches 500 each way. An agent with no
// connector in that square is logged and left as it was, and the rest are still placed.
void GraphTest::PlaceAgents() const {
    for (const Ref<ApronNavigationAgentHolder>& agent : ActiveAgents()) {
        const auto [connector, chunk] =
            _navigation.GetClosestConnector(SquareAround(agent->GetTransform().Position(), AgentSearchSize));
        if (!connector) {
            Log::Error("Cannot find a close starting connector");
            continue;
        }
        agent->SetOnGraph(chunk, connector);
    }
}

std::pair<Ptr<ApronConnector>, Ptr<ApronChunkNavigation>> GraphTest::MouseSearch(Vector3 ground) {
    _mouseTarget = ground;
    _mouseSearchRectangle = SquareAround(ground, MouseSearchSize);
    auto found = _navigation.GetClosestConnector(_mouseSearchRectangle);
    if (!found.first) Log::Error("Cannot find a close starting connector for the mouse position");
    return found;
}

// One search serves all the agents, so they share a target chunk. An agent that does not take its
// way does not hold up the others.
void GraphTest::SendAgentsTo(Vector3 ground) {
    const auto [connector, chunk] = MouseSearch(ground);
    if (!connector) return;
    for (const Ref<ApronNavigationAgentHolder>& agent : ActiveAgents()) agent->SetDestination(_navigation, chunk);
}

void GraphTest::WarpAgentsTo(Vector3 ground) {
    Log::Info(fmt::format("WarpTargetToAvailableAgents Mouse target is {0}", ground));
    const auto [connector, chunk] = MouseSearch(ground);
    if (!connector) return;
    Log::Info(fmt::format("WarpTargetToAvailableAgents target chunk is {0} to connector at {1}", chunk->Position(),
                          connector->Position()));
    for (const Ref<ApronNavigationAgentHolder>& agent : ActiveAgents()) agent->Warp(*chunk);
}

void GraphTest::Update() {
    if (Input::GetKeyDown(Key::Space)) _pause = !_pause;
    const std::optional<Vector2> mouse = Input::MousePosition();
    const bool rightDown = Input::GetMouseButton(MouseButton::Right);
    // Only the frame in which the button goes down counts, so holding it does not warp the agents
    // again each frame. The state is recorded even without a camera.
    const bool rightPressed = rightDown && !_rightButtonWasDown;
    _rightButtonWasDown = rightDown;
    if (_camera) {
        const auto groundUnder = [&](Vector2 screen) { return OnGround(_camera->ScreenPointToRay(screen)); };
        // At most one touch acts in a frame: the first that has just begun away from the
        // interface. The loop ends there even if its ray misses the ground.
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase != TouchPhase::Began || Inputs::IsPointerOverUiElement(touch)) continue;
            if (const auto ground = groundUnder(touch.position)) SendAgentsTo(*ground);
            break;
        }
        if (rightPressed && mouse && !Inputs::IsPointerOverUiElement(*mouse)) {
            if (const auto ground = groundUnder(*mouse)) WarpAgentsTo(*ground);
        }
    }
    // Pausing gives a step of zero rather than skipping the agents, so they can still be sent or
    // warped meanwhile. A frame of 0.02 s with a multiplier of 3 steps them by 0.06 s.
    const float step = _pause ? 0 : Time::DeltaTime() * speedMultiplier;
    for (const Ref<ApronNavigationAgentHolder>& agent : ActiveAgents()) agent->Actualize(step);
}

void ApronGraphPieces::OnCreate() {
    const Ref<AirportData> airport = Airport::Current();
    if (!airport || !airport->GetApronConfig()) return Log::Warning("The apron's graph scene needs an airport");
    const ApronConfig& config = *airport->GetApronConfig();
    // The pieces get positions local to this object, so it must share the constructor's pose for
    // them to lie where the airport has them. Without a constructor it stays where the scene put
    // it.
    if (const Ref<ApronConstructor>& constructor = ApronConstructor::Instance())
        GetTransform().SetPositionAndRotation(constructor->GetTransform().Position(),
                                              constructor->GetTransform().Rotation());
    const auto lay = [&](const IApronExpansionData& piece, int priority) {
        const Ref<ApronExpansion> instance = Instantiate(piece.Expansion, GetSceneObject());
        instance->GetTransform().SetLocalPosition(piece.LocalPosition);
        instance->GetSceneObject().AddComponent<ApronExpansionPriorityHolder>()->Priority = priority;
    };
    for (const ApronExpansionData& data : config.Expansions) lay(data, config.GetPriority(data));
    for (const ApronExpansionOverride& piece : config.Overrides) lay(piece, config.GetPriority(piece));
    // Comes after the laying, so that it reaches the new instances too.
    SetLayerOfAll(GetSceneObject(), GetSceneObject().GetLayer());
}

/// What a graph scene's graph holds, and what it sets aside.
class GraphTestSummary final : public Behaviour {
    REFLECTED(GraphTestSummary, Behaviour);

    void Update() override {
        std::string text = fmt::format(
            "{} chunks in the graph, {} set aside. {}", _graphTest->Navigation().Chunks().size(),
            _graphTest->SetAsideChunks(),
            _graphTest->ResolvesOverlaps() ? "Every piece, overlaps resolved." : "The first piece alone, as laid.");
        // The text is set only when it differs from what is shown. The first frame always sets it,
        // as the shown string starts empty.
        if (text != _shown) _text->SetText(_shown = std::move(text));
    }

    Ref<GraphTest> _graphTest;
    Ref<Text> _text;
    std::string _shown;
};
REFLECT(GraphTestSummary, _graphTest, _text);

}  // namespace paxhaven
