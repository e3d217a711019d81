/*
 * Bakes a small sprite sheet into a temporary folder and checks that its sprites load by name,
 * keep their size and border, and show the right pixels. The Sprites fixture does the writing,
 * registers the folder as an overlay and then bakes, so every test starts with the sheet Test in
 * place. One test adds hand-written index files beside the baked one, both readable and damaged.
 * The text sprite test uses EngineTest directly and needs no baking.
 */
#include "engine/art/bake/content_baker.h"
#include "engine/art/sprite_sheet.h"
#include "engine/assets/assets.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class Sprites : public EngineTest {
protected:
    Sprites() {
        WriteFileAtomically(_folder.Path() / "block.model.yaml", "parts: [{ box: [1, 3, 1], color: '#FF0000' }]");
        // The sheet has one sprite of each kind used below: a rendered model, a drawn panel and an
        // icon given by name alone.
        WriteFileAtomically(_folder.Path() / "test.sheet.yaml", R"(
sheet: Test
labels: [Tested]
sprites:
  Tower: { model: block, size: 64 }
  Green: { panel: 0, color: "#00FF00", size: [20, 10], border: [1, 2, 3, 4], density: 2 }
  Star: star
)");
        ContentFolders::AddOverlay(_folder.Path());
        // EXPECT, since ASSERT returns from its function and cannot be used in a constructor. The
        // test body still runs after a failure here.
        EXPECT_TRUE(BakeContent(_folder.Path(), _folder.Path()).errors.empty());
    }

    /// (0, 0) is the bottom left of the sprite.
    static Color32 Sample(const Sprite& sprite, Vector2 place) {
        // Uv counts from the bottom of the page while the rows of a Bitmap count from the top,
        // hence the flipped y. Keep place below 1: at 1 the pixel lies past the sprite, and at the
        // top of the page the row would be -1.
        const Bitmap& page = sprite.GetTexture()->GetBitmap();
        const Vector2Int pixel = (sprite.Uv().Min() + sprite.Uv().Size() * place) * Vector2(page.Size());
        return page.At(pixel.x, page.Height() - 1 - pixel.y);
    }

    TemporaryFolder _folder;
};

TEST_F(Sprites, ABakedSpriteIsFoundByEitherAddressAndShowsItsOwnPicture) {
    WriteContent("logo.asset.yaml", "{ type: Sprite, labels: [Small], _sameAs: Green }");
    const Ref<Sprite> green = Assets::Load<Sprite>("Green");
    EXPECT_EQ(Assets::Load<Sprite>("Test/Green"), green);
    EXPECT_EQ(Assets::Load<SpriteSheet>("Test")->GetSprite("Green"), green);
    EXPECT_EQ(Assets::Load<Sprite>("logo", {"Small"})->Uv(), green->Uv());
    // A sheet named in the address is binding: Green of Test does not answer for another sheet.
    EXPECT_FALSE(Assets::Find<Sprite>("A_UI_Icons/Green"));
    EXPECT_EQ(SpriteSheet::NamesWithLabel("Tested"), std::vector<std::string>{"Test"});
    EXPECT_EQ(green->Size(), Vector2(20, 10));
    EXPECT_EQ(green->Border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Sample(*green, {0.5F, 0.5F}), (Color32{0, 255, 0, 255}));
    EXPECT_FALSE(green->IsWhite());
    EXPECT_TRUE(Assets::Load<Sprite>("Star")->IsWhite());

    // The model fills the height of its picture, on a clear background.
    const Ref<Sprite> tower = Assets::Load<Sprite>("Tower");
    // Near the bottom and near the top. Red only has to dominate green, so shading may darken the
    // wall.
    for (const float height : {0.12F, 0.88F}) {
        const Color32 wall = Sample(*tower, {0.5F, height});
        EXPECT_TRUE(wall.a == 255 && wall.r > 2 * wall.g) << height;
    }
    // The block is three times as high as it is wide, which leaves this place beside it empty.
    EXPECT_EQ(Sample(*tower, {0.1F, 0.5F}).a, 0);
}

TEST_F(Sprites, AnIndexIsReadAsJsonIsWhateverItsLayoutAndADamagedOneIsToldAndLeftOut) {
    // Members in another order, one that no reader knows, escapes and spaces: read as any JSON reader reads them.
    WriteFileAtomically(_folder.Path() / "sheets/Odd.atlas.json", R"({
  "sprites": { "Wide\u00e9 \"one\"": { "white": true, "density": 4.0, "pivot": [0, 1], "page": 0,
                                         "border": [4, 8, 12, 16], "rect": [2, 4, 40, 20], "later": [{}, null] } },
  "pages": ["sheets/Test.0.png"], "note": "kept for tools", "labels": ["Odd", "Tested"] }
)");
    // Cut off in the middle of a rect, so it is not complete JSON.
    WriteFileAtomically(_folder.Path() / "sheets/Cut.atlas.json",
                        R"({"labels":[],"pages":["sheets/Test.0.png"],"sprites":{"Gone":{"page":0,"rect":[1,)");
    // Complete JSON, but its sprite names page 0 while the list of pages is empty.
    WriteFileAtomically(
        _folder.Path() / "sheets/Short.atlas.json",
        R"({"labels":[],"pages":[],"sprites":{"Half":{"page":0,"rect":[1,2,3,4],"border":[0,0,0,0]}}})");

    const Ref<Sprite> odd = SpriteSheet::FindSprite("Odd/Wide\u00e9 \"one\"");
    ASSERT_TRUE(odd);
    // A rect of 40 by 20 pixels at density 4 gives 10 by 5, and the border is divided in the same
    // way.
    EXPECT_EQ(odd->Size(), Vector2(10, 5));
    EXPECT_EQ(odd->Border(), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(odd->IsWhite());
    EXPECT_EQ(SpriteSheet::NamesWithLabel("Tested"), (std::vector<std::string>{"Odd", "Test"}));
    EXPECT_FALSE(SpriteSheet::FindSprite("Gone"));
    EXPECT_FALSE(SpriteSheet::FindSprite("Half"));
    EXPECT_TRUE(SpriteSheet::FindSprite("Test/Green"));
    const std::vector<std::string> errors = TakeErrors();
    // One error for each damaged file, while the sheets beside them stay usable.
    EXPECT_EQ(errors.size(), 2U);
    for (const std::string_view file : {"Cut.atlas.json", "Short.atlas.json"}) {
        EXPECT_EQ(std::ranges::count_if(
                      errors, [&](const std::string& error) { return error.find(file) != std::string::npos; }),
                  1)
            << file;
    }
}

using TextSprites = EngineTest;

TEST_F(TextSprites, AnUnknownNumberIsLoggedOnceAndShowsTheFallback) {
    EXPECT_EQ(Sprite::ForText(0), Assets::Load<Sprite>("A_TextSprites/0"));
    // Asked for twice: the second request must give the fallback again without another error.
    EXPECT_EQ(Sprite::ForText(999), Sprite::Missing());
    EXPECT_EQ(Sprite::ForText(999), Sprite::Missing());
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace paxhaven
