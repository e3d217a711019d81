/*
 * Bakes small sheets from one temporary folder into another and checks which files are written,
 * which are removed and which faults are reported. Since both folders last for the whole test, a
 * repeated Bake shows what is carried over from the run before. The atlas test needs no folders
 * and packs plain bitmaps.
 */
#include <gtest/gtest.h>

#include "engine/art/bake/atlas.h"
#include "engine/art/bake/content_baker.h"
#include "engine/core/statics.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"

namespace paxhaven {
namespace {

using Names = std::vector<std::string>;

class Baking : public testing::Test {
protected:
    Baking() { ContentFolders::AddOverlay(_source.Path()); }
    // The overlay added in the constructor is static state and would otherwise still point at this
    // test's folder in the next one.
    ~Baking() override { ResetStatics(); }

    void Write(const std::string& file, std::string_view text) { WriteFileAtomically(_source.Path() / file, text); }
    void WriteSvg(std::string_view color) {
        Write("dot.svg", fmt::format("<svg width='8' height='8'><rect width='8' height='8' fill='{}'/></svg>", color));
    }
    BakeReport Bake() { return BakeContent(_source.Path(), _output.Path()); }

    TemporaryFolder _source, _output;
};

TEST_F(Baking, OnlyWhatChangedIsMadeAgainAndWhatLostItsSourceGoes) {
    WriteSvg("red");
    Write("a.sheet.yaml", "sheet: A\nsprites: { Plane: flight }");
    Write("b.sheet.yaml", "folder: images\nsprites: { Dot: dot.svg }");
    EXPECT_EQ(Bake().written, (Names{"images/Dot.png", "sheets/A.atlas.json"}));
    EXPECT_EQ(Bake().written, Names{});

    WriteSvg("blue");
    EXPECT_EQ(Bake().written, Names{"images/Dot.png"});
    EXPECT_EQ(Bitmap::Load(_output.Path() / "images/Dot.png")->At(64, 64), (Color32{0, 0, 255, 255}));

    // The sources are unchanged here; a missing page alone is enough to have its atlas made again.
    std::filesystem::remove(_output.Path() / "sheets/A.0.png");
    EXPECT_EQ(Bake().written, Names{"sheets/A.atlas.json"});

    std::filesystem::remove(_source.Path() / "b.sheet.yaml");
    // A removed output is not listed as written, so its absence is checked on disk.
    EXPECT_EQ(Bake().written, Names{});
    EXPECT_FALSE(std::filesystem::exists(_output.Path() / "images/Dot.png"));
}

TEST_F(Baking, FaultyEntriesAreReportedEveryTimeAndTheRestIsBaked) {
    Write("a.sheet.yaml", "sheet: A\nsprites:\n  Plane: flight\n  Odd: no_such_icon");
    Write("b.sheet.yaml", "sheet: A\nsprites:\n  Plane: star");
    EXPECT_EQ(Bake().written, Names{"sheets/A.atlas.json"});

    const Names errors = Bake().errors;
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find("a.sheet.yaml:4:"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("b.sheet.yaml:3:"), std::string::npos) << errors[1];
}

TEST(Atlas, PicturesSpillOntoFurtherPagesAndNoneTouchesAnother) {
    std::vector<Bitmap> pictures;
    // Each picture is filled with its own shade of red, so a neighbour's pixels can be told from
    // its own.
    for (int i = 0; i < 12; ++i)
        pictures.emplace_back(601 + i * 20, 703 - i * 9, Color32{static_cast<std::uint8_t>(i), 0, 0, 255});
    const Atlas atlas = Atlas::Pack(pictures);

    EXPECT_GT(atlas.pages.size(), 1U);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto [page, corner] = atlas.places[i];
        // Two pixels more on each side: the picture's colour must continue into that margin.
        const Vector2Int size = pictures[i].Size() + 4;
        EXPECT_TRUE(atlas.pages[page].Cropped(corner.x - 2, corner.y - 2, size.x, size.y) ==
                    Bitmap(size.x, size.y, pictures[i].At(0, 0)))
            << i;
    }
}

}  // namespace
}  // namespace paxhaven
