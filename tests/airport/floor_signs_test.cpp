#include <gtest/gtest.h>

#include "engine/art/recipe/recipe_book.h"
#include "engine/core/statics.h"

namespace paxhaven {
namespace {

/// Whether a face, seen from above, covers that point of the floor.
bool Covers(const Geometry::Face& face, Vector2 point) {
    const auto side = [&](int from, int to) {
        const Vector2 a(face.corners[from].x, face.corners[from].z), b(face.corners[to].x, face.corners[to].z);
        return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    };
    const float first = side(0, 1), second = side(1, 2), third = side(2, 0);
    return (first >= 0 && second >= 0 && third >= 0) || (first <= 0 && second <= 0 && third <= 0);
}

// A room's sign is painted on the tiles, a ring and a symbol with the floor between them, so that a tint laid over the
// floor, as the ground of a building being placed, tints it with the floor rather than lie over a disc that stands out
// of it.
TEST(FloorSigns, TheFloorShowsBetweenTheRingAndTheSymbol) {
    for (const char* symbol : {"confirmation_number", "security", "local_police", "luggage", "flight_takeoff"}) {
        const Geometry sign = Flatten(RecipeBook().Build("art/terminal/room_sign", {{"symbol", symbol}}));
        ASSERT_FALSE(sign.faces.empty()) << symbol;
        for (const Vector2& point : {Vector2(1.1F, 0), Vector2(-1.1F, 0), Vector2(0, 1.1F), Vector2(0, -1.1F)}) {
            const bool covered = std::ranges::any_of(sign.faces, [&](const auto& face) { return Covers(face, point); });
            EXPECT_FALSE(covered) << symbol << " at " << point.x << "," << point.y;
        }
    }
    ResetStatics();
}

}  // namespace
}  // namespace paxhaven
