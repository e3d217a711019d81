/*
 * Draws small scenes written as prefab text and checks the pixels of the result, and in some tests
 * the counts of draw calls and triangles too. Show writes the text to a content file, instantiates
 * it and takes a first picture; At then turns a point on the ground into a pixel of that picture.
 * A test that changes the scene, a global shader value or the camera has to call Capture again
 * before it looks, since the picture is a snapshot. Optimisations are tested by drawing the same
 * scene with them switched off and on and comparing the two pictures. Draw statistics are shared
 * and add up, so the tests that count clear them right before drawing.
 */
#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_statistics.h"
#include "engine/render/figure_pose.h"
#include "engine/render/graphics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/pipeline/shadow_map.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};

// The largest gap in a single channel, not a sum: {128, 0, 128, 255} against {127, 0, 130, 255}
// gives 2. A tolerance in the tests therefore holds for each channel on its own, alpha included.
int Difference(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// Looks straight down on 20 x 20 units around the origin.
class Drawing : public EngineTest {
protected:
    /// `objects` are the lines of a list of children.
    void Show(const std::string& objects) {
        // `objects` is pasted behind the camera as further entries of the same list, so its
        // entries have to start with a dash in the first column. An empty string is fine and
        // leaves the camera alone.
        WriteContent("view.prefab.yaml", R"(
children:
- position: [0, 50, 0]
  rotation: [90, 0, 0]
  components: { Camera: { _orthographicSize: 10, _farClipPlane: 100, _background: "#000000" } }
)" + objects);
        _root = Instantiate(Assets::Load<SceneObject>("view"));
        Capture();
    }
    // Draws the scene as it stands, without running a frame, and replaces the last picture.
    void Capture() { _picture = Graphics::Capture(*Camera::Main(), {100, 100}); }
    // The view's 20 units fill 100 pixels, so a unit is 5 pixels and the origin lies at (50, 50).
    // Rows count downwards while Z points up in the picture: (-6, 0) is pixel (20, 50) and (0, 5)
    // is pixel (50, 25). X = 10 and Z = -10 already give 100, one past the last pixel. This holds
    // just for the camera that Show sets up, before it is moved.
    Color32 At(float x, float z) const { return _picture.At(ToInt(50 + x * 5), ToInt(50 - z * 5)); }

    /// Eight pixels square, its top half green over blue: drawn upside down, blue would be on top.
    static Bitmap Flag() {
        Bitmap flag(8, 8, kBlue);
        flag.Paste(Bitmap(8, 4, kGreen), 0, 0);
        return flag;
    }
    /// Draws the picture `texture` over the whole view and checks that it stands upright.
    void ShowUpright(std::string_view texture) {
        // The text goes through fmt, so braces meant for the prefab are doubled and the single
        // pair takes the texture's name.
        Show(fmt::format(R"(
- scale: 20
  components:
    MeshRenderer: {{ _mesh: engine/meshes/plane, _material: engine/materials/unlit, _values: {{ _MainTex: {} }} }}
)",
                         texture));
        // Rows 25 and 75, the middles of the two halves, well away from the seam where filtering
        // could mix the colours.
        EXPECT_EQ(At(0, 5), kGreen);
        EXPECT_EQ(At(0, -5), kBlue);
    }

    Ref<SceneObject> _root;
    // Overwritten by Capture, so a test that compares two pictures copies the earlier one first.
    Bitmap _picture;
};

TEST_F(Drawing, SunlitGroundShowsItsOwnColourAndABlockShadesIt) {
    // The sun shines along +X, 50 degrees down. The block is 6 high and ends at X = 1, so its
    // shadow reaches 6 / tan(50°), about 5 units further, to X = 6: the point at 4 lies in it, the
    // one at 8 beyond it, and the one at -6 on the sunny side.
    Show(R"(
- { use: engine/lighting/day, rotation: [50, 90, 0] }
- { scale: 20, components: { MeshRenderer: { _mesh: engine/meshes/plane, _values: { _Color: "#8CC06B" } } } }
- { position: [0, 3, 0], scale: [2, 6, 4], components: { MeshRenderer: { _mesh: engine/meshes/cube } } }
)");
    EXPECT_LE(Difference(At(-6, 0), {0x8C, 0xC0, 0x6B, 255}), 6);
    EXPECT_LT(At(4, 0).g, At(-6, 0).g - 35);
    EXPECT_EQ(At(8, 0), At(-6, 0));
}

