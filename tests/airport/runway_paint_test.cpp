#include <gtest/gtest.h>

#include "airport/grounds/airport_layout.h"
#include "engine/art/recipe/recipe_book.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/io/content_folders.h"
#include "engine/io/yaml.h"
#include "foundation/helpers/geometry/vectors.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using VectorExtensions::To2D;
using VectorExtensions::To3D;
using Triangle = std::array<Vector2, 3>;

/// The faces of the uppermost coat of paint on the ground, seen from above, moved and turned as placed.
std::vector<Triangle> TopCoat(const Geometry& model, Quaternion turn = {1, 0, 0, 0}, Vector2 at = {}) {
    const auto flat = [](const Geometry::Face& face) {
        return face.Normal().y > 0.99F && face.corners[0].y < 0.2F &&
               std::abs(face.corners[0].y - face.corners[1].y) < 1e-4F &&
               std::abs(face.corners[0].y - face.corners[2].y) < 1e-4F;
    };
    float top = -1;
    for (const auto& face : model.faces) {
        if (flat(face)) top = std::max(top, face.corners[0].y);
    }
    std::vector<Triangle> coat;
    for (const auto& face : model.faces) {
        if (!flat(face) || face.corners[0].y < top - 1e-4F) continue;
        Triangle& triangle = coat.emplace_back();
        for (int i = 0; i < 3; ++i) triangle[i] = To2D(turn * face.corners[i]) + at;
    }
    return coat;
}

float Area(const std::vector<Triangle>& faces) {
    float area = 0;
    for (const auto& [a, b, c] : faces) area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    return area;
}

/// Whether two triangles cover some of the same ground: no edge of either separates them.
bool Overlap(const Triangle& first, const Triangle& second) {
    const auto separates = [](const Triangle& own, const Triangle& other) {
        for (int i = 0; i < 3; ++i) {
            const Vector2 edge = own[(i + 1) % 3] - own[i];
            const Vector2 normal(edge.y, -edge.x);
            const float side = glm::dot(normal, own[(i + 2) % 3] - own[i]);
            const bool beyond = std::ranges::all_of(
                other, [&](Vector2 corner) { return glm::dot(normal, corner - own[i]) * side < 1e-4F; });
            if (beyond) return true;
        }
        return false;
    };
    return !separates(first, second) && !separates(second, first);
}

using RunwayPaint = EngineTest;

// Each end of a runway is named by its designator, painted past its threshold stripes as a pilot landing there reads
// it. It is the uppermost paint of the runway, so that a taxiway's yellow line, which lies over the runway's stripes,
// would cross it, and it must not: at each airport, with each length that its runway grows to, it stands clear of
// every taxiway's line, those of the expansions for sale included. It is painted in bars, which stay from afar, where
// lettering goes: the camera's default view sees the runway's ends from afar.
TEST_F(RunwayPaint, EachEndIsNamedClearOfEveryTaxiwaysLineAndTheSameFromAfar) {
    const struct {
        const char* layout;
        float x;
        std::vector<const char*> views;
    } airports[] = {
        {"airport/faro/layout", 0, {"runway_view", "long_runway_view"}},
        {"airport/madeira/layout", 0, {"runway_view", "long_runway_view"}},
        {"airport/beauvais/layout", 20, {"beauvais_runway_view", "long_runway_view", "longest_runway_view"}},
    };
    RecipeBook book;
    for (const auto& [path, x, views] : airports) {
        const TaxiwayPlan& plan = Assets::Load<AirportLayout>(path)->taxiways;
        std::vector<Triangle> lines;
        for (const LayoutTaxiway& piece : plan.pieces) {
            for (const PlannedChunk& chunk : plan.ChunksOf(piece.name)) {
                if (!chunk.IsOnRunway) continue;
                // As the taxiway paves it: one way from each entry to each exit, turned to face the entry.
                for (const Vector2& entry : chunk.Entries) {
                    for (const Vector2& exit : chunk.Exits) {
                        const int turn = RoundToInt(entry.y * exit.x - entry.x * exit.y);
                        const Geometry paving = Flatten(
                            book.Build("art/airfield/taxiway_chunk",
                                       {{"turn", fmt::to_string(turn)},
                                        {"runway", "1"},
                                        {"plain", chunk.Entries.size() + chunk.Exits.size() == 2 ? "1" : "0"}}));
                        std::ranges::copy(TopCoat(paving, LookRotation(To3D(entry)), chunk.Center),
                                          std::back_inserter(lines));
                    }
                }
            }
        }
        ASSERT_FALSE(lines.empty()) << path;
        for (const char* view : views) {
            const auto prefab = YamlDocument::Load(ContentFolders::Source() / "airport/buildables/views" /
                                                   (std::string(view) + ".prefab.yaml"));
            const ModelParameters with = ReadModelParameters(prefab->Root().at("model").at("_with"));
            const std::string where = fmt::format("{} with {}", path, view);
            std::vector<Triangle> near;
            for (const int far : {0, 2}) {
                const std::vector<Triangle> names =
                    TopCoat(Flatten(book.Build("art/airfield/runway", with, far)), {1, 0, 0, 0}, {x, plan.runwayZ});
                std::vector<Triangle> west, east;
                for (const Triangle& face : names) ((face[0].x < x ? west : east)).push_back(face);
                EXPECT_GT(Area(west), 40) << where << " at " << far;
                EXPECT_GT(Area(east), 40) << where << " at " << far;
                if (far == 0) {
                    near = names;
                    continue;
                }
                EXPECT_NEAR(Area(names), Area(near), Area(near) * 0.01F) << where;
            }
            for (const Triangle& name : near) {
                for (const Triangle& line : lines) {
                    if (!Overlap(name, line)) continue;
                    ADD_FAILURE() << where << ": a taxiway's line crosses the designator at " << line[0].x << ","
                                  << line[0].y;
                    return;
                }
            }
        }
    }
}

}  // namespace
}  // namespace paxhaven
