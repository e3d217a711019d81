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
        WriteFileAtomically(_folder.Path() / "test.sheet.yaml", R"(
sheet: Test
labels: [Tested]
sprites:
  Tower: { model: block, size: 64 }
  Green: { panel: 0, color: "#00FF00", size: [20, 10], border: [1, 2, 3, 4], density: 2 }
  Star: star
)");
        ContentFolders::AddOverlay(_folder.Path());
        EXPECT_TRUE(BakeContent(_folder.Path(), _folder.Path()).errors.empty());
    }

    /// (0, 0) is the bottom left of the sprite.
    static Color32 Sample(const Sprite& sprite, Vector2 place) {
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
    EXPECT_FALSE(Assets::Find<Sprite>("A_UI_Icons/Green"));
    EXPECT_EQ(SpriteSheet::NamesWithLabel("Tested"), std::vector<std::string>{"Test"});
    EXPECT_EQ(green->Size(), Vector2(20, 10));
    EXPECT_EQ(green->Border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Sample(*green, {0.5F, 0.5F}), (Color32{0, 255, 0, 255}));
    EXPECT_FALSE(green->IsWhite());
    EXPECT_TRUE(Assets::Load<Sprite>("Star")->IsWhite());

    // The model fills the height of its picture, on a clear background.
    const Ref<Sprite> tower = Assets::Load<Sprite>("Tower");
    for (const float height : {0.12F, 0.88F}) {
        const Color32 wall = Sample(*tower, {0.5F, height});
        EXPECT_TRUE(wall.a == 255 && wall.r > 2 * wall.g) << height;
    }
    EXPECT_EQ(Sample(*tower, {0.1F, 0.5F}).a, 0);
}

using TextSprites = EngineTest;

TEST_F(TextSprites, AnUnknownNumberIsLoggedOnceAndShowsTheFallback) {
    EXPECT_EQ(Sprite::ForText(0), Assets::Load<Sprite>("A_TextSprites/0"));
    EXPECT_EQ(Sprite::ForText(999), Sprite::Missing());
    EXPECT_EQ(Sprite::ForText(999), Sprite::Missing());
    EXPECT_EQ(TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace paxhaven