TEST_F(Drawing, LampsLightTheGroundAtNightOnly) {
    Show(R"(
- use: engine/lighting/night
- { scale: 20, components: { MeshRenderer: { _mesh: engine/meshes/plane } } }
- { position: [5, 8, 5], components: { Lamp: { _range: 4 } } }
)");
    EXPECT_GT(At(5, 5).r, At(5, -5).r + 80);

    // The lamp stays in the scene, so this value alone has to put its light out: the ground below
    // it must then match the unlit spot exactly.
    ShaderValues::Global().SetFloat("_Emission", 0);
    Capture();
    EXPECT_EQ(At(5, 5), At(5, -5));
}

TEST_F(Drawing, TransparentThingsBlendFromBackToFront) {
    // The nearer, red plane comes first in the list, so drawing in list order would put the opaque
    // blue over it.
    Show(R"(
- position: [0, 2, 0]
  scale: 8
  components:
    MeshRenderer: { _mesh: engine/meshes/plane, _material: engine/materials/overlay, _values: { _Color: "#FF0000 0.5" } }
- scale: 16
  components:
    MeshRenderer: { _mesh: engine/meshes/plane, _material: engine/materials/overlay, _values: { _Color: "#0000FF" } }
)");
    // Half of red over blue is 127.5 in both channels, hence a tolerance of 1 for rounding. The
    // red ends at X = 4 and the blue at 8, so the point at 6 shows blue alone.
    EXPECT_LE(Difference(At(0, 0), {128, 0, 128, 255}), 1);
    EXPECT_EQ(At(6, 0), kBlue);
}

TEST_F(Drawing, PaintJustAboveTheGroundStaysWholeFromFarAway) {
    // From some 990 units away the two planes are 0.004 apart, with a near plane at 0.3 that
    // leaves little depth precision out there. The tilted camera sees the ground from about Z =
    // -113 to 134, inside the paint's 250 to either side, so a single pixel of the lower plane
    // showing through fails the comparison.
    Show(R"(
- position: [0, 700, -700]
  rotation: [45, 0, 0]
  components: { Camera: { _fieldOfView: 10, _nearClipPlane: 0.3 } }
- position: [0, 0.004, 0]
  scale: 500
  components: { MeshRenderer: { _mesh: engine/meshes/plane, _material: engine/materials/unlit, _values: { _Color: "#FF0000" } } }
- scale: 900
  components: { MeshRenderer: { _mesh: engine/meshes/plane, _material: engine/materials/unlit } }
)");
    EXPECT_EQ(_picture, Bitmap(100, 100, kRed));
}

TEST_F(Drawing, OnlyEnabledRenderersOnTheCamerasLayersShowEvenWhenMirrored) {
    // A negative scale on one axis turns the winding of the triangles round, so the tile would
    // vanish if its front were taken for its back.
    Show(R"(
- name: Tile
  layer: Roofs
  scale: [-4, 1, 4]
  components:
    MeshRenderer: { _mesh: engine/meshes/plane, _material: engine/materials/unlit, _values: { _Color: "#FF0000" } }
)");
    EXPECT_EQ(At(0, 0), kRed);

    Camera::Main()->SetCullingMask(~LayerMask{"Roofs"});
    Capture();
    EXPECT_EQ(At(0, 0), kBlack);

    // The mask is opened again first, so that the black below can come only from the inactive
    // object.
    Camera::Main()->SetCullingMask(LayerMask::All());
    _root->Find("Tile")->SetActive(false);
    Capture();
    EXPECT_EQ(At(0, 0), kBlack);
}

