/*
 * Turns the planned chunks of a layout's taxiway into scene objects when the components are
 * created. TaxiwayChunks makes one child per chunk, puts it in place, paves it and, off the
 * runway, gives it connectors, trajectories, a layer, bounds and any holding rule. RunwayChunk
 * gives the same placement and navigation to its own object, but no paving. Both take their chunks
 * from TaxiwayPlan::ChunksOf, which leaves no chunk without an entry and an exit, so the calls to
 * front() here rely on that. Placement has to come before navigation, because connectors are set
 * from the chunk's world position.
 */
#include "airport/apron/taxiway_chunks.h"

#include "airport/apron/apron_collisions.h"
#include "airport/grounds/airport_layout.h"
#include "engine/art/model_view.h"
#include "engine/scene/scene.h"
#include "foundation/helpers/geometry/vectors.h"
#include "simulation/apron/aircraft_tracker.h"
#include "simulation/apron/apron_navigation.h"
#include "simulation/apron/circulation.h"
#include "simulation/apron/general_aviation_snapping.h"
#include "simulation/navigation/bezier_spline.h"

namespace paxhaven {
namespace {

using VectorExtensions::To3D;

// Half of 40 is 20, the distance from a chunk's centre to the middle of its edge, where the
// connectors sit.
constexpr float kHalf = PlannedChunk::kSize / 2;

/// On the ground of its parent, and facing the way that aircraft come in.
void PutInPlace(SceneObject& object, const PlannedChunk& chunk) {
    object.GetTransform().SetLocalPosition(To3D(chunk.Center));
    // The first entry decides the facing, so on a junction the order in which the plan lists
    // entries matters.
    object.GetTransform().SetLocalRotation(LookRotation(To3D(chunk.Entries.front())));
}

// The offset is added in world space. The chunk has already been turned to face its entry, so a
// local position would swing the connector round to another edge.
Ref<ApronConnectorHolder> AddConnector(SceneObject& chunk, Vector2 offset) {
    const Ref<SceneObject> object = SceneObject::Create("Connector", chunk);
    object->GetTransform().SetPosition(chunk.GetTransform().Position() + To3D(offset));
    return object->AddComponent<ApronConnectorHolder>();
}

/// A quarter of a circle, for an object that is not turned.
Ref<BezierSpline> AddTurn(SceneObject& object, Vector2 entry, Vector2 exit) {
    // 0.5523 is the usual handle length for drawing a quarter circle of radius 1 with a cubic
    // Bezier. Here the handles are 20 * 0.5523 = 11.05 long, so they end 8.95 from the centre.
    constexpr float kHandleEnd = kHalf * (1 - 0.5523F);
    const Ref<BezierSpline> curve = object.AddComponent<BezierSpline>();
    // For entry (0, 1) and exit (1, 0) the points are (0, -20), (0, -8.95), (8.95, 0) and (20, 0).
    // An aircraft comes in on the side opposite to its direction of travel, hence the minus before
    // the entry.
    curve->points = {To3D(-entry * kHalf), To3D(-entry * kHandleEnd), To3D(exit * kHandleEnd), To3D(exit * kHalf)};
    return curve;
}

// Gives each edge in use one connector and links every entry to every exit. Two entries and two
// exits make four connectors and four trajectories, and the ways that share an edge share its
// connector.
void AddTrajectories(SceneObject& object, const PlannedChunk& chunk) {
    std::vector<Ref<ApronConnectorHolder>> exits;
    for (const Vector2& exit : chunk.Exits) exits.push_back(AddConnector(object, exit * kHalf));
    for (const Vector2& entry : chunk.Entries) {
        const Ref<ApronConnectorHolder> from = AddConnector(object, -entry * kHalf);
        for (std::size_t i = 0; i < exits.size(); ++i) {
            const Ref<SceneObject> way = SceneObject::Create("Trajectory", object);
            // Undoes the turn inherited from the chunk, since AddTurn computes its points along
            // the world's axes.
            way->GetTransform().SetRotation(FromEuler({0, 0, 0}));
            // A way straight on has no curve, and the trajectory then gets just its two
            // connectors.
            const Ref<BezierSpline> curve = chunk.Exits[i] == entry ? nullptr : AddTurn(*way, entry, chunk.Exits[i]);
            way->AddComponent<Trajectory>()->Set(from, curve, exits[i], false);
        }
    }
}

/// The routes are one-way, so a chunk need not turn any aircraft away.
std::vector<std::string> EveryTag() {
    std::vector<std::string> tags = NavigationTags::GetNavigationTags(TaxiwayLinkType::InAndOut);
    // The haul types are listed by hand. One that is added to the enum has to be added here too,
    // or the chunks will not carry its tag.
    for (const HaulType haul :
         {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul, HaulType::GeneralAviation})
        tags.push_back(NavigationTags::GetNavigationTag(haul));
    return tags;
}

void MakeNavigable(SceneObject& object, const PlannedChunk& chunk) {
    AddTrajectories(object, chunk);
    // One entry and one exit make a plain stretch or bend. A third way, such as a second entry,
    // makes a junction. The runway layer takes precedence over both.
    const bool isJunction = chunk.Entries.size() + chunk.Exits.size() > 2;
    const ApronLayer layer = chunk.IsOnRunway ? ApronLayer::Runway
                             : isJunction     ? ApronLayer::Junction
                                              : ApronLayer::Taxiway;
    object.GetOrAddComponent<ApronChunkNavigationHolder>()->Set(
        layer, ApronLayer::Taxiway | ApronLayer::Junction | ApronLayer::Runway | ApronLayer::Ramp, EveryTag());
    object.AddComponent<ApronChunkAircraftTrackerHolder>();
}

}  // namespace

REFLECT(TaxiwayChunks, _layout, _piece, _paving, _pavingView);
REFLECT(RunwayChunk, _layout, _piece, _isExit);

std::vector<PlannedChunk> TaxiwayChunks::Plan() const {
    return _layout->taxiways.ChunksOf(_piece);
}

void TaxiwayChunks::OnCreate() {
    for (const PlannedChunk& chunk : Plan()) {
        const Ref<SceneObject> object =
            SceneObject::Create(fmt::format("Chunk {} {}", chunk.Center.x, chunk.Center.y), this);
        PutInPlace(*object, chunk);
        Pave(*object, chunk);
        // The chunk on the runway is only paved here. A RunwayChunk makes its own object navigable
        // at that place, and doing it here as well would lay a second set of connectors.
        if (chunk.IsOnRunway) continue;
        MakeNavigable(*object, chunk);
        object->AddComponent<ApronChunkBoundsHolder>();
        object->AddComponent<ApronChunkGridBoundsHolder>();
        using enum ApronChunkCirculationOverride;
        // A chunk carries at most one rule, and the first match wins: a chunk listed both as a
        // runway hold and as a taxilane end only holds for the runway.
        const ApronChunkCirculationOverride rule = chunk.IsRunwayHold     ? HoldingPositionForRunway
                                                   : chunk.IsTaxilaneHold ? HoldingPositionForTaxilane
                                                   : chunk.IsTaxilaneEnd  ? TaxiwayEndOfTaxilaneOutLink
                                                                          : None;
        if (rule != None) object->AddComponent<ApronChunkCirculationHolder>()->Kind = rule;
        if (chunk.HasLightAircraftPlace) object->AddComponent<ApronChunkGeneralAviationSnapPointHolder>()->Right = true;
    }
}

// Lays one view over the chunk for each pair of entry and exit, so a junction is painted as
// several ways on top of each other. Each view is turned to its own entry, because the model is
// drawn as entered towards +Z.
void TaxiwayChunks::Pave(SceneObject& object, const PlannedChunk& chunk) const {
    const auto flag = [](bool value) { return value ? "1" : "0"; };
    for (const Vector2& entry : chunk.Entries) {
        for (const Vector2& exit : chunk.Exits) {
            const Ref<SceneObject> view =
                Instantiate(_pavingView, object.GetTransform().Position(), LookRotation(To3D(entry)), object);
            // The turn is a cross product of two unit directions. Entering along (0, 1), an exit
            // along (1, 0) gives 1, one along (-1, 0) gives -1, and straight on gives 0.
            view->GetComponent<ModelView>()->SetModel(
                _paving->With({{"turn", fmt::to_string(RoundToInt(entry.y * exit.x - entry.x * exit.y))},
                               {"hold", flag(chunk.IsRunwayHold)},
                               {"laneHold", flag(chunk.IsTaxilaneHold)},
                               {"plain", flag(chunk.Entries.size() + chunk.Exits.size() == 2)},
                               {"runway", flag(chunk.IsOnRunway)}}));
        }
    }
}

void RunwayChunk::OnCreate() {
    for (const PlannedChunk& chunk : _layout->taxiways.ChunksOf(_piece)) {
        // The plan adds (1, 0) to a chunk on the runway as its missing entry or exit. Where the
        // taxiway leaves the runway, the first exit is the taxiway's own, such as (0, 1), and its
        // y is not 0. Where it enters the runway, the exit is (1, 0) and y is 0.
        if (!chunk.IsOnRunway || (chunk.Exits.front().y != 0) != _isExit) continue;
        PutInPlace(GetSceneObject(), chunk);
        return MakeNavigable(GetSceneObject(), chunk);
    }
    // Reached when no chunk of the piece lies on the runway in the wanted direction, so a wrong
    // piece name or flag stops the creation instead of leaving an object without navigation.
    throw std::out_of_range(_piece + " does not meet the runway that way");
}

}  // namespace paxhaven
