#include <gtest/gtest.h>

#include <filesystem>

#include "engine/art/recipe/recipe_book.h"
#include "engine/core/json.h"
#include "engine/core/statics.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"

namespace paxhaven {
namespace {

// While a building is put down outside, green cells under it say that it may stand there and red ones that it may
// not: a plot edged in the same red, on the ground around its model, is read as a refusal wherever it goes.
TEST(PlotColours, NoOutdoorBuildingsPlotIsEdgedInTheRefusalsRed) {
    RecipeBook book;
    const Color red = Color::FromHex(book.Palette().at("red").get<std::string>()).value();
    int built = 0;
    for (const char* folder : {"services", "airfield", "public"}) {
        const std::filesystem::path root = ContentFolders::Source() / "art" / "buildables" / folder;
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            const std::string file = entry.path().filename().string();
            // Those that stand on a plot of their own; a ramp's markings on the apron are another matter.
            if (!file.ends_with(".model.yaml")) continue;
            const std::string text = ReadFile(entry.path());
            if (text.find("parts/yard") == std::string::npos &&
                text.find("parts/service_building") == std::string::npos)
                continue;
            const std::string recipe = fmt::format("art/buildables/{}/{}", folder,
                                                   file.substr(0, file.size() - std::string(".model.yaml").size()));
            const Geometry model = Flatten(book.Build(recipe));
            ++built;
            for (const auto& face : model.faces) {
                const Vector3 up = glm::cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
                const bool onTheGround =
                    up.y > 0 && std::ranges::all_of(face.corners, [](Vector3 corner) { return corner.y < 0.2F; });
                EXPECT_FALSE(onTheGround && face.paint.color == red) << recipe;
                if (onTheGround && face.paint.color == red) break;
            }
        }
    }
    EXPECT_GT(built, 10);
    ResetStatics();
}

}  // namespace
}  // namespace paxhaven