TEST_F(Drawing, ARendererCanOptOutOfTheGlobalGreyMode) {
    ShaderValues::Global().SetFloat("_Greyscale", 1);
    Show(R"(
- position: [-5, 0, 0]
  components:
    MeshRenderer: { _mesh: engine/meshes/cube, _material: engine/materials/unlit, _values: { _Color: "#FF0000" } }
- position: [5, 0, 0]
  components:
    MeshRenderer:
      _mesh: engine/meshes/cube
      _material: engine/materials/unlit
      _values: { _Color: "#FF0000", _GreyscaleMultiplier: 0 }
)");
    // Red weighs 0.299 in the usual luma, and 0.299 * 255 is about 76.
    EXPECT_LE(Difference(At(-5, 0), {76, 76, 76, 255}), 1);
    EXPECT_EQ(At(5, 0), kRed);
}

TEST_F(Drawing, APictureFileIsDrawnUprightAndADamagedOneIsReportedOnce) {
    const Bitmap flag = Flag();
    WriteContent("flag.png", flag.EncodePng());
    WriteContent("torn.png", "not a picture");
    ShowUpright("flag");

    // Once on the GPU the picture lets go of its pixels: a reader, or an upload again, has them from the file.
    const Ref<Texture> drawn = Assets::Load<Texture>("flag");
    EXPECT_FALSE(drawn->HoldsPixels());
    EXPECT_EQ(drawn->GetBitmap(), flag);
    // Changed sampling makes the texture upload again, though its pixels are gone by now.
    drawn->SetSampling({.mipmaps = false});
    Capture();
    EXPECT_EQ(At(0, 5), kGreen);
    EXPECT_FALSE(drawn->HoldsPixels());

    // Both loads give the placeholder, yet the damage is reported a single time.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Assets::Load<Texture>("torn")->GetBitmap(), Bitmap::Missing());
    EXPECT_EQ(TakeErrors().size(), 1U);

    // A PNG cut short after its header has the size the header gives until its pixels are wanted.
    WriteContent("cut.png", flag.EncodePng().substr(0, 40));
    const Ref<Texture> cut = Assets::Load<Texture>("cut");
    // The PNG signature takes 8 bytes and the header chunk 25, so the 40 bytes kept hold the size
    // but break off within the next chunk.
    EXPECT_EQ(cut->Size(), Vector2Int(8, 8));
    EXPECT_TRUE(TakeErrors().empty());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(cut->GetBitmap(), Bitmap::Missing());
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(Drawing, APictureDecodedAheadIsDrawnAsItsFileAndADamagedOneIsReportedOnce) {
    const Bitmap flag = Flag();
    WriteContent("ahead.png", flag.EncodePng());
    WriteContent("cut.png", flag.EncodePng().substr(0, 40));
    const Ref<Texture> ahead = Assets::Load<Texture>("ahead");
    // The second call comes while the first may still be at work, or done, and must do no harm.
    for (int i = 0; i < 2; ++i) ahead->DecodeAhead();
    EXPECT_EQ(ahead->Size(), Vector2Int(8, 8));
    ShowUpright("ahead");
    // On the GPU, it lets go of its pixels as any other, and is not decoded ahead again.
    EXPECT_FALSE(ahead->HoldsPixels());
    ahead->DecodeAhead();
    EXPECT_FALSE(ahead->HoldsPixels());
    EXPECT_EQ(ahead->GetBitmap(), flag);

    const Ref<Texture> cut = Assets::Load<Texture>("cut");
    cut->DecodeAhead();
    // The failure happens in decoding ahead, but the readers still get the placeholder, and the
    // three requests together make one report.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(cut->GetBitmap(), Bitmap::Missing());
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(Drawing, APictureDrawnSmallShowsTheMeanOfItsPixelsWhateverItsSize) {
    // Red and blue checkerboards, many texels to a pixel of the picture: only a complete chain of mipmaps, each the
    // mean of the one above, shows them purple. Those of the back row are decoded ahead, with their mipmaps, on a
    // worker.
    const std::array<Vector2Int, 3> sizes{Vector2Int(512, 512), Vector2Int(1023, 700), Vector2Int(640, 1)};
    std::string boards;
    for (int row = 0; row < 2; ++row) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            Bitmap board(sizes[i].x, sizes[i].y, kBlue);
            for (int y = 0; y < board.Height(); ++y) {
                // Starting at the row's parity shifts the red by one texel from row to row.
                for (int x = y % 2; x < board.Width(); x += 2) board.At(x, y) = kRed;
            }
            const std::string name = fmt::format("board{}{}", row, i);
            WriteContent(name + ".png", board.EncodePng());
            // Asked for before Show, so that the decoding is under way when the board is first
            // drawn.
            if (row == 1) Assets::Load<Texture>(name)->DecodeAhead();
            // The boards stand 6 units apart at X = -6, 0 and 6. The index is cast before 1 is
            // taken off, as an unsigned 0 would wrap. A board is 25 pixels wide, so 512 texels put
            // about 20 to a pixel.
            boards += fmt::format(R"(
- position: [{}, 0, {}]
  scale: 5
  components:
    MeshRenderer: {{ _mesh: engine/meshes/plane, _material: engine/materials/unlit, _values: {{ _MainTex: {} }} }}
)",
                                  6 * (static_cast<int>(i) - 1), 6 * row, name);
        }
    }
    Show(boards);
    for (int row = 0; row < 2; ++row) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_LE(
                Difference(At(6 * (static_cast<float>(i) - 1), 6.0F * static_cast<float>(row)), {128, 0, 128, 255}), 3)
                << sizes[i].x << " x " << sizes[i].y << (row == 1 ? ", decoded ahead" : "");
        }
    }
}

TEST_F(Drawing, ACameraDrawsIntoATextureThatTheSameFrameShows) {
    Show(R"(
- name: Monitor
  scale: 20
  components: { MeshRenderer: { _mesh: engine/meshes/plane, _material: engine/materials/unlit } }
- name: Feed
  components: { Camera: { _background: "#00FF00", _cullingMask: [], _targetTexture: { type: RenderTexture, _size: 16 } } }
)");
    const Ref<Camera> feed = _root->Find("Feed")->GetComponent<Camera>();
    _root->Find("Monitor")->GetComponent<Renderer>()->Values().SetTexture("_MainTexture", feed->TargetTexture());

    // Takes the whole frame rather than the main camera's view, so the middle is found from the
    // frame's own size and not with At.
    const Bitmap frame = Graphics::CaptureFrame();
    EXPECT_NE(Camera::Main(), feed);
    EXPECT_EQ(frame.At(frame.Width() / 2, frame.Height() / 2), kGreen);
}

TEST_F(Drawing, APictureThatHidesTheWorldLeavesTheScreensCamerasOutOfTheFrameWhileItShows) {
    Show(R"(
- scale: 20
  components: { MeshRenderer: { _mesh: engine/meshes/plane, _material: engine/materials/unlit, _values: { _Color: "#0000FF" } } }
- name: Cover
  components: { Canvas: {}, WorldCover: {} }
)");
    // Clears the counters before the frame, so that the triangles are those of this frame alone.
    const auto middle = [] {
        DrawStatistics::Current() = {};
        const Bitmap frame = Graphics::CaptureFrame();
        return std::pair(frame.At(frame.Width() / 2, frame.Height() / 2), DrawStatistics::Current().triangles);
    };
    // Black by itself could also mean that the world was drawn and then covered; no triangles
    // means that it was not drawn.
    EXPECT_EQ(middle(), std::pair(kBlack, std::size_t{0}));
    _root->Find("Cover")->SetActive(false);
    const auto [shown, triangles] = middle();
    EXPECT_EQ(shown, kBlue);
    EXPECT_GT(triangles, 0);
    _root->Find("Cover")->SetActive(true);
    EXPECT_EQ(middle(), std::pair(kBlack, std::size_t{0}));
}

TEST_F(Drawing, LinesAndParticlesShowWhereTheyAre) {
    Show(R"(
- components: { LineRenderer: { _points: [[-8, 0, 5], [0, 0, 5], [0, 0, 9]], _width: 1, _values: { _Color: "#FF0000" } } }
- position: [5, 0, -5]
  components:
    ParticleSystem:
      _material: engine/materials/dot
      _settings: { bursts: [{ count: 1 }], lifetime: 1, size: [3, 4], colors: ["#0000FF"] }
)");
    RunFrames(2);
    Capture();
    EXPECT_EQ(At(-4, 5), kRed);
    EXPECT_EQ(At(0, 7), kRed);
    // Two units beside the path: the line is a strip along its points, not a filled shape.
    EXPECT_EQ(At(-4, 7), kBlack);
    EXPECT_EQ(At(5, -5), kBlue);

    // Longer than the particle's lifetime of 1, after which the system must also have stopped by
    // itself.
    RunFor(TimeSpan::FromSeconds(1.5));
    Capture();
    EXPECT_EQ(At(5, -5), kBlack);
    EXPECT_FALSE(_root->GetComponentInChildren<ParticleSystem>()->IsPlaying());
}

TEST_F(Drawing, ShadowsOfManyMeshesAreOneDrawThatFollowsWhatMoves) {
    Show(R"(
- { use: engine/lighting/day, rotation: [50, 90, 0] }
- { scale: 20, components: { MeshRenderer: { _mesh: engine/meshes/plane, _values: { _Color: "#8CC06B" } } } }
- { name: Block, position: [-4, 3, 4], scale: [2, 6, 2], components: { MeshRenderer: { _mesh: engine/meshes/cube } } }
- { position: [-4, 2, -4], rotation: [0, 30, 0], scale: [-3, 4, 1], components: { MeshRenderer: { _mesh: engine/meshes/cube } } }
- { position: [3, 2, 5], rotation: [0, 90, 0], scale: 4, components: { MeshRenderer: { _mesh: engine/meshes/quad } } }
)");
    // Puts merging back on afterwards, since the switch is shared by whatever draws next. The pair
    // holds a copy of the picture, which the next Capture leaves alone.
    const auto draw = [&](bool merges) {
        ShadowMap::SetMergesCasters(merges);
        DrawStatistics::Current() = {};
        Capture();
        ShadowMap::SetMergesCasters(true);
        return std::pair(_picture, DrawStatistics::Current());
    };
    const auto expectSame = [](const Bitmap& merged, const Bitmap& apart) {
        int largest = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) largest = std::max(largest, Difference(merged.At(x, y), apart.At(x, y)));
        }
        EXPECT_LE(largest, 1);
    };

    const auto [apart, byMesh] = draw(false);
    const auto [merged, together] = draw(true);
    // Four objects but three meshes: the two boxes share the cube, even though one is mirrored.
    EXPECT_EQ(byMesh.shadowDrawCalls, 3);
    // Merging also drops faces, at two triangles each: Block loses its bottom and the one side
    // away from the sun, 4, as its Z sides are edge on, while the box turned by 30 degrees loses
    // its bottom and two sides, 6.
    EXPECT_EQ(together.shadowDrawCalls, 1);
    // The boxes' bottoms and the sides that turn from the sun, 4 of one and 6 of the other, which the sun meets
    // askew; the ground and the square are open surfaces and keep theirs.
    EXPECT_EQ(byMesh.triangles - together.triangles, 10U);
    // Block's shadow runs from X = -3 to about 2, so (-1, 4) lies in it.
    EXPECT_LT(At(-1, 4).g, At(-6, 0).g - 35);
    expectSame(merged, apart);

    // Now the casters stand still and are kept, until one moves.
    EXPECT_EQ(draw(true).first, merged);
    _root->Find("Block")->GetTransform().SetPosition({6, 3, -6});
    const Bitmap moved = draw(true).first;
    expectSame(moved, draw(false).first);
    // Agreement alone would also hold if neither way had noticed the move.
    EXPECT_NE(moved, merged);
    EXPECT_EQ(draw(true).first, moved);
}

TEST_F(Drawing, ShadowsThatFallOutOfViewAreLeftOutAndThoseInViewStayAsTheCameraMoves) {
    Show(R"(
- { use: engine/lighting/day, rotation: [50, 90, 0] }
- { scale: 200, components: { MeshRenderer: { _mesh: engine/meshes/plane, _values: { _Color: "#8CC06B" } } } }
)");
    // A row of posts far longer than the view, in one mesh, each with a marking painted on its top.
    MeshData row;
    // 61 posts, which drift from Z = -0.5 to 0.5 along the row. As they share one mesh and one
    // renderer, leaving out whole objects would spare nothing: parts of the mesh have to go.
    for (float x = -60; x <= 60; x += 2) {
        row.Append(MeshData::Cube(), Compose({x, 1, 0.5F * x / 60}, Quaternion(1, 0, 0, 0), {0.6F, 2, 0.6F}));
        row.AddQuad({x - 0.2F, 2.02F, -0.2F}, {x - 0.2F, 2.02F, 0.2F}, {x + 0.2F, 2.02F, 0.2F},
                    {x + 0.2F, 2.02F, -0.2F});
    }
    const auto posts = SceneObject::Create("Posts")->AddComponent<MeshRenderer>();
    posts->SetMesh(Assets::Create<Mesh>("posts", row));
    const auto draw = [&](bool spares) {
        ShadowMap::SetSparesCasters(spares);
        DrawStatistics::Current() = {};
        Capture();
        ShadowMap::SetSparesCasters(true);
        return std::pair(_picture, DrawStatistics::Current().triangles);
    };
    const auto expectSame = [](const Bitmap& spared, const Bitmap& whole) {
        int largest = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) largest = std::max(largest, Difference(spared.At(x, y), whole.At(x, y)));
        }
        EXPECT_LE(largest, 1);
    };

    const auto [whole, all] = draw(false);
    const auto [spared, fewer] = draw(true);
    expectSame(spared, whole);
    // The row has 61 * (12 + 2) = 854 triangles, and the view spans 20 of its 120 units, so well
    // over 200 can be spared.
    EXPECT_LT(fewer + 200, all);
    // A step of the camera keeps the triangles sent before, and a longer one sends others: both show every shadow.
    for (const float x : {0.3F, 12.0F, -30.0F}) {
        // The views stay over the row, whose ends are 60 away from the middle. At no longer fits
        // the moved camera, so whole pictures are compared.
        Camera::Main()->GetTransform().SetPosition({x, 50, 0});
        const Bitmap moved = draw(true).first;
        expectSame(moved, draw(false).first);
        // Where the next step starts from.
        draw(true);
    }
}

TEST_F(Drawing, ACrowdWalksInOneDrawAndThoseOutOfViewCostNothing) {
    Show("");
    MeshData leg = MeshData::Cube();
    for (MeshVertex& vertex : leg.vertices) std::tie(vertex.swing, vertex.swingPivot) = std::pair(30.0F, 1.0F);
    const Ref<Mesh> mesh = Assets::Create<Mesh>("leg", leg);
    // Adds to the figures already there, so the counts returned are those of the whole crowd so
    // far. Places, paint and pace differ from figure to figure, and none of that may split the
    // draw.
    const auto addFigures = [&](int count, float x) {
        for (int i = 0; i < count; ++i) {
            const auto figure = SceneObject::Create("Figure")->AddComponent<MeshRenderer>();
            figure->SetMesh(mesh);
            figure->GetTransform().SetPosition({x + Random::Range(-5.0F, 5.0F), 0, Random::Range(-5.0F, 5.0F)});
            figure->Values().SetPaint(1, {Random::Value(), 0, 0, 1});
            SetFigurePose(figure->Values(), FigurePose::Walking, Random::Range(0.8F, 1.2F));
        }
        DrawStatistics::Current() = {};
        Capture();
        return DrawStatistics::Current();
    };

    const DrawStatistics one = addFigures(1, 0);
    const Bitmap before = _picture;
    RunFor(TimeSpan::FromSeconds(0.3));
    Capture();
    // Nothing was moved by the test: the walk comes from the passing time.
    EXPECT_NE(_picture, before);

    const DrawStatistics crowd = addFigures(1999, 0);
    EXPECT_EQ(crowd.drawCalls, one.drawCalls);
    // A figure's 12 triangles count twice, so 1999 more add 47,976 while the number of draws stays
    // as it was for one.
    EXPECT_EQ(crowd.triangles - one.triangles, 1999U * 12 * 2);
    // These stand 1000 units to the side, far out of view, and add no triangles.
    EXPECT_EQ(addFigures(100, 1000).triangles, crowd.triangles);
}

}  // namespace
}  // namespace paxhaven
